#pragma once
// The drop-in packing level's controller: 1.5 s after the start the items
// fall into the scene from above and become touchable as they land; when
// the last one is packed the box lid slides over and closes, and the level
// reports its one task.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "engine/core/Transform.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level107New_AllPhase : public ItemGame {
public:
    std::vector<eng::Ref<TouchSpriteRenderer>> touchCheckes;  // items still to pack
    eng::Ref<eng::Transform> trfBoxCover;                     // the lid
    eng::AudioClipPtr clipThrow2;                             // the lid slides
    eng::AudioClipPtr clipWood;                               // the lid shuts

    static inline eng::Ref<Level107New_AllPhase> Instance;

    static constexpr float kIntroDelay = 1.5f;
    static constexpr float kDropHeight = 14;
    static constexpr float kLidDownY = 1.23f;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

    // An item was packed: it leaves the list; the last one closes the box.
    void CheckEnd(TouchSpriteRenderer* touch);
    void Outro();

private:
    void Intro();
    static inline const int teardown_ = eng::AtTeardown([] { Instance.Reset(); });
};
