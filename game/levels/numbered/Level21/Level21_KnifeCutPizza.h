#pragma once
// The pizza, in two stages. The knife travels to each slicing spot in turn
// and arrives aimed a little off the pizza's centre; dragged, it turns to
// point at the finger, and its aim line goes green while it points within
// 3 degrees of the centre, red otherwise. Let go on green (or on the white
// line of an untouched arrival) it cuts: the blade runs through in 1 s and
// the knife moves on; let go on red it only costs a wrong action. After the
// last cut the sliced pizza plays its "Slice".
//
// The raw pizza, let go near the oven, goes in (out of reach) and the oven
// animation starts; at its end the pizza is baked and, half a second later,
// free again with the serving place as its target. Served, its bridge goes
// off. Neither the knife nor the pizza reports; the scene counts the
// served pizza's bridge as the level's one step.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level21_KnifeCutPizza : public ItemGame {
public:
    eng::Ref<eng::GameObject> trf1, trf2;   // its looks before and after the first arrival
    eng::Ref<eng::Transform> trfKnife;      // the blade
    eng::Ref<TouchSpriteRenderer> touch;
    std::vector<eng::Vector3> posSlices;    // one spot per cut
    std::vector<eng::Ref<eng::Animator>> trfCuts;  // one cut per spot, in order
    eng::Ref<eng::SpriteRenderer> sprLine;  // the aim line
    eng::Ref<eng::Transform> trfCenterPizza, trfTowel;
    eng::Ref<eng::GameObject> trfPizza;     // the uncut pizza
    eng::Ref<eng::Animator> animSlice;      // the sliced pizza
    eng::AudioClipPtr clip;

    static constexpr float kOnTarget = 3;  // degrees
    static constexpr float kTravel = 1, kBladeRun = 7.8f, kBladeTime = 1;
    static constexpr float kNoDirection = 0.00001f;

    // Bound in the scene: starts the cutting stage.
    void CallStart();

private:
    void Arrive();
    void Aim();
    void OnDrag();
    void OnUp();
    void AfterCut();
    bool LineIs(eng::Color c) const;

    bool subscribed_ = false;
};

class Level21_Phase2_Griller : public eng::Component {
public:
    eng::AudioClipPtr clipPizzaBake, clipSteam, clipTing, clipClose, clipOpen;
    eng::Ref<eng::Transform> trfGriller;  // the part that comes down
    std::vector<eng::Ref<TouchSpriteRenderer>> touchs;  // still to wait for

    static constexpr float kWait = 2.5f, kMove = 0.5f;
    static constexpr eng::Vector3 kOvenAt{0, 7.88f, 0};
    static constexpr float kDownY = -4.4f;

    // Bound in the scene with the bridge that is done.
    void CallStart(TouchSpriteRenderer* touch);
    void PlayPizzaBake();
    void PlaySteam();
    void PlayTing();
    void PlayClose();
    void PlayOpen();
    static void RegisterMethods(eng::MethodTable& m);
};

class Level21_Phase2_Pizza : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 trfDrop{0.27f, 5.39f, 0};  // the oven, then the serving place
    eng::Ref<eng::Transform> trfGriller, trfPhase2;
    eng::Ref<eng::GameObject> trfNonDone, trfDone;  // raw and baked looks
    eng::Ref<eng::Animator> anim;                    // the oven, off until the pizza is in
    eng::Vector2 posBegin{0, 0};

    static constexpr eng::Vector3 kOven{0.27f, 5.39f, 0}, kServe{0.27f, -3.83f, 0};
    static constexpr eng::Vector2 kReach{4.5f, 2.5f};
    static constexpr float kIntoOven = 0.5f, kCool = 0.5f;

    void Start() override;
    // Bound to the end of the oven animation.
    void OnReset();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void SetBox(bool on);
};
