#pragma once
// The sink's pieces. Everything movable follows the finger.
//
// A dish goes dirty -> wet (it lay in the full sink) -> set aside on the
// counter, out of reach, when taken out wet -> soapy once the sponge has
// scrubbed it there -> clean when put back in the sink -> put away at its
// place in its (open) cabinet. Its state is the overlay that is on.
//
// The plug snaps into the drain; the knob, once the plug is in, runs the
// faucet, whose animation raises the water and tells the dishes lying in the
// sink. With every dish away the plug comes out again and drains the sink.
// Trash goes into the bin; the cabinets open and shut with a press.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

namespace Level194 {
constexpr eng::Vector2 kSink{-1.29f, -3.26f};
constexpr eng::Vector2 kSinkHalf{2.6f, 1.8f};
constexpr int kHeldOrder = 20;
constexpr int kSinkOrder = -3;
bool InSink(eng::Vector3 at);
}  // namespace Level194

class Level194_KnobFaucet;

class Level194_DragDrop : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<Level194_KnobFaucet> knob;
    eng::Vector2 sizeInSink{2.0f, 1.2f};
    eng::Ref<eng::Transform> trfCabinetClose;
    eng::Ref<eng::SpriteRenderer> renderDirty, renderDirtyWhenWater, renderDirtySoap, renderDirtyClean;
    eng::Ref<eng::SpriteRenderer> renderDirtyFront;
    eng::Vector3 posEnd{0, 0, 0};
    eng::Vector3 sizeEnd{0.5f, 0.5f, 0};
    int layerEnd = 0, layerFrontEnd = 0;
    eng::Vector3 posBegin{0, 0, 0};

    static constexpr eng::Vector2 kCounter{3.15f, -3.26f};
    static constexpr float kFade = 0.5f;

    void Start() override;
    void CheckInSink(bool isMove);
    void CheckSoap();
    bool OnSoap(eng::Vector3 mouse);
    void CheckSoapToSink();
    void SinkToDone();
    void SetLayer(int layer);

private:
    void OnUp();
    void DropWhereItIs();
    // Tweens into the sink area; returns the target (with the z it takes).
    eng::Vector3 Settle();
    void ReturnToSink();
    void FadeIn(eng::SpriteRenderer* overlay, eng::SpriteRenderer* previous);
};

class Level194_KnobFaucet : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<TouchSpriteRenderer> plug;
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::AudioSource> source;
    eng::Ref<eng::SpriteRenderer> renderWaterInSink;
    bool isDone = false;

    static constexpr float kLow = 0.8875f;

    void Start() override;
    // Raised by the faucet's animation when the water is to come.
    void ShowWater();

private:
    void OnDown();
};

class Level194_Plug : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    bool newPhase = false;
    bool isDone = false;
    eng::Ref<eng::SpriteRenderer> renderWaterInSink;

    static constexpr eng::Vector2 kDrain{-1.142f, -3.75f};
    static constexpr float kSnap = 0.5f;
    static constexpr int kInDrain = -10;

    void Start() override;
    void ActiveNewPhase();

private:
    void OnUp();
};

class Level194_Sponge : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::AudioClipPtr clip;
    bool isSounding = false;

    static constexpr eng::Vector3 kRest{-4.75f, -3.79f, 0};

    void Start() override;

private:
    void OnDrag();
};

class Level194_Trash : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posEnd{0, 0, 0};

    static constexpr eng::Vector2 kBin{-0.052f, -6.44f};
    static constexpr eng::Vector2 kBinHalf{1.79f, 1.025f};

    void Start() override;

private:
    void OnUp();
};

class Level194_Cabinet_Close : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfOpen;
    void Start() override;
};

class Level194_Cabinet_Open : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfClose;
    void Start() override;
};
