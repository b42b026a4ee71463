// The small level pieces in play: the managed loop following the sound
// setting, the fade-out of a sprite and the cleared flag.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConfig.h"
#include "game/toolkit/CollectLevel.h"
#include "game/toolkit/GamePlaySoundLoop.h"

namespace toolkit_test {
namespace {

// VolumeSound is static and outlives a test, so it is switched on both before and after; otherwise
// a test ending with sound off would leak into the next.
class SmallPieces : public ToolkitFixture {
protected:
    SmallPieces() { GameConfig::Data.VolumeSound = true; }
    ~SmallPieces() override { GameConfig::Data.VolumeSound = true; }

    eng::AudioSource* Radio() const { return Object("Radio")->GetComponent<eng::AudioSource>(); }
    static int PlaysOf(const std::string& clip) {
        int n = 0;
        // Counts over the whole log, so a test must compare with an earlier count, not expect an
        // absolute number.
        for (const auto& r : eng::NullAudioBackend::Installed()->records())
            if (r.kind == eng::AudioRecord::Kind::Play && r.clip == clip) ++n;
        return n;
    }
    float Alpha(std::string_view name) const {
        return Object(name)->GetComponent<eng::SpriteRenderer>()->material()->color().a;
    }
};

TEST_F(SmallPieces, TheLoopFollowsTheSoundSettingOnlyOnceTheLevelManagesIt) {
    StartLevel(kPiecesScene);
    ASSERT_TRUE(Radio()->isPlaying());
    // The loop is already playing here, so this is the baseline for the final check.
    const int plays = PlaysOf("radio-loop");
    Tap("SoundSwitch");
    ASSERT_FALSE(GameConfig::Data.VolumeSound);
    EXPECT_FLOAT_EQ(Radio()->volume, 0.5f) << "not managed yet";
    Tap("SoundSwitch");
    EXPECT_FLOAT_EQ(Radio()->volume, 0.5f);

    Tap("Radio");  // starts the management with sound on
    EXPECT_FLOAT_EQ(Radio()->volume, 1);
    Tap("SoundSwitch");
    EXPECT_FLOAT_EQ(Radio()->volume, 0) << "silent at once";
    Tap("SoundSwitch");
    EXPECT_FLOAT_EQ(Radio()->volume, 1);
    EXPECT_TRUE(Radio()->isPlaying());
    EXPECT_EQ(PlaysOf("radio-loop"), plays) << "brought back without a restart";
}

TEST_F(SmallPieces, ADisabledLoopIgnoresTheSettingUntilTheNextChangeAfterItIsEnabled) {
    StartLevel(kPiecesScene);
    Tap("Radio");
    auto* loop = Object("Radio")->GetComponent<GamePlaySoundLoop>();
    loop->SetEnabled(false);
    Tap("SoundSwitch");
    EXPECT_FLOAT_EQ(Radio()->volume, 1) << "not listening while disabled";
    loop->SetEnabled(true);
    EXPECT_FLOAT_EQ(Radio()->volume, 1) << "not corrected on enabling";
    // The tap made while disabled left the setting off, so these two turn it on and off again, and
    // the listening loop ends at 0.
    Tap("SoundSwitch");
    Tap("SoundSwitch");
    EXPECT_FLOAT_EQ(Radio()->volume, 0);
}

TEST_F(SmallPieces, ASpriteFadesOutInTwoSecondsFromAnyAlphaThenHides) {
    StartLevel(kPiecesScene);
    Seconds(1);  // half way, eased out: a quarter of the start left
    // With a quadratic ease-out, (1 - 0.5)^2 = 0.25 of the start is left half way: 0.25 for
    // "Mist", and 0.5 * 0.25 = 0.125 for "Haze".
    EXPECT_NEAR(Alpha("Mist"), 0.25f, 0.03f);
    EXPECT_NEAR(Alpha("Haze"), 0.125f, 0.02f);
    // Now 1.9 s in, just short of the end; the next 0.2 s reaches 2.1 s and passes it.
    Seconds(0.9f);
    EXPECT_TRUE(Visible("Mist"));
    EXPECT_TRUE(Visible("Haze")) << "half alpha still takes 2 s";
    Seconds(0.2f);
    EXPECT_FALSE(Visible("Mist"));
    EXPECT_FALSE(Visible("Haze"));
}

TEST_F(SmallPieces, TheCollectFlagIsClearedOnTheFirstFrame) {
    StartLevel(kPiecesScene);
    // The scene sets the flag to true, so reading false shows it was cleared and not just left at
    // a default.
    EXPECT_FALSE(Object("Collect")->GetComponent<CollectLevel>()->IsCollect);
}

}  // namespace
}  // namespace toolkit_test
