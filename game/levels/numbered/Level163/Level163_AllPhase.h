#pragma once
// The pet spa, one chain of fourteen steps over three phase containers.
// Each step's tool calls the operation that brings in what the next step
// needs, so the steps happen strictly one after the other:
//
//   1 the things on the pet dragged away       EndPhase1 (hint; 1 s later phase 2)
//   2 shower gel        ShowMassage             8 second clay mask   ShowCucumber2
//   3 massage           ShowShower              9 slices taken off   ShowShower2
//   4 shower            ShowTowel              10 second shower      ShowPhase3 (hint; 1 s later phase 3)
//   5 towel             ShowCucumbers          11 the dry machine    TouchDryMachine (hint once dried)
//   6 cucumber slices   ShowClayMask1          12 ear drops          ShowCotton
//   7 first clay mask   ShowClayMask2          13 cotton swab        ShowScissors (hint)
//                                              14 scissors           Win: one pass of "Win", then the report
//
// Every slide here moves a world x in 1 s. The lists of steps 1 and 9 end
// only at the removal that empties them, so a second release of an item
// already taken off moves nothing on; the dry machine works once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelInstance.h"
#include "game/core/SpineAnim.h"
#include "game/toolkit/TouchList.h"

class Level163_AllPhase : public LevelInstance<Level163_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3;
    TouchList::Touches touchPhase1s;
    eng::Ref<eng::Transform> trfDir;  // hidden when the shower comes in
    eng::Ref<eng::Transform> trfMassage, trfShower, trfTowel;
    eng::Ref<eng::Transform> trfCucumber;                 // the slices
    std::vector<eng::Ref<eng::Transform>> trfCucumbers;   // places still free
    eng::Ref<eng::Transform> trfClayMask1, trfClayMaskBox, trfClayMask2;
    eng::Ref<eng::Transform> trfShower2;
    TouchList::Touches touchCucumbers;  // the placed slices, taken off at step 9
    eng::Ref<eng::SpriteRenderer> renderBtnGreen, renderBtnRed;
    eng::Ref<SpineAnim> anim;
    std::vector<eng::SpritePtr> sprBtnGreen, sprBtnRed;  // two looks each
    eng::Ref<eng::Transform> trfMachine;
    eng::Ref<eng::Transform> trfFurs;
    eng::Ref<eng::Transform> trfEar1, trfEar2;
    eng::Ref<eng::Transform> trfCotton, trfScissors;
    eng::AudioClipPtr clip;  // the win sound

    static constexpr float kSlice = 0.56f;
    static constexpr float kDrySpeed = 0.3f;

    void EndPhase1(TouchSpriteRenderer* touch);
    void ShowMassage();
    void ShowShower();
    void ShowTowel();
    void ShowCucumbers();
    bool CheckCucumbers(eng::Vector3 pos);
    void ShowClayMask2();
    void ShowCucumber2();
    void ShowShower2(TouchSpriteRenderer* touch);
    void ShowPhase3();
    // Wired to the dry machine's press.
    void TouchDryMachine();
    void ShowCotton();
    void ShowScissors();
    void Win();

    bool Dried() const { return dryStarted_; }

private:
    void ShowClayMask1();
    void ShowEarDrop();
    // Phase `out` leaves (hidden on arrival), `in` comes, 1 s after the hint.
    void NextPhase(eng::Ref<eng::Transform> out, eng::Ref<eng::Transform> in);
    void Buttons(int green, int red);
    bool dryStarted_ = false;
};
