#pragma once
// Plays a sprite frame by frame each time its object is switched on:
// cycling, or once (isNLoop) and then switching objects and itself off. An
// empty frame list plays nothing (a one-shot run then finishes at once).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class FrameByFrame_Vek : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> spr;
    std::vector<eng::SpritePtr> typeLiqid_Vek;  // the frames
    bool isNLoop = false;                      // once, instead of cycling
    std::vector<eng::Ref<eng::GameObject>> objShow;
    std::vector<eng::Ref<eng::GameObject>> objHide;
    float timeAnim = 0.35f;

    void OnEnable() override;
    void OnDisable() override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    eng::Routine Play();
    void Show(int index);
    eng::RoutineHandle routine_;
};
