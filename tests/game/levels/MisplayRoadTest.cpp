// The misplay road: every level on the "Level" numbers played by its
// winning input with a few wrong moves of a careless player before each of
// its steps on an object: the pause and back, a tap on bare ground, the
// step's own item let go on bare ground, a stroke let go halfway, a tap on
// the step's item before it is dragged, a tap on anything else touchable,
// another tool brought to the step's target before its turn, and the
// step's item let go on a target that is not its own (left lying under
// that target, it is taken off again by a part still in view, as a player
// takes the one they want from a pile). The steps find their
// objects where the wrong moves left them, and the level must still be
// won. The wrong moves are drawn from a seed per level (VELTRA_MISPLAY_SEED
// changes it; scripts/misplay.sh runs several); a level left unwon fails
// naming the scene, the seed and the last wrong move. VELTRA_MISPLAY_LOG=1
// writes each step, each wrong move, where the steps' objects ended and
// every complaint of the script.
//
// The script's own checks on the way (a face, a place, a count) stand for
// the straight road, not this one: they are collected, and only the win is
// judged, with the script's first complaint shown beside a failure.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "Road.h"
#include "TakeAgain.h"
#include "engine/core/GameObject.h"
#include "engine/input/IPointerHandler.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/levels/RegisterAllScenes.h"
#include "game/toolkit/IDragDropItem.h"
#include "game/toolkit/ReachArea.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"
#include "support/LayoutCheck.h"
#include "support/Misplay.h"
#include "support/PlayerScripts.h"

