// The menu popups: pause, settings and hint.
#include "game/boot/BootLayout.h"
#include "game/core/DialogManager.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_Pause.h"

namespace boot {

void BuildMenuPopups(DialogManager* popups) {
    using namespace kit;
    BuildPlayPopup(PopupTemplate<Popup_Pause>(popups, "Popup_Pause"), "Pause");
    BuildPlayPopup(PopupTemplate<Popup_Hint>(popups, "Popup_Hint"), "Hint");
}

}  // namespace boot
