#pragma once
// Scene-building pieces the special levels share beyond game/kit: the
// screen's instruction band, the faint outline of a place that takes one
// item, and an animated character in one statement.
//
//   special::Caption(room, "Caption1", "Make the bed");
//   Make("PillowSpot", room).At(spot).Look(special::Outline(size, shape, white));
//
//   SpineAnim* girl = special::Character(room, {.name = "Girl", .at = {0, -1}, .size = {2, 3},
//                                                .color = pink, .clips = {{"Action", 1.0f}, {"Idle_sit", 1.2f}},
//                                                .idle = "Idle_sit", .hidden = true});
//
// The character is a skeleton with those clips (durations in seconds, and
// any timed events), drawn as a placeholder that shows the clip it plays,
// with the SpineAnim the level scripts drive.
#include <optional>
#include <string>
#include <vector>

#include "engine/kit/SceneKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Placeholder.h"

namespace eng {
class Transform;
}
class SpineAnim;

namespace special {

// The instruction band along the top of the play area (6.4 x 1.6, its text
// 16 px high), under everything else of the screen.
void Caption(eng::Transform* parent, const std::string& name, const std::string& text, float y = 5.2f);
// A place that takes one item: the item's shape in a faint shade of its
// colour, no caption, drawn under the items.
eng::kit::Look Outline(eng::Vector2 size, eng::PlaceholderShape shape, eng::Color color, int order = -5);

struct Clip {
    std::string name;
    float seconds = 1;
    std::vector<std::pair<std::string, float>> events{};  // name, time
};

struct CharacterLook {
    std::string name;
    std::optional<std::string> caption{};  // what a player calls them; none: `name`
    eng::Vector2 at{0, 0};
    eng::Vector2 size{1.6f, 2.4f};
    eng::Color color = eng::Color(0.55f, 0.75f, 0.95f, 1);
    eng::PlaceholderShape shape = eng::PlaceholderShape::Ellipse;
    std::vector<Clip> clips;
    std::string idle{};  // looped from the start when set
    bool hidden = false;
};

SpineAnim* Character(eng::Transform* parent, const CharacterLook& look);

}  // namespace special
