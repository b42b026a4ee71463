#pragma once
// The conveyor restaurant, the level's one task: three order cards, the
// plates on the belt, the pool of dishes and the customer. A dish dropped
// at the mouth is accepted when the customer is free and a card asks for
// it: the card slides away, draws a new dish (never one of the other two
// cards' or its own last) and comes back, and the customer eats or sucks
// it; each dish consumed counts, and the level is won at CountEat. A dish
// refused makes the customer angry (only the effect while busy).
//
// The customer is busy from the moment a dish is accepted until it is
// consumed, so a dish released in the short lead-in before the first bite
// is refused too. A plate that wraps is given a new dish: the first draw is
// an ordered dish whenever the belt shows none, and the draws give up after
// kMaxDraws, leaving the plate empty until its next wrap.
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/LevelInstance.h"
#include "game/levels/special/SPCLV9/SPCLV9_Types.h"

class SpineAnim;
class SPCLV9_Plate;

class SPCLV9_AllPhase : public LevelInstance<SPCLV9_AllPhase> {
public:
    using Callback = std::function<void()>;

    eng::Ref<eng::Canvas> canvas;
    std::vector<SPCLV9_OrderResource> resources;  // the three cards
    std::vector<eng::Ref<SPCLV9_Plate>> plates;
    std::vector<SPCLV9_ListFood> foods;  // the pool
    eng::Ref<SpineAnim> anim;
    eng::Ref<eng::Text> txtCountEat;
    int CountEat = 3;
    int CurrentEat = 0;
    std::vector<eng::AudioClipPtr> clipChew;
    eng::AudioClipPtr clipEat;
    eng::Ref<eng::AudioSource> sourceSuck;
    eng::Ref<eng::ParticleSystem> effectLove, effectAngry;

    static constexpr int kMaxDraws = 24;
    static constexpr float kCardMove = 0.5f;
    static constexpr float kSuckTime = 1.0f;

    bool Eating() const { return eating_; }
    // Busy: a dish accepted and not yet consumed.
    bool Busy() const { return eating_ || accepted_; }

    void Start() override;

    bool CheckEating(SPCLV9_OrderType type);
    void OnEating(Callback eventEat, Callback eventChew);
    void OnEating2(Callback eventEat, Callback eventChew);
    void OnEatingDone(Callback eventDone);
    void OnSuck(Callback eventDone);
    void OnEatDone();
    void OnAngry();
    void OnEmoHappy() { Restart(effectLove.get()); }
    void OnEmoAngry() { Restart(effectAngry.get()); }
    void SetPlate(int Index);
    bool CheckPlate(int Index, SPCLV9_OrderType type);

private:
    void ShowCount();
    void Bite(Callback eventEat, Callback eventChew);
    void Happy(Callback then);
    void Idle();
    // Plays the animation (looping) and calls `then` after one play of it,
    // or at once when it cannot play.
    void PlayThen(const std::string& name, Callback then);
    bool OrderedOnBelt() const;
    SPCLV9_OrderType Draw() const;
    static void Restart(eng::ParticleSystem* effect);
    bool eating_ = false;
    bool accepted_ = false;
};
