#pragma once
// The home screen, an object of the boot scene kept for the life of the
// app: the sticker balance and the star total, the vertical list of level
// rows, the category view with three tabs of fixed cells, notice dots, and
// the buttons to the daily spin and the settings.
//
// The list is virtualised: a small pool of row objects (TaskMainMenu) is
// bound to the list rows from the first row in view, and rebound only once
// the content has moved 200 units since the last binding (or when asked).
// Row r sits at anchored y -245 - 435 r; the content is rows x 435 + 322
// tall. The pool must cover the view plus that slack: kPoolRows rows of the
// boot layout do. Scrolling back up past the first bound row rebinds at
// once, so no empty row shows above the pool; a row's cards are at most 380
// tall, so each lies within its own 435-unit band of the content.
//
// The rows come from the content "LevelModel", which lists every level in
// home order with a special row before every ten numbered levels; the list
// shows the rows of the levels that have a scene (CoverLevels). The jump to
// the chosen level counts rows arithmetically over that full layout and
// then takes the row that shows the same level in the list shown (the same
// row when nothing is missing).
//
// Saved keys: "NoticeUnlock" (0 until the unlock-all offer was opened),
// "NoticeMode" (0 until the list view was chosen from the category view),
// "TimeSpinShow" (UTC time of the last automatic spin), "LevelJumpTrack" +
// level index (the level was opened by a rewarded ad).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/LevelModel.h"
#include "game/core/SceneInstance.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class TaskLevelOrder;
class TaskMainMenu;
class UIButton;
class UIScrollRect;

class UIMainMenu : public SceneInstance<UIMainMenu> {
public:
    // ---- list geometry (canvas units) ----
    static constexpr int kPitch = 435;
    static constexpr int kExtraHeight = 322;
    static constexpr float kFirstRowY = -245;
    static constexpr float kRebindDistance = 200;
    static constexpr float kMoveTopShownAt = 900;
    static constexpr int kPoolRows = 6;

    // ---- scene data ----
    eng::Ref<eng::RectTransform> rectContent;
    eng::Ref<UIScrollRect> uiScroll;
    eng::Ref<eng::Text> txtStar, txtSticker;
    eng::Ref<eng::RectTransform> rectMoveTop;
    std::vector<eng::Ref<TaskMainMenu>> taskMainMenus;  // the pool, top first
    eng::Ref<eng::RectTransform> rectNoticeSpine, rectNoticeUnlock, rectNoticeMode;
    eng::Ref<UIButton> btnClassify, btnHome;
    eng::Ref<eng::RectTransform> rectCenter, rectClassify;
    eng::Ref<UIButton> btnKitchen, btnOrganize, btnDecorLife;
    eng::Ref<eng::Image> imgKitchen, imgOrganize, imgDecorLife;
    eng::Ref<eng::RectTransform> rectKitchen, rectOrganize, rectDecorLife;
    std::vector<eng::Ref<TaskLevelOrder>> taskLevelOrderKitchen, taskLevelOrderOrganize, taskLevelOrderDecorLife;

    // ---- state ----
    // The rows shown: those of the content whose levels have a scene.
    LevelModel model;
    int currentStar = 0;    // the star total last reported
    std::string TimeSpent;  // UTC time of the last show; empty before one
    // The daily spin has been opened automatically in this run (the boot
    // sets it on the first launch).
    bool IsShowSpin = false;
    int rows = 0;       // rows of the list
    float oldPos = 0;   // content y at the last binding
    int rowOneSPC = 5;  // numbered rows between two special rows

    static constexpr const char* kNoticeUnlock = "NoticeUnlock";
    static constexpr const char* kNoticeMode = "NoticeMode";
    static constexpr const char* kTimeSpinShow = "TimeSpinShow";
    static std::string KeyLevelJumpTrack(int i) { return "LevelJumpTrack" + std::to_string(i); }

    // The rows of `source` for the levels that have a scene: special rows
    // whose level has one stay where they are; the numbered levels that
    // have one are paired again in their order, so a gap leaves no empty
    // cell; registered numbered levels the rows do not name follow at the
    // end, in number order, up to `highestNumbered`.
    static LevelModel CoverLevels(const LevelModel& source, const std::function<bool(int number)>& hasLevel,
                                  const std::function<bool(int number)>& hasSpecial, int highestNumbered);
    // Rows for the level counts: the special levels plus half the numbered
    // ones, rounded up.
    static int RowCount(int countMaxLevel, int countMaxLevelSPC);
    // The row the jump puts at the top for a "ChooseLevel" value c, over the
    // full layout (a special row, then rowOneSPC rows of two numbered
    // levels, and again while special levels remain); -1 for level 1.
    static int JumpRow(int c, int countMaxLevel, int countMaxLevelSPC, int rowOneSPC);
    // The row of the list shown that holds the level of `fullRow` of the
    // content (or the next level shown after it); rows above the top stay.
    int ShownRow(int fullRow) const;

    // Sets the content rows and shows all of them (tests, tools), then
    // sizes the list.
    void SetModel(LevelModel rowsOfContent);
    // The same with the rows shown given apart from the content rows.
    void SetModel(LevelModel rowsOfContent, LevelModel rowsShown);

    void Start() override;

    // Shows the home screen: the list at the chosen level, the balances,
    // the list view, and once a UTC day the daily spin.
    void CallStart();
    void OnHide();
    void UpdateStar(int Star);
    // Binds the pool from the first row in view.
    void UpdateScroll();
    void UpdateSticker();
    void SetNotice();
    void ShowDecorLife();
    void OnUnlockLevel() {}
    int GetStar() const { return currentStar; }
    bool CheckTestTaskSPC(int Index, int CountSPCShow) const;

    // Buttons.
    void OnSpine();
    // Opens the sticker popup.
    void OnSticker();
    // The day pass.
    void OnUnlock();
    void OnSetting();
    void OnMenu();
    void OnMoveTop();

    void Init();
    void JumpLevel();

    // Scroll handlers.
    void OnScrollBeginDrag();
    void OnScrollDrag();
    void OnScrollEndDrag();

    // Category view.
    void OnShowHome();
    void OnShowClassify();
    void OnButtonShowHome();
    void OnShowKitchen();
    void OnShowOrganize();
    void OnShowDecorLife();

    bool decorView = false;  // the decor tab is open
    int scrollUpdates = 0;   // bindings of the pool so far

    // The content's anchored y (the scroll offset).
    float ContentY() const;
    // The list row pooled row i is bound to; none (-1) when it is hidden.
    int BoundRow(size_t i) const;

protected:
    void InitAwake() override;

private:
    // The content rows before coverage.
    LevelModel source_;
    int boundFirst_ = 0;  // first row of the last binding
    bool shownOnce_ = false;
    void SetContentY(float y);
    void ShowTab(int tab);
    static void PostShortcut(const char* shortcut);
};
