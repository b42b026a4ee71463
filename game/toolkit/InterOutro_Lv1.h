#pragma once
// The first level's outro task: its background slides in; once every item
// of touchOutro has been put into the box, the lid slides over and shuts,
// then the whole level slides away to the left and the task reports.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/toolkit/IntroOutro.h"

class TouchSpriteRenderer;

class InterOutro_Lv1 : public IntroOutro {
public:
    eng::Ref<eng::Transform> trfBG;      // slid in at the start
    eng::Ref<eng::Transform> trfNapHop;  // the box lid
    eng::AudioClipPtr clipThrow, clipThrow2, clipWood;
    eng::Ref<eng::Transform> trfEffect;  // optional, shown when the lid shuts
    std::vector<eng::Ref<TouchSpriteRenderer>> touchOutro;  // items still to put away

    static constexpr int kDoneJingle = 8;  // the sound slot played with the effect
    static constexpr float kLevelOutX = -14.5f;

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    // One item of touchOutro has been put away (bound to the items' event lists).
    void CheckOutro(TouchSpriteRenderer* touch);

private:
    void CloseBox();
    bool closing_ = false;
};
