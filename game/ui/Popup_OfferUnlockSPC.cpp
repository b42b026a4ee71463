/*
 * Fills and opens an offer that only informs: CallStart writes number, picture and star count
 * before it opens the cycle, and the close button leads to OnHide. No reward or level start hangs
 * on it, so the index is not kept.
 */
#include "game/ui/Popup_OfferUnlockSPC.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIButton.h"
#include "game/ui/TaskLevel.h"

namespace PopupRows {
// The header's extern declaration gives this const row external linkage, which the inline
// constructor needs to pass its address to PopupCycle.
const PopupAnalytics OfferUnlockSPC{
    {OpenByTracking::user, "popup_offerunlockspecial", LocationTracking::outgame, ScreenTracking::outgame,
     "offerunlockspecial"},
    {OpenByTracking::user, "popup_offerunlockspecial", LocationTracking::outgame, ScreenTracking::outgame,
     "offerunlockspecial"},
    {AppSpentTimeTypeTracking::outgame, "offerunlockspecial", LocationTracking::outgame, ScreenTracking::outgame,
     "offerunlockspecial"},
    nullptr};
}

void Popup_OfferUnlockSPC::Start() {
    if (btnClose) btnClose->SetUpEvent([this] { OnHide(); });
}

void Popup_OfferUnlockSPC::CallStart(const eng::SpritePtr& spr, int Index) {
    if (txtLevel) txtLevel->SetText(std::to_string(Index + 1));
    if (img) img->sprite = spr;
    if (txtStar) {
        // A level without a threshold in the content opens only by its win.
        const int needed = LevelCell::SpecialThreshold(Index);
        // A threshold of 0 is a real value and shows as "0"; a negative one, such as -1, means
        // there is none and shows as "?".
        txtStar->SetText(needed >= 0 ? std::to_string(needed) : "?");
    }
    OpenCycle();
}

void Popup_OfferUnlockSPC::RemapRefs(const eng::RefRemap& remap) {
    PopupCycle::RemapRefs(remap);
    remap.Remap(img);
    remap.Remap(txtLevel);
    remap.Remap(txtStar);
    remap.Remap(btnClose);
}

UIButton* Popup_OfferUnlockSPC::BackButton() const { return btnClose.get(); }
