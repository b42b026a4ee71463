#pragma once
// A scrubbing tool: while held (and its requirements are met) it opens its
// scratch card's gate; it is done when the card's meter has reported at
// least progressClean by a release.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng
namespace RubsheetAsset {
class EraseProgress;
class Rubsheet;
}  // namespace RubsheetAsset
class TouchSpriteRenderer;

class DragDropScratch : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::GameObject> trfBegin;  // shown while resting
    eng::Ref<eng::GameObject> trfDrag;   // shown while held
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::GameObject> trfScrath;  // hidden when clean
    float progressClean = 0.95f;
    eng::Ref<eng::GameObject> trfEffect;  // shown when clean
    std::vector<eng::Ref<TouchSpriteRenderer>> touchRequirment;  // all off first
    float progress = 0;
    eng::Vector2 posBegin;
    eng::AudioClipPtr clip;
    eng::Ref<eng::AudioSource> source;
    eng::EventList EventClean;

    TouchSpriteRenderer* GetTouch() const { return touch.get(); }

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override;
    void OnDestroy() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void OnProgress(float value) { progress = value; }
    bool RequirementOpen() const;
    eng::EventToken progressToken_{};
    bool subscribed_ = false;
};
