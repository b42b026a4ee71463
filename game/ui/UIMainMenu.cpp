#include "game/ui/UIMainMenu.h"

#include <set>

#include "engine/core/GameObject.h"
#include "game/core/ContentRecord.h"
#include "game/ui/Popup_LoadScene.h"

LevelModel UIMainMenu::CoverLevels(const LevelModel& source, const std::function<bool(int number)>& hasLevel,
                                   const std::function<bool(int number)>& hasSpecial, int highestNumbered) {
    LevelModel out;
    std::set<int> named;
    int pending = 0;  // a numbered level waiting for its pair
    auto add = [&](int number) {
        if (!hasLevel(number) || !named.insert(number).second) return;
        if (pending == 0) {
            pending = number;
            return;
        }
        out.Datas.push_back({false, pending, number});
        pending = 0;
    };
    for (const LevelRowData& row : source.Datas) {
        if (row.IsSPC) {
            if (hasSpecial(row.IndexLevel1)) out.Datas.push_back(row);
            continue;
        }
        add(row.IndexLevel1);
        add(row.IndexLevel2);
    }
    for (int n = 1; n <= highestNumbered; ++n)
        if (!named.contains(n)) add(n);
    if (pending != 0) out.Datas.push_back({false, pending, 0});
    return out;
}

void UIMainMenu::InitAwake() {
    const LevelModel source = LoadContentRecord<LevelModel>("LevelModel").value_or(LevelModel{});
    model = CoverLevels(
        source, [](int n) { return Popup_LoadScene::HasScene("Level", n); },
        [](int n) { return Popup_LoadScene::HasScene("SPCLV", n); }, Popup_LoadScene::HighestRegisteredNumber("Level"));
}

void UIMainMenu::CallStart() { gameObject()->SetActive(true); }

void UIMainMenu::ShowDecorLife() { decorView = true; }

void UIMainMenu::OnHide() { gameObject()->SetActive(false); }
