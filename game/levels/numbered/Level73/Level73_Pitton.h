#pragma once
// The balloon pump and its balloons. Pumping the handle down inflates the
// balloon on the pump: each drag event that takes the handle lower grows
// it by the handle's drop / 16.5 on every axis (the finger's y is held to
// the pump's stroke, -2.987 to 0.013). The pump sound plays once per
// downward stroke past y -1.487 and is re-armed by a downward drag event
// above that line. A stroke that overshoots leaves the balloon a little
// larger than 1 until the handle's next drag event sets it to exactly 1;
// only then can it be taken. Taken, it follows the finger, and the next
// balloon comes onto the pump; let go within 0.6 (x) and 1 (y) of a free
// place of its colour it flies onto that place and reports, let go
// elsewhere it floats up to its ceiling and waits to be taken again. While
// play is held a balloon on its way up hangs where it is.
#include <array>
#include <deque>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

enum class TypeBallonColor { Blue = 0, Green = 1, Pink = 2, Purple = 3, Yellow = 4 };

class Level73_Ballon;

class Level73_Pitton : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;              // the handle
    eng::Ref<Level73_Ballon> trfBallon;               // the balloon on the pump, or none
    std::deque<eng::Ref<Level73_Ballon>> trfBallons;  // still to be inflated, hidden
    std::deque<eng::Ref<eng::GameObject>> trfChildBallons;  // one shown with each new balloon
    std::vector<eng::Ref<eng::Transform>> posBlues, posGreens, posPinks, posPurples, posYellows;
    std::array<eng::Ref<eng::GameObject>, 5> trfShadows;  // the place hints, by colour
    eng::AudioClipPtr clip;
    bool IsShowSound = false;

    static constexpr float kTop = 0.013f, kBottom = -2.987f;  // the handle's stroke
    static constexpr float kSoundLine = -1.487f;
    static constexpr float kGrowth = 16.5f;  // handle drop per unit of scale
    static constexpr eng::Vector2 kPlaceReach{0.6f, 1};

    void NextBallon();
    // The first free place of that colour within kPlaceReach of the
    // balloon, taken off its list.
    bool GetPosBallon(eng::Vector3 posBallon, TypeBallonColor color, eng::Transform*& posResult);
    void ShowShadow(TypeBallonColor _Type, bool _on);

    void Start() override;

private:
    void OnDrag();
    std::vector<eng::Ref<eng::Transform>>& Places(TypeBallonColor color);
};

class Level73_Ballon : public ItemGame {
public:
    TypeBallonColor color = TypeBallonColor::Blue;
    eng::Ref<Level73_Pitton> pitton;
    eng::Ref<eng::SpriteRenderer> trfChild;  // its ribbon, left on the pump until it is taken
    float speed = 1;                         // rise, units per second
    float dYMax = 0;                         // the ceiling of its rise
    bool IsAction = false;                   // taken from the pump
    bool IsTouch = false;                    // held or placed

    // The ceiling's distance below the top of the view. It is counted from
    // the lower edge of the HUD band rather than from the top of the view,
    // so a balloon waiting there can be seen and taken again.
    static constexpr float kCeilingDrop = 2.28f;
    static constexpr float kHudBand = 3.2f;

    void Start() override;
    void Update() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();

    eng::Ref<TouchSpriteRenderer> touch_;
    eng::Ref<eng::SpriteRenderer> render_;
};
