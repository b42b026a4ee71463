#pragma once
// What the levels share whose tools hand scratch surfaces on to each other:
// each surface is a card inside a layer object (what its tools move into
// place and hide when it is finished), and each tool re-arms the surface
// for the tool that works it next with its own brush, tip and mode.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/kit/SceneKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

namespace eng {
class Camera;
}

namespace ScratchLayer {

using Rubsheet = RubsheetAsset::Rubsheet;
using Meter = RubsheetAsset::EraseProgress;

// The brush size (BrushScale) and the working point's offset from the
// finger.
void SetUp(Rubsheet* sheet, eng::Vector2 brush, eng::Vector3 tip);
// Mode, filled (all scratched away) or cleared (whole), then, with a meter,
// measured afresh and its completion re-armed.
void Arm(Rubsheet* sheet, Meter* meter, Rubsheet::ScratchMode mode, bool filled);
// The layer to a local place; the layer hides.
void PlaceLayer(Rubsheet* sheet, eng::Vector3 local);
void HideLayer(Rubsheet* sheet);
// A tool's looping sound, started or stopped when the player's sound is on.
void Sound(eng::AudioSource* source, bool on);

// ---- scene building ----

struct Surface {
    Rubsheet* sheet;
    Meter* meter;
    eng::GameObject* layer;
};

// A square white brush of that many texels a side, one per size.
eng::Texture2DPtr SquareBrush(int texels);

// The layer `name`Layer at `layerAt` under `parent`, holding the card
// `name`: a plain rectangle of `size` world units and `color`, at sorting
// `order`, with its meter and its manager. Its brush and tip are those its
// first tool works with; its gate starts closed, since the card reads the
// pointer everywhere and only its tools open it.
Surface Make(eng::kit::ObjectBuilder& parent, eng::Camera* cam, const std::string& name, eng::Vector3 layerAt,
             eng::Vector2 size, eng::Color color, int order, const eng::Texture2DPtr& brushTexture,
             eng::Vector2 brush, eng::Vector3 tip);

}  // namespace ScratchLayer
