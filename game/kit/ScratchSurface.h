#pragma once
// A rubbing surface for a level scene, in one statement:
//
//   kit::Scratch dirt = kit::ScratchSurface(hand, cam, {.name = "Dirt", .at = {0.6f, -2, 0},
//                                                  .size = {3.6f, 2.4f}, .color = brown, .order = 4,
//                                                  .brushWorld = 1.0f});
//
// makes the layer object "DirtLayer" at `at` (what a tool moves into place
// and hides when the surface is finished) holding the card "Dirt" with its
// Rubsheet, EraseProgress and RubsheetManager. The card shows `color` over
// `size`, drawn at `order`. Its brush is a square white texture shared by
// every surface of its texel size; it is either `brushWorld` units wide on
// the card, or scaled by `brushScale` (brush texels per card texel) when no
// world width is given. A surface that starts wiped away (one a tool paints
// on in Restore mode) carries no caption, which would show over what lies
// beneath it.
//
// kit::Works(tool, surface, clip) gives a held tool its surface, its meter
// and its own looping sound.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Texture2D.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng

namespace kit {

struct ScratchCard {
    std::string name;
    eng::Vector3 at{0, 0, 0};  // the layer's local place
    eng::Vector2 size{1, 1};
    eng::Color color = eng::Color::white();
    eng::PlaceholderShape shape = eng::PlaceholderShape::Rectangle;
    int order = 0;
    float brushWorld = 0;             // the brush's width in world units; 0: use brushScale
    eng::Vector2 brushScale{1, 1};    // brush texels per card texel, when no world width is set
    int brushTexels = 64;             // the side of the square brush texture
    eng::Vector3 tip{0, 0, 0};        // the scratch point's offset from the finger
    bool startsWiped = false;         // painted on from nothing: no caption
    bool captioned = true;            // the card shows its name (never when it starts wiped)
    bool gateClosed = false;          // the card ignores the pointer until a tool opens it
};

struct Scratch {
    RubsheetAsset::Rubsheet* sheet = nullptr;
    RubsheetAsset::EraseProgress* meter = nullptr;
    eng::GameObject* layer = nullptr;
};

Scratch ScratchSurface(eng::Transform* parent, eng::Camera* cam, const ScratchCard& card);

// The white square brush of that many texels a side, one per size for the
// whole run of a scene (dropped at teardown).
eng::Texture2DPtr SquareBrush(int texels);

// The tool's surface, its meter and its looping sound `clip` (none when
// null), which waits silent until the tool is held.
template <class T>
void Works(T* tool, const Scratch& surface, const char* clip) {
    tool->rubsheet = surface.sheet;
    tool->eraseProgress = surface.meter;
    if (!clip) return;
    tool->source = LoopSound(tool->gameObject(), clip);
}

}  // namespace kit
