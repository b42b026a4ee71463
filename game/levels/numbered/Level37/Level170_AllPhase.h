#pragma once
// The pair quiz: sixteen pictures on the first page, their partners on the
// second. A first-page card is spent as soon as it is pressed and sends the
// player to the second page; the right partner merges the two pictures into
// one (0.5 s wait, 0.5 s merge, 2.5 s shown) and brings the first page
// back, a wrong one only flashes the cross. While a choice is open the
// first page's cards take no press. The sixteenth merge reports the
// quiz done. Nothing is counted against the player.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelInstance.h"

// A first-page picture; a first-page and a second-page value pair up when
// their numbers are equal.
enum class Level170_Type1 : int32_t {
    None, bodybuilder, baseball_bat, nike, orangutan, cactus, crocodile, camel, chimpanzee,
    cappuccino, capybara, frog, goose, jet, banana_1, octopus, balerina
};
enum class Level170_Type2 : int32_t {
    None, orange, log, shark, pineapple, elephant, watermelon, fridge, banana_2,
    ninja, coconut, tire, airplane, crocodile_2, dolphin, blueberry, coffee
};

class Level170_AllPhase : public LevelInstance<Level170_AllPhase> {
public:
    eng::Ref<eng::Transform> popup1, popup2;  // the two pages
    Level170_Type1 Selection1 = Level170_Type1::None;
    eng::Ref<eng::SpriteRenderer> render1, render2, render3;
    std::vector<eng::SpritePtr> listSpr3;  // merged pictures, entry k - 1 for pair k
    eng::Ref<eng::ParticleSystem> effect1, effect2;
    eng::Ref<eng::GameObject> goCong, goX;
    int Count = 0;
    // From a first-page press until its pair is merged and the first page is
    // back: the first page's cards take no press meanwhile, so a second
    // card pressed while the page slides away is not spent unpaired.
    bool Choosing = false;

    static constexpr int kPairs = 16;
    static constexpr float kPageX = 14.5f, kPageTime = 0.2f;
    static constexpr float kRenderX = 2.5f;
    static constexpr float kWait = 0.5f, kMerge = 0.5f, kShow = 2.5f;

    void ShowPopup1();
    void ShowPopup2(eng::SpritePtr spr);
    void ShowAnswer(int Selection2, eng::SpritePtr spr);

private:
    void Merge();
    void AfterMerge();
    void FlashCross();
};
