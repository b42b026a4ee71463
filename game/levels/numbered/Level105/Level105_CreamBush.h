#pragma once
// The cream brush: paints the cream over the dry patch of the hand. The
// surface starts wiped away; released with it painted over (at most 5 %
// bare) the dry patch goes, the foam soaks in over 2 s, the clean hand
// shows with the finishing cue, and a second later the outro runs.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/numbered/Level105/Level105_ScratchTool.h"

class Level105_CreamBush : public Level105_ScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> renderFoam;
    eng::Ref<eng::GameObject> trfClean;
    eng::Ref<eng::GameObject> trfDirty;
    eng::Ref<eng::AudioSource> source;  // the rub sound, looping

    static constexpr eng::Vector3 kSurfacePlace{1.62f, -3.46f, 0};  // local, of the surface's parent
    static constexpr eng::Vector3 kRest{0, 0, -0.01f};             // local
    static constexpr float kSoakSeconds = 2.0f;

    Level105_CreamBush() { progress = 1; }

protected:
    void Arm() override;
    void OnDown() override;
    void OnUp() override;
};
