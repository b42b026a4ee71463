#pragma once
// The ear-care level's controller: the intro, the screens and the tool
// boxes that come and go, and the patient's reaction bubble. The chain of
// tools carries itself (each finished tool brings the next one in); the
// level's one task is reported when the second jewel box has left.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/LevelInstance.h"

class Level119_AllPhase : public LevelInstance<Level119_AllPhase> {
public:
    eng::Ref<eng::Animator> animIntro;  // disabled until the intro starts
    eng::Ref<eng::Transform> trfIntro;
    eng::Ref<eng::Transform> trfPhase1;
    eng::Ref<eng::Transform> trfBoxJewel;
    eng::Ref<eng::Transform> trfMu;  // the pus
    eng::Ref<eng::Transform> trfParper, trfTam, trfBinhxit, trfBong, trfTamBong, trfNhip, trfKhuTrung, trfParper2,
        trfXitKhoang, trfTinhdau, trfMassage;
    eng::Ref<eng::Transform> trfTamSach, trfTamSach2;
    eng::Ref<eng::Transform> trfBoxJewel2;
    eng::Ref<eng::Transform> trfKhuyen;  // the jewellery in the second box
    eng::Ref<eng::Transform> trfClean;
    eng::Ref<eng::Transform> trfEmo;  // the reaction bubble
    std::vector<eng::Ref<eng::Transform>> iconEmos;  // 2 and up are happy

    static constexpr float kIntroDelay = 1.5f;
    static constexpr float kSlideOutX = 14.5f;
    static constexpr float kEmoTurn = 0.2f;
    static constexpr float kEmoStay = 0.5f;
    static constexpr float kEmoTilt = 45;
    static constexpr int kDoneJingle = 8;

    // Moves to local x 14.5 (out) or 0 (in) in 1 s.
    static eng::TweenHandle SlideOut(const eng::Ref<eng::Transform>& t);
    static eng::TweenHandle SlideIn(const eng::Ref<eng::Transform>& t);
    // The bubble of the current level, when there is one.
    static void Emo(int index);
    static void EmoHappy();

    void Start() override;

    void ShowPhase1();
    void HideBoxJewel(eng::Transform* trfJewel);
    void ShowMu();
    void HideMu();
    // Ignored while the bubble shows: one showing lasts 0.9 s.
    void ShowEmo(int indexEmo);
    void ShowEmoHappy();
    void ShowTam() { SlideIn(trfTam); }
    void ShowTamSach();
    void ShowBinhXit();
    void ShowBong() { SlideIn(trfBong); }
    void ShowTamBong() { SlideIn(trfTamBong); }
    void ShowNhip() { SlideIn(trfNhip); }
    void ShowKhuTrung() { SlideIn(trfKhuTrung); }
    void ShowParper2();
    void ShowXitKhoang() { SlideIn(trfXitKhoang); }
    void ShowTinhdau() { SlideIn(trfTinhdau); }
    void ShowMassage();
    void ShowKhuyen();
    void EndGame();

private:
    void Intro();
};
