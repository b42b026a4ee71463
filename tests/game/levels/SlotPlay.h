#pragma once
// What the play-through tests of the two sorting levels share: each level
// as a table of its things (with their category) and of its places (named
// "<Category>Place1", "<Category>Place2"), and the moves on them.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "LevelPlay.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

namespace levels_test {

struct SlotThing {
    const char* name;
    const char* category;
};
struct SlotLevel {
    const char* scene;
    std::vector<SlotThing> things;  // two per category, in the order the table lists them
};
inline void PrintTo(const SlotLevel& level, std::ostream* os) { *os << level.scene; }

class SlotPlay : public LevelPlay {
protected:
    static std::string Place(const SlotThing& thing, int n) { return std::string(thing.category) + "Place" + std::to_string(n); }

    // Drags the thing onto that world point and lets the 0.2 s moves end.
    void DropAt(const std::string& name, eng::Vector2 to) {
        DragTo(name, to);
        rt.StepSeconds(0.3f);
    }
    bool Placed(const std::string& name) const { return !Object(name)->GetComponent<TouchSpriteRenderer>()->enabled(); }
    int Order(const std::string& name) const { return Object(name)->GetComponent<eng::SpriteRenderer>()->sortingOrder(); }
    float Z(const std::string& name) const { return Object(name)->transform()->localPosition().z; }
    eng::Vector2 HalfBox(const std::string& name) const {
        return Object(name)->GetComponent<eng::BoxCollider2D>()->size() * 0.5f;
    }

    // Whether a placed thing of the level sits on that place, as a player
    // sees it: the place's picture is covered.
    bool Taken(const SlotLevel& level, const std::string& place) const {
        const eng::Vector2 at = At(place);
        for (const SlotThing& other : level.things)
            if (Placed(other.name) && eng::Vector2::Distance(At(other.name), at) < 1e-3f) return true;
        return false;
    }
    // Puts every thing into a free place of its category, the first free
    // one of the pair (place 1 unless a thing already covers it); each lands
    // and reports. A thing already in a place is left there.
    void PlaceAll(const SlotLevel& level) {
        // Each thing placed reports once, whoever's move placed it.
        const auto placedCount = [&] {
            return static_cast<int>(std::count_if(level.things.begin(), level.things.end(),
                                                  [&](const SlotThing& t) { return Placed(t.name); }));
        };
        const int open = this->level()->GetCountItem() + placedCount();
        for (const SlotThing& thing : level.things) {
            if (!Placed(thing.name)) {
                // A place taken by another thing just before the drop leaves
                // this one lying loose on it: it is taken on to the free one.
                eng::Vector2 place;
                for (int tries = 0; tries < 3 && !Placed(thing.name); ++tries) {
                    const int n = Taken(level, Place(thing, 1)) ? 2 : 1;
                    place = At(Place(thing, n));
                    DropAt(thing.name, place);
                }
                EXPECT_NEAR(At(thing.name).x, place.x, 1e-3f) << thing.name << " settles in its place";
                EXPECT_NEAR(At(thing.name).y, place.y, 1e-3f) << thing.name;
            }
            EXPECT_TRUE(Placed(thing.name)) << thing.name;
            EXPECT_EQ(Order(thing.name), -1) << thing.name;
            EXPECT_EQ(this->level()->GetCountItem(), open - placedCount()) << thing.name;
        }
    }
};

}  // namespace levels_test
