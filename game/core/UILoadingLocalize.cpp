#include "game/core/UILoadingLocalize.h"

#include "game/core/LocalizeManager.h"

const char* UILoadingLocalize::LoadingWord(LocalizeType type) {
    switch (type) {
        case LocalizeType::KR: return "로딩 중";
        case LocalizeType::JP: return "読み込み";
        case LocalizeType::VN: return "Đang tải";
        default: return "Loading";
    }
}

void UILoadingLocalize::Start() { StartCoroutine(ShowCaption()); }

eng::Routine UILoadingLocalize::ShowCaption() {
    // The language service picks the language on its own first frame; the
    // short wait lets it do so before the caption is read.
    co_await eng::WaitForSecondsRealtime(0.1f);
    LocalizeManager* manager = LocalizeManager::Instance.get();
    if (!manager || !txt) co_return;
    txt->SetText(std::string(LoadingWord(manager->GetTypeLocalize())) + Bonus);
    txt->font = manager->GetFontByType();
}