namespace {

using eng::Vector2;
using eng::test::Player;
namespace Misplay = eng::test::Misplay;

uint32_t BaseSeed() {
    const char* text = std::getenv("VELTRA_MISPLAY_SEED");
    return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : 1u;
}

// The scene's own seed: the base seed mixed with its name (FNV-1a), the same
// on every machine.
uint32_t SeedFor(const std::string& scene, uint32_t base) {
    uint32_t h = 2166136261u ^ base;
    for (char c : scene) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// The wrong moves a level's road leaves out, and why: each leaves a state a
// player gets out of, but one the level's script does not read.
struct LeftOut {
    const char* scene;
    const char* move;  // the start of the wrong move's note
    const char* why;
};
const std::vector<LeftOut> kLeftOut = {
};

// The levels whose road with wrong moves is not yet won, each with what is
// known of it; their tests are skipped with that reason, so the list shows
// in every run until each is mended.
struct Blocked {
    const char* scene;
    const char* why;
};
const std::vector<Blocked> kBlocked = {
};

// A careless player's hands: the wrong moves played before each step.
class Careless {
public:
    Careless(uint32_t seed, std::string scene) : random_(seed), scene_(std::move(scene)) {}

    // Where each step's object ended, with the press point's colliders.
    void LogEnd() const {
        for (const std::string& name : stepped_) {
            const eng::GameObject* go = eng::GameObject::Find(name);
            if (!go) {
                std::printf("end: %s gone\n", name.c_str());
                continue;
            }
            const eng::Vector3 at = go->transform()->position();
            std::printf("end: %s at %s\n", name.c_str(), Place({at.x, at.y}).c_str());
        }
    }

    const std::string& last() const { return last_; }
    int played() const { return played_; }

    void Before(Player& p, const Misplay::Move& move) {
        Step(move);
        if (!Calm(p)) return;
        eng::GameObject* go = p.rt.Find(move.object);
        // Only an item on the screen where a finger reaches it.
        if (!go || !go->activeInHierarchy() || eng::test::OutOfReach(eng::test::InputScript::PointOn(*go))) return;
        const int count = Pick(3);  // none, one or two wrong moves
        for (int i = 0; i < count && Calm(p); ++i) {
            const int kinds = move.kind == Misplay::Kind::Drag ? 5 : 2;
            const int extra = TouchablesPlayed() ? (move.kind == Misplay::Kind::Drag ? 3 : 2) : 0;
            switch (const int k = Pick(kinds + extra); k < kinds ? k : 10 + k - kinds) {
                case 0: Pause(p); break;
                case 1: TapBareGround(p); break;
                case 2: LetGoOnBareGround(p, move); break;
                case 3: LetGoHalfway(p, move); break;
                case 4: TapItem(p, move); break;
                case 10: TapTouchable(p, move); break;
                case 11: ToolBeforeItsTurn(p, move); break;
                default: DropOnWrongTarget(p, move); break;
            }
        }
    }

private:
    int Pick(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
    float Between(float a, float b) { return a + (b - a) * static_cast<float>(random_() % 1000) / 1000.0f; }

    // In play, with no popup and nothing coming: a wrong move now is one a
    // player can make.
    static bool Calm(Player& p) {
        if (!p.IsGamePlay() || p.PendingGame() || !p.level() || p.level()->IsWon()) return false;
        if (DialogManager::Instance)
            for (const auto& d : DialogManager::Instance->dialogOnActive)
                if (d && d->gameObject()->activeInHierarchy()) return false;
        return true;
    }
    // Whether the wrong move is one this level's road plays.
    bool Plays(const std::string& what) const {
        for (const LeftOut& out : kLeftOut)
            if (scene_ == out.scene && what.rfind(out.move, 0) == 0) return false;
        return true;
    }
    void Note(std::string what) {
        last_ = std::move(what);
        ++played_;
        // VELTRA_MISPLAY_LOG=1 writes every wrong move as it is played.
        if (std::getenv("VELTRA_MISPLAY_LOG")) std::printf("  wrong move %d: %s\n", played_, last_.c_str());
    }
    void Step(const Misplay::Move& move) {
        step_ = move.object;
        if (std::find(stepped_.begin(), stepped_.end(), move.object) == stepped_.end()) stepped_.push_back(move.object);
        if (!std::getenv("VELTRA_MISPLAY_LOG")) return;
        std::printf("step on %s", move.object.c_str());
        if (const eng::GameObject* go = eng::GameObject::Find(move.object)) {
            const eng::Vector3 at = go->transform()->position();
            std::printf(" at %s", Place({at.x, at.y}).c_str());
            // Everything under the press, for a press another object takes.
            for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll(eng::test::InputScript::PointOn(*go)))
                if (c->gameObject() != go) std::printf(" over %s", c->gameObject()->name.c_str());
        }
        if (!move.path.empty()) std::printf(" to %s", Place(move.path.back()).c_str());
        std::printf("\n");
    }
    // After a wrong move: its frames played and a moment. After the step's
    // own item was let go on a wrong target, also a wait while it still
    // moves (one let go floats up, slides back or falls), as a player waits
    // for it before taking it again. (An item on a belt never rests: the
    // wait ends after kStillWait.)
    void Settle(Player& p, float seconds, bool letGo = false) {
        p.input.Wait(1);
        p.PlayInput();
        p.rt.StepSeconds(seconds);
        if (!letGo) return;
        for (float waited = 0; waited < kStillWait; waited += 0.1f) {
            const eng::GameObject* go = eng::GameObject::Find(step_);
            if (!go) return;
            const eng::Vector3 before = go->transform()->position();
            p.rt.StepSeconds(0.1f);
            if ((go = eng::GameObject::Find(step_)) == nullptr) return;
            if ((go->transform()->position() - before).magnitude() < 0.002f) return;
        }
    }
    static constexpr float kStillWait = 1.5f;
    // A point of the reachable area that no collider and no UI element takes.
    std::optional<Vector2> BareGround() {
        for (int tries = 0; tries < 40; ++tries) {
            const Vector2 at = ReachArea::Clamp(Vector2{Between(-5, 5), Between(-7, 7)});
            if (eng::Physics2D::OverlapPointAll(at).empty() &&
                !eng::EventSystem::IsPointerOverUI(eng::test::InputScript::ToScreen(at)))
                return at;
        }
        return std::nullopt;
    }
    static std::string Place(Vector2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

    static Popup_Pause* PausePopup() {
        auto* popup = DialogManager::Instance ? DialogManager::Instance->GetDialog<Popup_Pause>() : nullptr;
        return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
    }
    void Pause(Player& p) {
        UIControl* hud = UIControl::Instance.get();
        if (!hud || !hud->btnHome || !hud->btnHome->gameObject()->activeInHierarchy()) return;
        if (!Plays("the pause")) return;
        Note("the pause, then back to the level");
        p.input.PressScreen(levels_test::UiCentre(hud->btnHome.get())).Release();
        p.PlayInput();
        if (!p.rt.StepUntil([] { return PausePopup() != nullptr; }, 120)) return;
        p.rt.StepSeconds(0.5f);  // it opens
        for (int tries = 0; tries < 3 && PausePopup(); ++tries) {
            if (PausePopup()->btnClose) p.input.PressScreen(levels_test::UiCentre(PausePopup()->btnClose.get())).Release();
            p.PlayInput();
            p.rt.StepUntil([] { return PausePopup() == nullptr; }, 120);
        }
        p.rt.StepSeconds(0.3f);
    }
    void TapBareGround(Player& p) {
        const std::optional<Vector2> at = BareGround();
        if (!at) return;
        if (!Plays("a tap on bare ground")) return;
        Note("a tap on bare ground at " + Place(*at));
        p.input.Tap(*at);
        Settle(p, 0.2f);
    }
    void LetGoOnBareGround(Player& p, const Misplay::Move& move) {
        const std::optional<Vector2> at = BareGround();
        eng::GameObject* go = p.rt.Find(move.object);
        if (!at || !go) return;
        if (!Plays(move.object + " let go on bare ground")) return;
        Note(move.object + " let go on bare ground at " + Place(*at));
        const Vector2 from = eng::test::InputScript::PointOn(*go);
        p.input.DragPath({from, *at, *at}, 6);
        p.input.Release();
        Settle(p, 0.4f);
    }
    void LetGoHalfway(Player& p, const Misplay::Move& move) {
        eng::GameObject* go = p.rt.Find(move.object);
        if (!go || move.path.empty()) return;
        const Vector2 from = eng::test::InputScript::PointOn(*go);
        std::vector<Vector2> half{from};
        // A drag to one point (held there a while) stops halfway to it; a
        // stroke through several stops after the first half of them.
        if (move.path.size() <= 2) half.push_back(from + (move.path.front() - from) * 0.5f);
        else half.insert(half.end(), move.path.begin(), move.path.begin() + static_cast<long>(move.path.size() / 2));
        if (!Plays(move.object + " let go halfway")) return;
        Note(move.object + " let go halfway along its stroke at " + Place(half.back()));
        p.input.DragPath(half, 5);
        p.input.Release();
        Settle(p, 0.4f);
    }
    void TapItem(Player& p, const Misplay::Move& move) {
        eng::GameObject* go = p.rt.Find(move.object);
        if (!go) return;
        if (!Plays("a tap on " + move.object)) return;
        Note("a tap on " + move.object + " before its drag");
        p.input.TapObject(*go);
        Settle(p, 0.3f);
    }

    // Everything a finger can press now, sorted by name: an active object
    // with a collider in the physics world and a pointer handler, its press
    // point in reach and off the HUD.
    static std::vector<eng::GameObject*> Touchables() {
        std::vector<eng::GameObject*> out;
        for (eng::Collider2D* c : eng::FindObjectsByType<eng::Collider2D>()) {
            if (!c->IsInWorld()) continue;
            eng::GameObject* go = c->gameObject();
            if (std::find(out.begin(), out.end(), go) != out.end()) continue;
            bool handles = false;
            for (eng::Component* part : go->components())
                if (dynamic_cast<eng::IPointerHandler*>(part)) handles = true;
            if (!handles) continue;
            const Vector2 at = eng::test::InputScript::PointOn(*go);
            if (eng::test::OutOfReach(at) || eng::EventSystem::IsPointerOverUI(eng::test::InputScript::ToScreen(at)))
                continue;
            out.push_back(go);
        }
        std::sort(out.begin(), out.end(), [](const eng::GameObject* a, const eng::GameObject* b) {
            return a->name < b->name;
        });
        return out;
    }
    // A touchable other than the step's own item, drawn from the seed.
    eng::GameObject* OtherTouchable(const Misplay::Move& move) {
        std::vector<eng::GameObject*> all = Touchables();
        std::erase_if(all, [&](const eng::GameObject* go) { return go->name == move.object; });
        if (all.empty()) return nullptr;
        return all[static_cast<size_t>(Pick(static_cast<int>(all.size())))];
    }
    // Where the step takes its item, or the tapped object's own place.
    static std::optional<Vector2> StepTarget(Player& p, const Misplay::Move& move) {
        if (!move.path.empty()) return move.path.back();
        if (eng::GameObject* go = p.rt.Find(move.object)) return eng::test::InputScript::PointOn(*go);
        return std::nullopt;
    }
    static bool TouchablesPlayed() {
        // VELTRA_MISPLAY_PLAIN=1 plays only the moves on the step's own item,
        // the pause and bare ground.
        return std::getenv("VELTRA_MISPLAY_PLAIN") == nullptr;
    }
    // A press on anything touchable: a finger trying what reacts.
    void TapTouchable(Player& p, const Misplay::Move& move) {
        eng::GameObject* go = OtherTouchable(move);
        if (!go || !Plays("a tap on " + go->name)) return;
        Note("a tap on " + go->name + " at " + Place(eng::test::InputScript::PointOn(*go)));
        p.input.TapObject(*go);
        Settle(p, 0.3f);
    }
    // Another tool taken up before its turn and brought to where the step
    // goes (for a tap, onto the tapped object).
    void ToolBeforeItsTurn(Player& p, const Misplay::Move& move) {
        const std::optional<Vector2> to = StepTarget(p, move);
        eng::GameObject* tool = OtherTouchable(move);
        if (!to || !tool) return;
        const Vector2 at = ReachArea::Clamp(*to);
        if (!Plays(tool->name + " before its turn")) return;
        Note(tool->name + " before its turn, let go at " + Place(at));
        const Vector2 from = eng::test::InputScript::PointOn(*tool);
        eng::Ref<eng::GameObject> held(*tool);
        p.input.DragPath({from, at, at}, 6);
        p.input.Release();
        Settle(p, 0.4f);
        // Left lying over the step's target it would take the step's press:
        // the player puts it back where it came from.
        if (!held || !held->activeInHierarchy() || !Calm(p)) return;
        const Vector2 now = eng::test::InputScript::PointOn(*held);
        if ((now - at).magnitude() > 1.0f || (now - from).magnitude() < 0.5f) return;
        p.input.DragPath({now, from, from}, 6);
        p.input.Release();
        Settle(p, 0.4f);
    }
    // The step's item let go on a target that is not the step's: another
    // touchable thing or another item's drop place.
    void DropOnWrongTarget(Player& p, const Misplay::Move& move) {
        eng::GameObject* go = p.rt.Find(move.object);
        const std::optional<Vector2> right = StepTarget(p, move);
        if (!go || !right) return;
        std::vector<std::pair<std::string, Vector2>> targets;
        for (eng::GameObject* other : Touchables())
            if (other != go) targets.emplace_back(other->name, eng::test::InputScript::PointOn(*other));
        for (IDragDropItem* item : eng::FindObjectsByType<IDragDropItem>()) {
            if (!item->trfDrop || item->gameObject() == go) continue;
            const eng::Vector3 d = item->trfDrop->position();
            const Vector2 size{item->sizeDrop.x + item->offsetDrop.x, item->sizeDrop.y + item->offsetDrop.y};
            targets.emplace_back(item->trfDrop->gameObject()->name, Vector2{d.x + size.x / 2, d.y + size.y / 2});
        }
        // Not the step's own target, nor anything right beside it.
        std::erase_if(targets, [&](const auto& t) {
            return (t.second - *right).magnitude() < 1.0f || eng::test::OutOfReach(t.second);
        });
        if (targets.empty()) return;
        const auto& [name, at] = targets[static_cast<size_t>(Pick(static_cast<int>(targets.size())))];
        if (!Plays(move.object + " let go on a wrong target")) return;
        Note(move.object + " let go on a wrong target, " + name + " at " + Place(at));
        const Vector2 from = eng::test::InputScript::PointOn(*go);
        p.input.DragPath({from, at, at}, 6);
        p.input.Release();
        Settle(p, 0.4f, true);
        TakeOffPile(p, from);
    }
    // The step's item left lying under the thing it was let go on would give
    // the step's press to that thing: the player takes it by a part still
    // in view and brings it back where it was taken from.
    void TakeOffPile(Player& p, Vector2 back) {
        eng::GameObject* go = eng::GameObject::Find(step_);
        if (!go || !Calm(p) || levels_test::Takes(*go, eng::test::InputScript::PointOn(*go))) return;
        const std::optional<Vector2> grip = levels_test::Grip(*go);
        if (!grip) return;
        if (std::getenv("VELTRA_MISPLAY_LOG"))
            std::printf("  %s taken off the pile at %s\n", step_.c_str(), Place(*grip).c_str());
        p.input.DragPath({*grip, back, back}, 6);
        p.input.Release();
        Settle(p, 0.4f, true);
    }

    std::vector<std::string> stepped_;
    std::string step_;  // the item of the step about to be played
    std::mt19937 random_;
    std::string scene_;
    std::string last_ = "none";
    int played_ = 0;
};

std::vector<std::string> Scenes() {
    RegisterAllScenes();
    std::vector<std::string> out;
    for (int n : levels_test::RoadNumbers()) out.push_back(levels_test::LevelScene(n));
    return out;
}

class MisplayRoad : public levels_test::LevelPlay, public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override {
        Misplay::SetHook(nullptr);
        LevelPlay::TearDown();
    }
};

TEST_P(MisplayRoad, TheLevelIsWonAfterAPlayersWrongMoves) {
    const std::string scene = GetParam();
    for (const Blocked& b : kBlocked)
        if (scene == b.scene) GTEST_SKIP() << scene << " is blocked on this road: " << b.why;
    const uint32_t seed = SeedFor(scene, BaseSeed());
    StartLevelWithHints(scene);
    Careless hands(seed, scene);
    Misplay::SetHook([&hands](Player& p, const Misplay::Move& move) { hands.Before(p, move); });
    ::testing::TestPartResultArray complaints;
    {
        ::testing::ScopedFakeTestPartResultReporter collect(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &complaints);
        PlayWinningInput(scene);
        input.Clear();
        PlayInput();
        rt.StepUntil([this] { return level() && level()->IsWon(); }, 5 * 60);
    }
    Misplay::SetHook(nullptr);
    if (std::getenv("VELTRA_MISPLAY_LOG")) hands.LogEnd();
    RecordProperty("wrong_moves", hands.played());
    std::string first = "none";
    if (complaints.size() > 0) first = complaints.GetTestPartResult(0).message();
    if (std::getenv("VELTRA_MISPLAY_LOG"))
        for (int i = 0; i < complaints.size(); ++i)
            std::printf("  the script's complaint %d: %s\n", i + 1, complaints.GetTestPartResult(i).message());
    EXPECT_TRUE(level() && level()->IsWon())
        << scene << " is not won after its wrong moves (seed " << seed << ", " << hands.played()
        << " wrong moves; the last: " << hands.last() << "): " << OpenItems()
        << "\n  the script's first complaint: " << first;
}

std::string SceneName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Misplay, MisplayRoad, ::testing::ValuesIn(Scenes()), SceneName);

}  // namespace
