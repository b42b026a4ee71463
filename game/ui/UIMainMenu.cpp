/*
 * Builds the list of level rows, binds a small pool of row objects to the part in view, and
 * switches between the list, the category tabs and the popups. InitAwake or SetModel fills source_
 * and model, and Init sizes the content from them. After that, jumps and drags move the content's
 * y, and UpdateScroll reads that y to rebind the pool, so the position must be set first. Jumps
 * are computed over the full layout of source_ and translated to model by ShownRow. oldPos and
 * boundFirst_ tell OnScrollDrag when a rebinding is due.
 */
#include "game/ui/UIMainMenu.h"

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/ColorsGame.h"
#include "game/core/ContentRecord.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/DialogManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/core/UIButton.h"
#include "game/core/UIScrollRect.h"
#include "game/ui/BandManager.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_ShopSticker.h"
#include "game/ui/Popup_Setting.h"
#include "game/ui/Popup_Spin.h"
#include "game/ui/Popup_UnlockAllLevelOnDay.h"
#include "game/ui/TaskLevel.h"
#include "game/ui/TaskMainMenu.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraFirebase.h"

using eng::PlayerPrefs;
using L = CorvanexVeltra::LocationTracking;
using S = CorvanexVeltra::ScreenTracking;

namespace {

// Without a level manager both counts are 0, and Init then gives the list no rows.
int CountMax() { return LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0; }
int CountSpc() { return LevelManager::Instance ? LevelManager::Instance->CountMaxLevelSPC : 0; }

// A level of the list: special or numbered, and its number.
using LevelKey = std::pair<bool, int>;

}  // namespace

// ---- the rows ----

