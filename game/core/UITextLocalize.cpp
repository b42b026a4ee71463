/*
 * Rewrites the text on enable and on each language event, holding its subscription from OnEnable
 * until it is disabled or destroyed.
 */
#include "game/core/UITextLocalize.h"

#include "game/core/LocalizeManager.h"

void UITextLocalize::OnEnable() {
    if (!txt) txt = GetComponent<eng::Text>();
    // Must come before EventChange overwrites the text; once filled, Key keeps later enables from
    // taking a translation as the key.
    if (Key.empty() && txt) Key = txt->text();
    Leave();
    token_ = LocalizeManager::Event_Localize.Subscribe(*this, [this] { EventChange(); });
    EventChange();
}

void UITextLocalize::OnDisable() { Leave(); }
void UITextLocalize::OnDestroy() { Leave(); }

void UITextLocalize::Leave() {
    if (token_) LocalizeManager::Event_Localize -= token_;
    // Zero means not subscribed, so a second Leave does nothing.
    token_ = 0;
}

void UITextLocalize::EventChange() {
    LocalizeManager* manager = LocalizeManager::Instance.get();
    if (!manager || !txt) return;
    std::string font;
    txt->SetText(manager->GetTextByKey(Key, font) + Bonus);
    txt->font = font;
    if (outline) {
        const float d = manager->GetTypeLocalize() == LocalizeType::EN ? 4.0f : 2.0f;
        outline->effectDistance = {d, -d};
    }
}

void UITextLocalize::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(txt);
    remap.Remap(outline);
}
