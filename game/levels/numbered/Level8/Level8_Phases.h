#pragma once
// Bees and honey. On the second screen each bee is pressed and led by the
// finger (its kinematic body moved in the physics step) into the hive,
// where it flies in and reports; the spoon scoops the honey pieces into the
// jar. On the third screen the syringe, dropped over the jar, draws honey
// from a comb and fills the jar, once a comb, and reports after the last.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Sprite.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/IDragDropItem.h"

namespace eng {
class Animator;
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace eng
class DragDropActiveDrop;
class DropItemCount;
class TouchSpriteRenderer;

struct Level8_SoundNameDefine {
    static constexpr const char* LV_8_BEE_BZZZ = "LV_8_BEE_BZZZ";
};

class Level8_Bee_Phase2 : public ItemGame, public eng::ITriggerHandler {
public:
    static constexpr float kWait = 0.5f, kFlight = 1;
    static constexpr eng::Vector3 kInHive{3.297f, 5.397f, 0};

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Rigidbody2D> rid;
    eng::Ref<eng::AudioSource> source;
    bool IsMouse = false;
    bool IsTouch = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

class Level8_Hive_Phase2 : public eng::Component {};

class Level8_Spoon_Phase2 : public eng::Component {
public:
    static constexpr float kReachX = 0.92f, kReachY = 0.5f;
    static constexpr eng::Vector3 kOverJar{-0.57f, 2.57f, 0};

    eng::Ref<TouchSpriteRenderer> touch;
    std::vector<eng::Ref<DragDropActiveDrop>> honeys;
    eng::Ref<DropItemCount> count;
    eng::Ref<eng::Transform> trfCenter;
    eng::AudioClipPtr clip;
    eng::Vector3 posBegin{0, 0, 0};
    eng::EventList ClickEvent;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void Scoop(DragDropActiveDrop* honey);
};

class Level8_Pitton_Phase3 : public IDragDropItem {
public:
    static constexpr float kReachX = 3.33f, kReachY = 2;
    static constexpr eng::Vector3 kPour{0, 6.67f, 0};
    static constexpr float kPlungerOut = -0.471f, kPlungerIn = -2.19f;

    std::vector<eng::Ref<eng::Transform>> trfBeeHoneys;
    eng::SpritePtr sprBeeHoneys;
    eng::Ref<eng::Transform> trfPitton;
    eng::Ref<eng::SpriteRenderer> trfPittonIn;
    std::vector<eng::SpritePtr> sprInPiton;
    eng::Ref<eng::Transform> trfHoney;
    eng::Ref<eng::SpriteRenderer> renderHoneys, renderHoney2s;
    std::vector<eng::SpritePtr> sprHoneys, sprHoney2s;
    eng::Ref<eng::Animator> anim;
    eng::AudioClipPtr clipSucking, clipPourking;

protected:
    void Start() override;
    void OnUp() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

private:
    void Fill();
    void Pour();
    void Back();
};
