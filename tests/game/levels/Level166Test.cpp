// "Level166", the bottle conveyor, played with the pointer and the clock
// (seeded): each bottle that rides into reach is dragged into a free place
// of the box of its colour until every box holds four.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Module.h"
#include "game/levels/numbered/Level166/Level166_Scripts.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using namespace Level166::Scripts;
namespace boxes = Level166::Scripts::Box;

class Level166Play : public LevelPlay {
protected:
    void SetUp() override {
        Module::SeedRandom(166);
        StartLevelWithHints("Level166");
    }

    static boxes::Box* BoxOf(const std::string& id) {
        for (auto* b : eng::FindObjectsByType<boxes::Box>())
            if (b->ID == id) return b;
        return nullptr;
    }
    static eng::Transform* FreePlace(const std::string& id) {
        boxes::Box* box = BoxOf(id);
        if (!box) return nullptr;
        for (auto& s : box->listSlot)
            if (s && !s->GetComponent<SlotBottle>()->IsOccupied()) return s.get();
        return nullptr;
    }
    // A bottle on the belt, well inside the screen.
    static BottleMove* BottleInReach() {
        for (auto* b : eng::FindObjectsByType<BottleMove>()) {
            const eng::Transform* t = b->transform();
            if (!t->parent() || !t->parent()->GetComponent<PosMove>() || !b->collider->enabled()) continue;
            if (std::abs(t->position().x) < 3.4f && t->localScale().x > 0.99f) return b;
        }
        return nullptr;
    }
    // Drags `bottle` so that it hangs over `place` at the release.
    void Carry(BottleMove* bottle, Vector2 over) {
        const eng::Vector3 at = bottle->transform()->position();
        const Vector2 finger = over - Vector2{bottle->dragOffset.x, bottle->dragOffset.y};
        input.Press({at.x, at.y}).Wait(1);
        PlayInput();
        input.MoveTo(finger).Wait(2).Release();
        PlayInput();
        rt.StepSeconds(0.4f);
    }

    // The winning input.
    void WinningInput() {
        rt.StepSeconds(0.2f);
        for (int tries = 0; tries < 80 && !level()->IsWon(); ++tries) {
            BottleMove* b = BottleInReach();
            eng::Transform* place = b ? FreePlace(b->bottleID) : nullptr;
            if (!place) {
                rt.StepSeconds(0.5f);
                continue;
            }
            Carry(b, {place->position().x, place->position().y});
        }
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level166, Level166Play, WinningInput);

TEST_F(Level166Play, EveryBottleBoxedByColourWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level166");
    ASSERT_TRUE(level()->IsWon());
    for (const char* id : {"Red", "Green", "Blue"}) EXPECT_EQ(BoxOf(id)->Occupied(), 4) << id;
    EXPECT_TRUE(Shown("GreenDone"));
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level166Play, TheBeltBoxesAndTheCompletion) {
    rt.StepSeconds(0.1f);
    // Five slots and three templates: templates 0, 1, 2, 2 and an empty fifth.
    const char* expected[] = {"Red", "Green", "Blue", "Blue", nullptr};
    for (int i = 0; i < 5; ++i) {
        eng::Transform* slot = rt.Find("BeltSlot" + std::to_string(i + 1))->transform();
        BottleMove* carried = nullptr;
        for (int c = 0; c < slot->childCount(); ++c)
            if (auto* b = slot->GetChild(c)->GetComponent<BottleMove>()) carried = b;
        if (expected[i]) {
            ASSERT_NE(carried, nullptr) << "slot " << i + 1;
            EXPECT_EQ(carried->bottleID, expected[i]) << "slot " << i + 1;
        } else {
            EXPECT_EQ(carried, nullptr) << "the fifth slot rides empty";
        }
    }
    auto* manager = boxes::BoxManager::Instance();
    ASSERT_NE(manager, nullptr);
    // A free place exactly at the reach is not taken; just inside it is.
    eng::Transform* place = FreePlace("Green");
    auto* probe = eng::GameObject::Create("Probe")->AddComponent<BottleMove>();
    struct Case {
        float dx;
        bool taken;
    } cases[] = {{-1.5f, false}, {-1.49f, true}};
    for (const Case& c : cases) {
        probe->transform()->SetPosition(place->position() + eng::Vector3{c.dx, 0, 0});
        EXPECT_EQ(manager->FindNearestSlotForBottle(*probe, "Green") != nullptr, c.taken) << c.dx;
    }
    EXPECT_EQ(manager->FindNearestSlotForBottle(*probe, "Purple"), nullptr) << "no box of that ID";
    // An empty box list never completes.
    auto boxes = manager->boxList;
    manager->boxList.clear();
    EXPECT_FALSE(manager->CheckIfAllBoxesFull());
    manager->boxList = boxes;
    EXPECT_FALSE(manager->CheckIfAllBoxesFull()) << "no box holds four yet";
}

}  // namespace
