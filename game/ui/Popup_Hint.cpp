#include "game/ui/Popup_Hint.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/LocalizeManager.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/LevelHold.h"

namespace {

LevelControl* PopupHintLevel() { return LevelManager::Instance ? LevelManager::Instance->currentLevel.get() : nullptr; }
bool PopupHintTasksRemain() {
    const LevelControl* level = PopupHintLevel();
    return level && level->GetCountItem() != 0;
}

// The captions of the level's current phase; none when the record has no
// element for it.
const std::vector<HintTextData>* PhaseCaptions(const LevelControl& level) {
    if (!level.Hint || level.Phase < 0 || level.Phase >= static_cast<int>(level.Hint->hints.size())) return nullptr;
    return &level.Hint->hints[static_cast<size_t>(level.Phase)].txtHints;
}

}  // namespace

void Popup_Hint::Start() {
    if (btnClose) btnClose->SetUpEvent([this] { OnHide(); });
}

void Popup_Hint::CallStart() {
    if (PopupHintTasksRemain()) LevelHold::Hold();
    const LevelControl* level = PopupHintLevel();
    if (imgBase) {
        const bool hasPicture = level && level->Phase >= 0 && level->Phase < static_cast<int>(level->SprHints.size());
        imgBase->sprite = hasPicture ? level->SprHints[static_cast<size_t>(level->Phase)] : nullptr;
    }
    const std::vector<HintTextData>* captions = level ? PhaseCaptions(*level) : nullptr;
    const LocalizeManager* words = LocalizeManager::Instance.get();
    for (size_t i = 0; i < txtHint.size(); ++i) {
        eng::Text* slot = txtHint[i].get();
        if (!slot) continue;
        if (!captions || i >= captions->size() || (*captions)[i].Description.empty()) {
            slot->SetText("");
            continue;
        }
        const HintTextData& caption = (*captions)[i];
        std::string font;
        slot->SetText(words ? words->GetTextByKey(caption.Description, font) : caption.Description);
        if (eng::RectTransform* rect = slot->rectTransform()) {
            rect->SetAnchoredPosition(caption.pos);
            rect->SetSizeDelta(caption.size);
        }
        slot->fontSize = caption.sizeFont;
        if (words) slot->font = font;
    }
    OpenCycle();
}

void Popup_Hint::OnHide() {
    VeltraCorvaneAdsManager::HideMREC();
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = false;
    if (anim && anim->CurrentClipName(0) == kIdle) anim->SetTrigger(kHideTrigger);
}

void Popup_Hint::OnBackPressed() {
    // As the pause popup: the level goes on once the popup has gone. A
    // level whose tasks are done is held by its win, not by this popup.
    if (PopupHintTasksRemain()) LevelHold::Release(this);
    CloseCycle();
}

void Popup_Hint::AutoHide() {
    VeltraCorvaneAdsManager::HideMREC();
    if (GameManager::Instance) GameManager::Instance->IsShowMREC = false;
    // A report that did not win still has to count: the hold this popup
    // made goes with it.
    LevelHold::Release(this);
    CloseCycle();
}

void Popup_Hint::RemapRefs(const eng::RefRemap& remap) {
    PopupCycle::RemapRefs(remap);
    remap.Remap(imgBase);
    remap.Remap(imgBaseCol);
    remap.Remap(txtHint);
    remap.Remap(btnClose);
}

UIButton* Popup_Hint::BackButton() const { return btnClose.get(); }
