/*
 * Turns moves on named objects into scripted input, plays it at once on the live runtime, and
 * reads the scene back for the next move. A move first gives the misplay hook its turn, then looks
 * up its objects, queues the input and steps the pending frames. The lookup that the input uses
 * comes after the hook, because the hook can play moves of its own and change the scene. A missing
 * object is recorded as a test failure and its input is not queued. The hook is one static shared
 * by all players.
 */
#include "support/Player.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/ItemGame.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"
#include "game/ui/Popup_Win.h"
#include "support/Misplay.h"
#include "support/Screenshot.h"

namespace eng::test {

namespace Misplay {
namespace {
Hook& TheHook() {
    static Hook hook;
    return hook;
}
// The hook plays moves on the same player, and these call Before again; the flag stops that from
// recursing.
bool inHook = false;
}  // namespace

void SetHook(Hook hook) { TheHook() = std::move(hook); }

void Before(Player& player, const Move& move) {
    if (!TheHook() || inHook) return;
    inHook = true;
    TheHook()(player, move);
    inHook = false;
}
}  // namespace Misplay

// With centre (0, 0), size (4, 2), step 1 and margin 0.5, the rows lie at y -0.5 and 0.5, and the
// path is (-2.5, -0.5), (2.5, -0.5), (2.5, 0.5), (-2.5, 0.5). The step must be above zero, or y
// never advances.
std::vector<Vector2> Rows(Vector2 centre, Vector2 size, float step, float margin, const RubReach& reach) {
    std::vector<Vector2> path;
    const float left = centre.x - size.x / 2 - margin, right = centre.x + size.x / 2 + margin;
    const float bottom = centre.y - size.y / 2 - reach.marginY, top = centre.y + size.y / 2 + reach.marginY;
    bool forward = true;
    size_t rows = reach.rows;
    // The limit reaches half a step past the top so that a height that is no multiple of the step
    // is still covered: height 2.4 with step 1 gives three rows, the last 0.1 above the box.
    for (float y = bottom + step / 2; y < top + step / 2 && rows > 0; y += step, --rows) {
        path.push_back(Vector2{forward ? left : right, y} - reach.tip);
        path.push_back(Vector2{forward ? right : left, y} - reach.tip);
        forward = !forward;
    }
    return path;
}

// Returns null when neither way finds a level, so callers test the result.
LevelControl* Player::level() const {
    if (LevelControl* lc = LevelControl::Instance.get()) return lc;
    return FindFirstObjectByType<LevelControl>(true);
}
bool Player::IsGamePlay() const { return GameControl::IsGamePlay(); }
bool Player::PendingGame() const { return LevelManager::Instance && LevelManager::Instance->PendingGame; }

// ---- moves ----

void Player::Tap(std::string_view object) {
    Misplay::Before(*this, {Misplay::Kind::Tap, std::string(object), {}});
    if (GameObject* go = Object(object)) input.TapObject(*go);
    PlayInput();
}

void Player::DragOnto(std::string_view object, std::string_view target, int frames) {
    // Uses Find and not Object, so a target that is absent before the hook's turn does not fail
    // the test here; the hook is then skipped.
    if (GameObject* to = rt.Find(target)) {
        const Vector3 p = to->transform()->position();
        Misplay::Before(*this, {Misplay::Kind::Drag, std::string(object), {{p.x, p.y}}});
    }
    GameObject* go = Object(object);
    GameObject* to = Object(target);
    if (!go || !to) return;
    // Read again after the hook, whose moves may have shifted the target.
    const Vector3 p = to->transform()->position();
    input.DragObject(*go, {p.x, p.y}, frames);
    PlayInput();
}

void Player::DragAlong(std::string_view object, const std::vector<Vector2>& path, int framesPerLeg) {
    Misplay::Before(*this, {Misplay::Kind::Drag, std::string(object), path});
    GameObject* go = Object(object);
    if (!go) return;
    std::vector<Vector2> points{InputScript::PointOn(*go)};
    // DragPath receives bare points and no object, so the press and drop checks are called here by
    // hand.
    if (const auto& check = input.pressCheck()) check(InputScript::ToScreen(points.front()), *go);
    points.insert(points.end(), path.begin(), path.end());
    // With an empty path the last point is the press point itself.
    if (const auto& check = input.dropCheck()) check(InputScript::ToScreen(points.back()), go->name);
    input.DragPath(points, framesPerLeg);
    PlayInput();
}

void Player::Hold(std::string_view object, float seconds) {
    Misplay::Before(*this, {Misplay::Kind::Hold, std::string(object), {}});
    GameObject* go = Object(object);
    if (!go) return;
    const Vector2 at = InputScript::PointOn(*go);
    if (const auto& check = input.pressCheck()) check(InputScript::ToScreen(at), *go);
    // Adding 0.5 before the cast rounds to the nearest frame: 29.9998 becomes 30, not 29.
    input.Hold(at, static_cast<int>(seconds / kFrameDt + 0.5f));
    PlayInput();
}

::testing::AssertionResult Player::PlayUntilWon(float seconds) {
    if (!level()) return ::testing::AssertionFailure() << "no level is loaded";
    const int frames = static_cast<int>(seconds / kFrameDt + 0.5f);
    // The level is looked up anew at each check, so one that goes away while frames run counts as
    // not won instead of leaving a stale pointer.
    if (rt.StepUntil([this] { return level() && level()->IsWon(); }, frames)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the level was not won within " << seconds << " s: " << OpenItems();
}

// Joins the open points with "; " in a fixed order: tasks, popup, play state, pending state. Null
// entries in the task list are skipped.
std::string Player::OpenItems() const {
    std::vector<std::string> open;
    LevelControl* lc = level();
    if (!lc) return "no level is loaded";
    std::string tasks;
    for (const auto& task : lc->itemGames)
        if (ItemGame* t = task.get()) tasks += (tasks.empty() ? "" : ", ") + t->name();
    if (!tasks.empty()) open.push_back("tasks not done: " + tasks);
    // Naming the first active popup is enough, so the loop stops there.
    if (DialogManager::Instance)
        for (const auto& d : DialogManager::Instance->dialogOnActive)
            if (d && d->gameObject()->activeInHierarchy()) {
                open.push_back("popup " + d->name() + " holds the level");
                break;
            }
    if (!IsGamePlay()) open.push_back("the game is not in play");
    if (PendingGame()) open.push_back("the game is pending");
    std::string out;
    for (const std::string& s : open) out += (out.empty() ? "" : "; ") + s;
    return out.empty() ? "nothing open, yet not won" : out;
}

// ---- readings ----

GameObject* Player::Object(std::string_view name) const {
    // EXPECT_NE does not end the test, so null does come back and callers must check for it.
    GameObject* go = rt.Find(name);
    EXPECT_NE(go, nullptr) << "no object named " << name;
    return go;
}

// Rest means less than 1e-4 world units between two readings. An object that stands still off the
// screen does not count, so the wait runs on to its limit.
bool Player::ComesToRest(std::string_view name, float seconds) {
    Vector2 last = At(name);
    return rt.StepUntil(
        [&] {
            const Vector2 now = At(name), screen = InputScript::ToScreen(now);
            const bool still = Vector2::Distance(now, last) < 1e-4f;
            last = now;
            // The lower edges belong to the screen and the upper ones do not: on a screen 540
            // wide, x 0 passes and x 540 fails.
            return still && screen.x >= 0 && screen.y >= 0 && screen.x < Screen::Width() && screen.y < Screen::Height();
        },
        static_cast<int>(seconds * 60));
}

Vector2 Player::At(std::string_view name) const {
    GameObject* go = Object(name);
    // The zero point only keeps the caller running; the failure is already recorded by Object.
    if (!go) return {0, 0};
    const Vector3 p = go->transform()->position();
    return {p.x, p.y};
}

Vector2 Player::Local(std::string_view name) const {
    GameObject* go = Object(name);
    if (!go) return {0, 0};
    const Vector3 p = go->transform()->localPosition();
    return {p.x, p.y};
}

bool Player::Shown(std::string_view name) const {
    // Uses Find because absence is a valid answer here: a missing object is simply not shown.
    GameObject* go = rt.Find(name);
    return go && go->activeInHierarchy();
}

Player::Box Player::SpriteBox(std::string_view name) const {
    auto* sprite = rt.Get<SpriteRenderer>(name);
    EXPECT_NE(sprite, nullptr) << name << " shows no picture";
    if (!sprite) return {};
    const Bounds b = sprite->bounds();
    return {{b.center.x, b.center.y}, {b.size().x, b.size().y}};
}

Vector2 Player::Reach(std::string_view card) const {
    auto* sheet = rt.Get<RubsheetAsset::Rubsheet>(card);
    EXPECT_NE(sheet, nullptr) << card << " is no rubbing surface";
    return sheet ? Vector2{sheet->offset.x, sheet->offset.y} : Vector2{0, 0};
}

float Player::Rubbed(std::string_view card) const {
    auto* meter = rt.Get<RubsheetAsset::EraseProgress>(card);
    EXPECT_NE(meter, nullptr) << card << " measures no progress";
    // A missing meter reads as 0, the same as an untouched surface, but with a failure recorded.
    return meter ? meter->GetProgress() : 0;
}

Popup_Win* Player::WinPopup() const {
    if (!DialogManager::Instance) return nullptr;
    Popup_Win* popup = DialogManager::Instance->GetDialog<Popup_Win>();
    // Looks at the popup's own active flag, not at its parents'.
    return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
}

void Player::KeepPicture(const std::string& name) {
    // Without the variable nothing is written; with it, a picture that cannot be written fails the
    // test.
    if (const char* dir = std::getenv("VELTRA_SHOT_DIR")) {
        EXPECT_TRUE(WriteScreenshot(std::string(dir) + "/" + name + ".png"));
    }
}

}  // namespace eng::test
