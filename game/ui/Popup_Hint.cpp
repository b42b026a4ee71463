#include "game/ui/Popup_Hint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/CaptionFit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/HintPictures.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/LocalizeManager.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Shown.h"

namespace {


// The captions of the level's current phase; none when the record has no
// element for it.
const std::vector<HintTextData>* PhaseCaptions(const LevelControl& level) {
    if (!level.Hint || level.Phase < 0 || level.Phase >= static_cast<int>(level.Hint->hints.size())) return nullptr;
    return &level.Hint->hints[static_cast<size_t>(level.Phase)].txtHints;
}

// How many of the caption's own units make one unit of the popup: the
// picture and its captions are laid out larger and drawn smaller.
float UnitsPerPopupUnit(const eng::Transform& caption, const eng::Transform& popup) {
    const float own = std::abs(caption.lossyScale().y), whole = std::abs(popup.lossyScale().y);
    return own > 1e-6f && whole > 1e-6f ? whole / own : 1;
}

}  // namespace

void Popup_Hint::FitCaption(eng::Text& slot, const HintTextData& caption) const {
    // At least the size that reads on the phone, whatever the record asks.
    const float units = UnitsPerPopupUnit(*slot.transform(), *transform());
    const int least = static_cast<int>(std::ceil(kReadablePixels * units - 0.01f));
    const int size = std::max(caption.sizeFont, least);
    slot.fontSize = size;
    // Wide enough for its words and as tall as its lines, grown upward from
    // the record's bottom edge, so that no line is cut off.
    eng::Vector2 box = caption.size;
    const float widest = imgBase && imgBase->rectTransform() ? imgBase->rectTransform()->rect().width - 2 * kMargin : box.x;
    auto lines = [&](float width) {
        const eng::CaptionFit::Fit fit = eng::CaptionFit::FitIn(slot.text(), width, 1e9f, size, size);
        return fit.pixels == 0 ? 0 : 1 + static_cast<int>(std::count(fit.lines.begin(), fit.lines.end(), '\n'));
    };
    int count = lines(box.x);
    if (count == 0 || count > 1) {
        box.x = std::max(box.x, widest);
        count = std::max(1, lines(box.x));
    }
    const float height = std::max(caption.size.y, static_cast<float>(count) * size * eng::CaptionFit::kLineHeight);
    box.y = height;
    slot.verticalOverflow = eng::VerticalWrapMode::Overflow;
    if (eng::RectTransform* rect = slot.rectTransform()) {
        rect->SetAnchoredPosition({caption.pos.x, caption.pos.y + (height - caption.size.y) / 2});
        rect->SetSizeDelta(box);
    }
}

void Popup_Hint::Start() {
    if (btnClose) btnClose->SetUpEvent([this] { OnHide(); });
}

void Popup_Hint::CallStart() {
    if (ui::TasksRemain()) LevelHold::Hold();
    LevelControl* level = ui::CurrentLevel();
    if (imgBase) imgBase->sprite = level ? HintPicture(*level, level->Phase) : nullptr;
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
        if (words) slot->font = font;
        FitCaption(*slot, caption);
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
    if (ui::TasksRemain()) LevelHold::Release(this);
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