LevelModel UIMainMenu::CoverLevels(const LevelModel& source, const std::function<bool(int number)>& hasLevel,
                                   const std::function<bool(int number)>& hasSpecial, int highestNumbered) {
    // Levels are paired again through pending. If the rows are 1-2 and 3-4 and level 2 has no
    // scene, 1 waits and is paired with 3; 4 then waits and, if nothing follows, ends as the row
    // {4, 0}.
    LevelModel out;
    std::set<int> named;
    int pending = 0;  // a numbered level waiting for its pair
    auto add = [&](int number) {
        // A number enters named only if it has a scene, and a second mention of it is dropped.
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
            // A special row goes out at once, even while a numbered level is pending; that level
            // then appears in a row below the special one.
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

// With 25 numbered and 2 special levels this is 2 + 12 + 1 = 15 rows; the odd last level takes a
// row of its own.
int UIMainMenu::RowCount(int countMaxLevel, int countMaxLevelSPC) {
    return countMaxLevelSPC + countMaxLevel / 2 + countMaxLevel % 2;
}

int UIMainMenu::JumpRow(int c, int countMaxLevel, int countMaxLevelSPC, int rowOneSPC) {
    if (c > 5000) {
        // Each special level heads a block of 1 + rowOneSPC rows, so with 5 numbered rows per
        // block k = 2 gives row 12.
        const int k = c - LevelManager::kSpecialChoiceBase;
        return k + k * rowOneSPC;
    }
    // Counts the full pairs up to the chosen level and the special rows passed, except the first
    // one. With rowOneSPC 5 and at least two special levels, c = 12 reaches n = 13: six pairs and
    // one special row make 7, so the result is row 6. Level 13 itself is in row 8, two rows
    // further down. A c past the last level runs the loop out and gives the end of the list.
    const int block = 2 * rowOneSPC;
    int count = 0;
    for (int n = 1; n - 1 < countMaxLevel; ++n) {
        if (n % 2 == 0) ++count;
        // The special row above level 1 is not counted, so the one after block j is number j + 1
        // and exists only while j is below the special count. The block > 0 test prevents a
        // division by zero when rowOneSPC is 0.
        if (block > 0 && n % block == 0 && n / block < countMaxLevelSPC) ++count;
        if (n - 1 == c) break;
    }
    return count - 1;
}

int UIMainMenu::ShownRow(int fullRow) const {
    // Equal row counts are taken to mean that nothing was left out, so the row is used as it is. A
    // negative row also passes through, which keeps the jump above the top.
    if (fullRow < 0 || source_.Datas.size() == model.Datas.size()) return fullRow;
    if (model.Datas.empty()) return 0;
    std::map<LevelKey, int> shown;
    for (size_t r = 0; r < model.Datas.size(); ++r) {
        const LevelRowData& row = model.Datas[r];
        shown.emplace(LevelKey{row.IsSPC, row.IndexLevel1}, static_cast<int>(r));
        if (!row.IsSPC) shown.emplace(LevelKey{false, row.IndexLevel2}, static_cast<int>(r));
    }
    // Searches forward from the wanted row: if neither level of row 7 is shown, row 8 is tried,
    // and so on. When nothing later is shown, the last shown row is used.
    for (size_t r = static_cast<size_t>(fullRow); r < source_.Datas.size(); ++r) {
        const LevelRowData& row = source_.Datas[r];
        for (const LevelKey& key : {LevelKey{row.IsSPC, row.IndexLevel1}, LevelKey{false, row.IndexLevel2}}) {
            // Keeps the second number of a special row from being looked up as a numbered level.
            if (row.IsSPC && key.second == row.IndexLevel2) continue;
            if (auto it = shown.find(key); it != shown.end()) return it->second;
        }
    }
    return static_cast<int>(model.Datas.size()) - 1;
}

void UIMainMenu::InitAwake() {
    // A record that fails to load becomes an empty model; CoverLevels then still lists the
    // registered numbered levels, in number order.
    source_ = LoadContentRecord<LevelModel>("LevelModel").value_or(LevelModel{});
    model = CoverLevels(
        source_, [](int n) { return Popup_LoadScene::HasScene("Level", n); },
        [](int n) { return Popup_LoadScene::HasScene("SPCLV", n); }, Popup_LoadScene::HighestRegisteredNumber("Level"));
    Init();
    // Shown when the player goes home; until then nothing of it is drawn
    // or takes the pointer.
    gameObject()->SetActive(false);
}

void UIMainMenu::SetModel(LevelModel rowsOfContent) {
    // The copy must be made before rowsOfContent is moved from.
    LevelModel shown = rowsOfContent;
    SetModel(std::move(rowsOfContent), std::move(shown));
}

void UIMainMenu::SetModel(LevelModel rowsOfContent, LevelModel rowsShown) {
    source_ = std::move(rowsOfContent);
    model = std::move(rowsShown);
    Init();
}

// ---- start and show ----

void UIMainMenu::Start() {
    eng::Ref<UIMainMenu> self(this);
    eng::Tween::DelayedCall(0.5f, [self] {
        if (self) self->SetNotice();
    }).SetLink(*this);
    Init();
    if (uiScroll) {
        uiScroll->eventBeginDrag = [self] {
            if (self) self->OnScrollBeginDrag();
        };
        uiScroll->eventEndDrag = [self] {
            if (self) self->OnScrollEndDrag();
        };
        uiScroll->onValueChanged.Subscribe(*this, [this](eng::Vector2) { OnScrollDrag(); });
    }
    if (btnClassify) btnClassify->SetUpEvent([this] { OnShowClassify(); });
    if (btnHome) btnHome->SetUpEvent([this] { OnButtonShowHome(); });
    if (btnKitchen) btnKitchen->SetUpEvent([this] { OnShowKitchen(); });
    if (btnOrganize) btnOrganize->SetUpEvent([this] { OnShowOrganize(); });
    if (btnDecorLife) btnDecorLife->SetUpEvent([this] { OnShowDecorLife(); });
}

void UIMainMenu::Init() {
    // The counts say how many rows there should be; the list shows no more
    // than the rows it has.
    rows = std::min(RowCount(CountMax(), CountSpc()), static_cast<int>(model.Datas.size()));
    // Ten rows give 10 x 435 + 322 = 4672 units; the width is left alone.
    if (rectContent) rectContent->SetSizeDelta({rectContent->sizeDelta().x, static_cast<float>(rows * kPitch + kExtraHeight)});
}

void UIMainMenu::CallStart() {
    gameObject()->SetActive(true);
    Init();  // the level counts may have grown since the last show
    if (txtSticker) txtSticker->SetText(std::to_string(Module::DrSticker()));
    TimeSpent = Module::NowUtcText();
    // The first show binds the top rows first: a jump above the top leaves
    // the first pooled row as it was, and it has not shown a row yet.
    if (!shownOnce_) {
        shownOnce_ = true;
        SetContentY(0);
        UpdateScroll();
    }
    JumpLevel();
    UpdateSticker();
    // Passes the last total back in to refresh the text; UpdateStar also rebinds the pool, so the
    // cards are bound again on each show.
    UpdateStar(currentStar);
    OnShowHome();

    const bool wanted = Veltra::VeltraFirebase::remote.GetRemoteBool("show_spin_first_open", true);
    if (!wanted || IsShowSpin || Module::CheckFirstDay() || !Module::CheckNewDay(PlayerPrefs::GetString(kTimeSpinShow, "")))
        return;
    // Saved before the popup is opened, so the automatic spin counts as used even when there is no
    // dialog manager.
    PlayerPrefs::SetString(kTimeSpinShow, Module::NowUtcText());
    IsShowSpin = true;
    if (DialogManager* dm = DialogManager::Instance.get())
        if (auto* spin = dm->OpenDialog<Popup_Spin>()) spin->CallStart();
}

void UIMainMenu::OnHide() {
    if (!TimeSpent.empty())
        CorVeltraTracking::LogEventAppSpentTime(CorvanexVeltra::AppSpentTimeTypeTracking::home, "home", L::outgame,
                                                S::home, "home",
                                                Module::GetTimeTotalSecond(TimeSpent, Module::NowUtcText()));
    if (BandManager::Instance) BandManager::Instance->Stop();
    gameObject()->SetActive(false);
}

void UIMainMenu::UpdateStar(int Star) {
    currentStar = Star;
    if (txtStar) txtStar->SetText(std::to_string(Star));
    UpdateScroll();
}

void UIMainMenu::UpdateSticker() {
    if (txtSticker) txtSticker->SetText(std::to_string(Module::DrSticker()));
}

void UIMainMenu::SetNotice() {
    // An unset key reads as 0, so the unlock and mode dots show until their keys are written. The
    // spin dot goes once the day's count reaches kSpinsPerDay.
    ui::SetShown(rectNoticeUnlock.get(), PlayerPrefs::GetInt(kNoticeUnlock, 0) == 0);
    ui::SetShown(rectNoticeSpine.get(), GameConfig::Data.CountSpineInDay < Popup_Spin::kSpinsPerDay);
    ui::SetShown(rectNoticeMode.get(), PlayerPrefs::GetInt(kNoticeMode, 0) == 0);
}

// Index is a row of the list shown, not of source_; a row outside it counts as not special. The
// second argument has no effect.
bool UIMainMenu::CheckTestTaskSPC(int Index, int) const {
    return Index >= 0 && Index < static_cast<int>(model.Datas.size()) && model.Datas[static_cast<size_t>(Index)].IsSPC;
}

// ---- the list ----

float UIMainMenu::ContentY() const { return rectContent ? rectContent->anchoredPosition().y : 0; }

void UIMainMenu::SetContentY(float y) {
    if (rectContent) rectContent->SetAnchoredPosition({rectContent->anchoredPosition().x, y});
}

int UIMainMenu::BoundRow(size_t i) const {
    if (i >= taskMainMenus.size() || !taskMainMenus[i] || !taskMainMenus[i]->gameObject()->activeSelf()) return -1;
    const eng::RectTransform* rect = taskMainMenus[i]->GetRect();
    if (!rect) return -1;
    // Inverts the position set by UpdateScroll: y = -1115 gives (-245 + 1115) / 435 = 2. Rounding
    // absorbs small float errors that a plain cast would turn into the row before.
    return static_cast<int>(std::lround((kFirstRowY - rect->anchoredPosition().y) / kPitch));
}

void UIMainMenu::UpdateScroll() {
    ++scrollUpdates;
    // The cast cuts toward zero: y = 900 gives row 2, and pulling the list less than one row above
    // its top still gives row 0.
    const int first = static_cast<int>(ContentY() / kPitch);
    boundFirst_ = first;
    for (size_t i = 0; i < taskMainMenus.size(); ++i) {
        TaskMainMenu* row = taskMainMenus[i].get();
        if (!row) continue;
        const int r = first + static_cast<int>(i);
        // Past the last row (or the rows the list has): not shown.
        if (r >= rows || r >= static_cast<int>(model.Datas.size())) {
            row->gameObject()->SetActive(false);
            continue;
        }
        // A jump to row -1 puts the content at y = -435 and makes first -1. Pooled row 0 is then
        // left alone and pooled row 1 takes list row 0.
        if (r < 0) continue;
        row->gameObject()->SetActive(true);
        if (eng::RectTransform* rect = row->GetRect())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, kFirstRowY - static_cast<float>(kPitch * r)});
        const LevelRowData& data = model.Datas[static_cast<size_t>(r)];
        // The model counts levels from 1, the row object from 0. A lone level stored as {7, 0} is
        // passed as 6 and -1, where -1 stands for no second level.
        row->CallStart(data.IsSPC, data.IndexLevel1 - 1, data.IndexLevel2 - 1, data.IndexLevel1 - 1);
    }
}

