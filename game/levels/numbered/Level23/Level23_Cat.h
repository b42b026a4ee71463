#pragma once
// A hungry cat, dressed from skin ids. While hungry it bangs its empty bowl
// every 3 to 10 s (a bang that falls due while it is busy is skipped and
// the wait drawn again) and looks sad when pressed; pressed while fed it
// smiles. Presses count only while it plays its idle, and are taken on its
// own collider, with no hold or popup test. Fed (OnFish, bound in the
// scene), its first skin id gives way to the full bowl, it takes its fed
// idle and the win check runs; every feeding replaces one more id.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "game/core/SpineAnim.h"

class Level23_IsWin;

class Level23_Cat : public eng::Component, public eng::IPointerHandler {
public:
    std::vector<std::string> skins;
    std::string animIdle, animIdle2, animHit_Bowl, animSad, animSmile, animWin;
    std::string skinBowl;
    eng::Ref<Level23_IsWin> win;
    eng::Ref<SpineAnim> anim;
    eng::AudioClipPtr clipSad, clipSmile;
    bool IsCollect = false;
    float timeHitBowl = 5;

    static constexpr float kBangMin = 3, kBangMax = 10;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;

    void OnFish();
    void OnWin();

private:
    void Dress();
    bool Playing(const std::string& name) const { return anim && anim->currentAnimation == name; }
    // Plays `name` once through, then `then` (both looping, at speed 1).
    void PlayThen(const std::string& name, const std::string& then);
};
