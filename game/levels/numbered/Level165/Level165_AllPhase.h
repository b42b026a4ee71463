#pragma once
// Street-food cooking in three screens. The controller holds every animated
// object of the level and offers one operation per step; the scene calls
// most of them, from the drop items' EventDone lists, the cooking button
// and the ends of the step animations. Screen 1: rice cakes, noodles,
// onion, chilli sauce and powder into the pot, the cooking button, then the
// chopsticks carry the cooked rice cakes and the noodles into the bowl.
// Screen 2: the sauce bowl's seven things, the dimsum dipped, then laid in
// the bowl. Screen 3: the pieces onto their spots on the dish, then into
// the box; the last one wins. The hint moves on at the end of screens 1
// and 2.
//
// The cooking button cooks once (a second press, or a scene that calls it
// twice, changes nothing).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelInstance.h"

class TouchSpriteRenderer;

class Level165_AllPhase : public LevelInstance<Level165_AllPhase> {
public:
    using T = eng::Ref<eng::Transform>;
    T trfPhase1, trfPhase2, trfPhase3;
    T trfTokPhase1, trfTokEndPhase1;
    T trfNoodlePhase1, trfNoodle2Phase1, trfNoodle3Phase1, trfNoodle2TopPhase1;
    T trfOnionPhase1, trfOnionEndPhase1;
    T trfChillisauce1Phase1, trfChillisauce2Phase1, trfChillisauce3Phase1, trfChillisauce4Phase1,
        trfAnimChillisaucePhase1;
    T trfPowder1Phase1, trfPowder2Phase1, trfPowder3Phase1, trfPowder4Phase1;
    T trfSmokePhase1, trfPot1Phase1, trfPot2Phase1;
    eng::Ref<eng::SpriteRenderer> renderInPot1Phase1, renderInPot2Phase1;
    eng::Ref<eng::SpriteRenderer> renderOnionInPotPhase1;
    std::vector<eng::Ref<eng::SpriteRenderer>> renderTokInPotPhase1;
    T trfBowl1Phase1, trfBowl2Phase1, trfPhase1_2;
    T trfPadPhase2, trfGarlicPhase2, trfGarlicAnimPhase2, trfGingerPhase2, trfGingerAnimPhase2, trfSaucePhase2,
        trfSauce2Phase2, trfSauceAnimPhase2, trfChilliPhase2, trfChilliAnimPhase2, trfSesamePhase2,
        trfSesameAnimPhase2, trfSpoonPhase2, trfSpoonAnimPhase2;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchDimsumPhase2;
    T trfDishPhase2, trfPhase2_2;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchDimsumInBowlPhase2;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchPhase3;
    T trfDishPhase3, trfPhase3_2, trfBoxPhase3, trfBox2Phase3;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchEnd;

    static constexpr float kOut = 14.5f;

    void ActionTokPhase1();
    void ActionNoodlePhase1();
    void ActionOnionPhase1();
    void ActionChillisaucePhase1();
    void ActionEndAnimChillisaucePhase1();
    void ActionPowderPhase1();
    void ActionButtonPhase1();
    void EndPhase1();
    void ActionPhase2Pad();
    void ActionPhase2Garlic();
    void ActionPhase2Ginger();
    void EndAnimPhase2Ginger();
    void ActionPhase2Sauce();
    void EndAnimPhase2Sauce();
    void ActionPhase2Chilli();
    void ActionPhase2Sesame();
    void ActionPhase2Spoon();
    void ActionPhase2Dimsum(TouchSpriteRenderer* touch);
    void EndPhase2(TouchSpriteRenderer* touch);
    void EndTouchPhase3(TouchSpriteRenderer* touch);
    void CheckEnd(TouchSpriteRenderer* touch);

    bool Cooked() const { return cooked_; }

private:
    // The common shape of the phase-2 pours: to `at` in 0.2 s, then hidden
    // and its animation shown.
    void PourAfterMove(const T& item, eng::Vector3 at, const T& animation);
    // Tilted to `angle` on the way; hidden and its animation shown when the
    // turn ends.
    void PourAfterTurn(const T& item, eng::Vector3 at, float angle, const T& animation);
    bool cooked_ = false;
};