void UIMainMenu::JumpLevel() {
    const int t = ShownRow(JumpRow(PlayerPrefs::GetInt(LevelManager::kChooseLevel, 0), CountMax(), CountSpc(), rowOneSPC));
    SetContentY(static_cast<float>(t * kPitch));
    // Makes the next drag measure its distance from this binding. The value is read back because
    // without rectContent the position stays 0.
    oldPos = ContentY();
    UpdateScroll();
}

void UIMainMenu::OnMoveTop() {
    // Finds its row as JumpLevel does, but from the kNewLevel key, and glides there instead of
    // jumping.
    const int t = ShownRow(JumpRow(PlayerPrefs::GetInt(LevelManager::kNewLevel, 0), CountMax(), CountSpc(), rowOneSPC));
    if (!rectContent) return;
    eng::Ref<UIMainMenu> self(this);
    eng::Tween::AnchorPosY(*rectContent, static_cast<float>(t * kPitch), 0.25f)
        .OnComplete([self] {
            UIMainMenu* home = self.get();
            if (!home) return;
            // Stops any scroll movement still under way, so it cannot carry the list off the row
            // just reached.
            if (home->uiScroll) home->uiScroll->StopMovement();
            if (home->rectMoveTop) eng::Tween::ScaleTo(*home->rectMoveTop->transform(), 0.0f, 0.5f);
        })
        .SetLink(*this);
}

