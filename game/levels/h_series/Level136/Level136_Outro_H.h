#pragma once
// The tracker of the picture: once every piece has reported, the finished
// picture fades in over 1 s (its sound when the fade ends), 1.2 s after the
// last landing a shine sweeps across it ("_ShineLocation" from 0 to 1 in
// 1.5 s, easing out; the effect shows when it ends), and 2.7 s after the
// last landing the tracker reports itself. The effect and the picture's
// alpha start as the scene sets them.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"

class Level136_Outro_H : public ItemGame {
public:
    static constexpr float kFadeSeconds = 1;
    static constexpr float kSweepAfter = 1.2f;
    static constexpr float kDoneAfter = 2.7f;
    static constexpr float kSweepSeconds = 1.5f;
    static constexpr const char* kShine = "_ShineLocation";

    std::vector<eng::Ref<ItemGame>> itemGames;
    eng::Ref<eng::SpriteRenderer> lastPicture;
    eng::MaterialPtr mat;
    eng::AudioClipPtr clipDone;  // may be empty
    eng::Ref<eng::GameObject> vfx;

    static void RegisterMethods(eng::MethodTable& m);

    void SetDoneStep(ItemGame* item);

private:
    void Outro();
    void DoneLevel();
};
