// The skeleton JSON: any text parses or is refused without a crash; every
// animation of a skeleton that parsed plays, looping and not, through long
// and short steps without a crash or an endless update.
#include <cmath>
#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonData.h"
#include "fuzz/FuzzTarget.h"

void fuzz::Run(std::string_view input) {
    auto data = eng::SkeletonData::Parse(input, "fuzz");
    if (!data) return;
    for (const auto& clip : data->animations) {
        fuzz::Check(std::isfinite(clip.duration) && clip.duration >= 0, "a clip of a duration that cannot play", clip.name);
        for (bool loop : {false, true}) {
            eng::AnimationState state(data);
            state.SetAnimation(0, clip.name, loop);
            for (float dt : {0.0f, 0.016f, 1.0f, 1e6f, 1e30f}) state.Update(dt);
        }
    }
}