void UIMainMenu::OnScrollBeginDrag() {
    if (rectMoveTop && rectMoveTop->transform()->localScale().x != 0)
        eng::Tween::ScaleTo(*rectMoveTop->transform(), 0.0f, 0.5f);
}

void UIMainMenu::OnScrollDrag() {
    const float y = ContentY();
    // Back above the first bound row: the row above it is needed now, not
    // 200 units later.
    const bool aboveBound = boundFirst_ > 0 && y < static_cast<float>(boundFirst_ * kPitch);
    // Bound at y = 2610 (row 6), the list rebinds downward at 2810, but upward as soon as y drops
    // below 2610. Row 0 is exempt because no row lies above it.
    if (std::fabs(oldPos - y) >= kRebindDistance || aboveBound) {
        oldPos = y;
        UpdateScroll();
    }
}

void UIMainMenu::OnScrollEndDrag() {
    // 900 units is just over two rows (870), so the button stays hidden near the top of the list.
    if (rectMoveTop && ContentY() >= kMoveTopShownAt) eng::Tween::ScaleTo(*rectMoveTop->transform(), 1.0f, 0.5f);
}

// ---- buttons ----

void UIMainMenu::PostShortcut(const char* shortcut) {
    CorVeltraTracking::LogEventClickIconShortcut(L::outgame, S::home, "home", shortcut);
}

