#pragma once
// The shield level. The pieces stand still for a second; then the whole
// shield shows and its intro clip breaks it, the pieces coming back one
// after another 0.05 s apart; the player drags each piece back onto its own
// place. Once the listed pieces are all placed the whole shield shows
// again, its outro plays a second later, and at the end of that clip the
// shield, the level's last task, reports done.
//
// The intro clip calls Ingame (the pieces' parent shows) and then
// ActiveAnimPie (the break); the outro clip calls PlayClipDone and EndLevel.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/h_series/framework/DragDropOneToOne.h"

class LevelKhienIntro_H : public ItemGame {
public:
    static constexpr float kPieceGap = 0.05f;  // between two pieces coming back

    eng::Ref<eng::GameObject> itemParent;
    eng::Ref<eng::Animator> animator;  // triggers "intro" and "outro"
    eng::AudioClipPtr clipDone, clipBreak;
    std::vector<eng::Ref<ItemGame>> itemGames;  // in the order they come apart
    eng::Ref<eng::GameObject> vfxClean;

    static void RegisterMethods(eng::MethodTable& m);

    void PlayAnimIntro();
    void PlayAnimOutro();
    // Called by the intro and outro clips.
    void ActiveAnimPie();
    void Ingame();
    void PlayClipDone();
    void EndLevel();
    void PlayClipBreak();

private:
    void ActivePerPie(int index, float timeDelay);
};

class InOutController_H : public eng::Component {
public:
    static constexpr float kIntroAfter = 1, kOutroAfter = 1;
    static inline eng::Ref<InOutController_H> Intance;

    eng::Ref<eng::GameObject> itemParent;
    eng::Ref<LevelKhienIntro_H> intro;
    std::vector<eng::Ref<ItemGame>> itemGames;  // still to place; each with an animator

    static void RegisterMethods(eng::MethodTable& m);

    void Start() override;
    void CheckDoneItem(ItemGame* itemGame);

private:
    void OnPlayIntro();
    void ActiveAnimOutro();
    static inline const int teardown_ = eng::AtTeardown([] { Intance.Reset(); });
};

// One piece: the drag template with touch input and the box rule against
// its place (world positions); placed, it moves onto the place's world
// position, reports the level and the controller; off its place only its
// sorting order goes back.
class DraDropOneToOneKhien_H : public OneToOneDrop {
public:
    DraDropOneToOneKhien_H();
};
