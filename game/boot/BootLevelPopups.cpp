// The popups of a level in play and its end: out of time, lose, skip and
// the ad break.
#include "game/boot/BootLayout.h"
#include "game/core/DialogManager.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_SkipLevel.h"

namespace boot {

void BuildLevelPopups(DialogManager* popups) {
    using namespace kit;
    PopupTemplate<Popup_OutOfTime>(popups, "Popup_OutOfTime");
    PopupTemplate<Popup_AdBreak>(popups, "Popup_AdBreak");
    BuildPlayPopup(PopupTemplate<Popup_SkipLevel>(popups, "Popup_SkipLevel"), "Skip level");
}

}  // namespace boot