void UIMainMenu::OnSpine() {
    if (DialogManager* dm = DialogManager::Instance.get())
        if (auto* spin = dm->OpenDialog<Popup_Spin>()) spin->CallStart();
    PostShortcut("spine");
}

void UIMainMenu::OnSticker() {
    if (DialogManager* dm = DialogManager::Instance.get())
        if (auto* shop = dm->OpenDialog<Popup_ShopSticker>())
            shop->CallStart(L::outgame, S::outgame, "home");
    PostShortcut("shopticket");
}

void UIMainMenu::OnUnlock() {
    if (DialogManager* dm = DialogManager::Instance.get())
        if (auto* pass = dm->OpenDialog<Popup_UnlockAllLevelOnDay>()) pass->CallStart();
    PostShortcut("unlockalllevel");
}

void UIMainMenu::OnSetting() {
    Popup_Setting::Show();
    PostShortcut("settings");
}

void UIMainMenu::OnMenu() { PostShortcut("menu"); }

// ---- category view ----

void UIMainMenu::OnShowHome() {
    decorView = false;
    ui::SetShown(btnClassify.get(), true);
    ui::SetShown(btnHome.get(), false);
    ui::SetShown(rectCenter.get(), true);
    ui::SetShown(rectClassify.get(), false);
}

void UIMainMenu::OnShowClassify() {
    ui::SetShown(btnClassify.get(), false);
    ui::SetShown(btnHome.get(), true);
    ui::SetShown(rectCenter.get(), false);
    ui::SetShown(rectClassify.get(), true);
    // The category view opens on the kitchen tab each time, whichever tab was open before.
    OnShowKitchen();
}

void UIMainMenu::OnButtonShowHome() {
    // Written here and not in OnShowHome, because CallStart also uses OnShowHome and must not
    // clear the notice without a press.
    PlayerPrefs::SetInt(kNoticeMode, 1);
    ui::SetShown(rectNoticeMode.get(), PlayerPrefs::GetInt(kNoticeMode, 0) == 0);
    OnShowHome();
}

void UIMainMenu::ShowDecorLife() {
    ui::SetShown(btnClassify.get(), false);
    ui::SetShown(btnHome.get(), true);
    ui::SetShown(rectCenter.get(), false);
    ui::SetShown(rectClassify.get(), true);
    OnShowDecorLife();
}

void UIMainMenu::OnShowKitchen() { ShowTab(0); }
void UIMainMenu::OnShowOrganize() { ShowTab(1); }
void UIMainMenu::OnShowDecorLife() { ShowTab(2); }

void UIMainMenu::ShowTab(int tab) {
    // The three arrays share one order, which the numbers passed by the OnShow functions follow.
    // tab indexes cells directly, so it must be 0, 1 or 2.
    eng::Image* images[3] = {imgKitchen.get(), imgOrganize.get(), imgDecorLife.get()};
    eng::RectTransform* pages[3] = {rectKitchen.get(), rectOrganize.get(), rectDecorLife.get()};
    const std::vector<eng::Ref<TaskLevelOrder>>* cells[3] = {&taskLevelOrderKitchen, &taskLevelOrderOrganize,
                                                             &taskLevelOrderDecorLife};
    for (int i = 0; i < 3; ++i) {
        if (images[i]) images[i]->color = i == tab ? eng::Color(1, 1, 1, 1) : ColorsGame::colGey;
        ui::SetShown(pages[i], i == tab);
    }
    decorView = tab == 2;
    // Starts the cells of the chosen tab alone, each with its position in the list as its index;
    // the order set in the scene therefore decides what a cell is given.
    const auto& list = *cells[tab];
    for (size_t i = 0; i < list.size(); ++i)
        if (TaskLevelOrder* cell = list[i].get()) cell->CallStart(static_cast<int>(i));
}

