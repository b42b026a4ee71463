#pragma once
// A processor-side eraser for a sprite shown through a mask texture: works
// on a private copy of the material's mask, takes a brush's alpha off the
// mask's alpha around a world point, and counts the mask pixels that are
// (nearly) transparent. At most one stamp per savingTime. Scenes bind
// DrawAt and SetMaskTexture to their event lists and read the counters.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"

namespace eng {
class Collider2D;
class SpriteRenderer;
}  // namespace eng

class TextureDrawer : public eng::Component {
public:
    struct Int2 {
        int x = 0, y = 0;
    };

    std::string maskTextureName = "_MaskTex";
    float savingTime = 0.02f;
    eng::Texture2DPtr brushTexture;  // its alpha is what is taken off
    int brushWidth = 0, brushHeight = 0;
    std::vector<eng::Color32> brushPixels;  // rows from the bottom
    int totalPixel = 0;
    int whitePixel = 0;  // alpha at least cutoutThresh
    int blackPixel = 0;  // alpha below cutoutThresh
    float cutoutThresh = 0.2f;
    eng::Texture2DPtr dynamicMaskTexture;  // the private copy drawn on
    float textureWidth = 0, textureHeight = 0;
    std::vector<eng::Color32> colors;  // the block being written
    eng::Ref<eng::SpriteRenderer> sr;
    eng::Ref<eng::Collider2D> collider2d;
    Int2 drawBoxUpperLeft;
    Int2 drawBoxResize;
    bool isSaving = false;
    bool isFillAnything = false;
    eng::EventList onDrawStart, onDrawFinish, onDrawFail;

    // One stamp centred on a world point; refused while a stamp is saving.
    void DrawAt(eng::Vector2 targetPosition);
    void SetMaskTexture(const eng::TexturePtr& tex);
    void UpdateCounter();
    void Init();

    void Awake() override;
    void Start() override { Init(); }
};
