// The hint step level's shared rules on small scenes: the step state (a step
// entered again is announced again, a stopped level takes nothing but Stop),
// the wrong-step reaction of a tool that shares its object with the tool of
// another step, the delayed step setter and the level's sound player.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "game/core/EmojiControl.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelCtrl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/hint_step/HintStep_Music.h"
#include "game/levels/numbered/hint_step/HintStep_State.h"

namespace {

using HintStep::StateHint;
using levels_test::LevelPlay;

// A tool of one step, as every step component of the level reports it.
class StepTool : public eng::Component, public HintStep::IRequiredHint {
public:
    StateHint requiredHint = StateHint::Hint1;
    StateHint RequiredHint() const override { return requiredHint; }
};

constexpr const char* kSteps = "Level1911";        // with the level's bridge
constexpr const char* kStepsAlone = "Level1912";   // without one

void Build(bool withBridge) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    FaceAt({0, 5});
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    // The only difference between the two scenes. The sound test needs both, since the player asks
    // the sound setting only where the level has its bridge.
    if (withBridge) Make("LevelCtrl", level).Add<LevelCtrl>()->cam = cam;
    Make("StateManager", level).Add<HintStep::StateManager>();
    auto sound = Make("MusicManager", level);
    auto* music = sound.Add<HintStep::MusicManager>();
    auto* source = sound.Add<eng::AudioSource>();
    // Nothing is to sound as the scene loads, so that the plays counted are the requested ones.
    source->playOnAwake = false;
    music->audioSource_Sound = source;
    auto clips = std::make_shared<HintStep::SO_AudioSettings>();
    clips->audioClip_GiuDoVat = eng::AudioClips::Get("pick_object");
    clips->audioClip_LauChui = eng::AudioClips::Get("nail_file");
    clips->audioClip_PhunKem = eng::AudioClips::Get("wind_blow");
    music->audioSettings = clips;
    auto brush = Make("Brush", level).At(0, 0);
    // Two tools on one object, for Hint3 and Hint5: the case in which a tool used at the wrong
    // step must look at its neighbour before it is angry.
    brush.Add<StepTool>()->requiredHint = StateHint::Hint3;
    brush.Add<StepTool>()->requiredHint = StateHint::Hint5;
    Make("Done", level).Add<HintStep::OnDoneHint>()->nextHint = StateHint::Hint6;
}

class HintStepRules : public LevelPlay {
protected:
    static void SetUpTestSuite() {
        SceneRegistry::Register(kSteps, SceneKind::TestFixture, [](eng::Scene&) { Build(true); });
        SceneRegistry::Register(kStepsAlone, SceneKind::TestFixture, [](eng::Scene&) { Build(false); });
    }
    void SetUp() override { StartLevel(kSteps); }
    static HintStep::StateManager* State() { return HintStep::StateManager::Instance(); }
    static HintStep::MusicManager* Music() { return HintStep::MusicManager::Instance(); }
    EmojiControl* face() const { return EmojiControl::Instance.get(); }
    // Waits out the face's guard time with 0.1 s to spare, so a reaction seen afterwards is a new
    // one and not left from before.
    void CalmFace() { rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f); }
    StepTool* Tool(StateHint step) const {
        for (StepTool* t : Object("Brush")->GetComponents<StepTool>())
            if (t->requiredHint == step) return t;
        return nullptr;
    }
    static int Plays(const char* clip) { return eng::NullAudioBackend::Installed()->CountPlays(clip); }
};

TEST_F(HintStepRules, AStepEnteredAgainIsAnnouncedAgainAndAStoppedLevelTakesOnlyStop) {
    int notices = 0;
    // The count goes to 1 and 2 for Hint4 set twice, to 3 for Stop, stays there for the refused
    // Hint5 and goes to 4 for Stop again.
    State()->OnNextHint.Subscribe([&] { ++notices; });
    State()->SetHint(StateHint::Hint4);
    EXPECT_EQ(State()->CurrentHint(), StateHint::Hint4);
    EXPECT_TRUE(face()->IsLove);
    CalmFace();
    State()->SetHint(StateHint::Hint4);
    EXPECT_EQ(notices, 2);
    EXPECT_TRUE(face()->IsLove) << "praised again";

    State()->SetHint(StateHint::Stop);
    ASSERT_TRUE(State()->IsStopped());
    State()->SetHint(StateHint::Hint5);
    EXPECT_EQ(State()->CurrentHint(), StateHint::Stop);
    EXPECT_EQ(notices, 3) << "a refused step is not announced";
    State()->SetHint(StateHint::Stop);
    EXPECT_EQ(notices, 4);
}

TEST_F(HintStepRules, AToolIsAngryOnlyWhenNoOtherComponentOnItsObjectServesTheStep) {
    StepTool* wipe = Tool(StateHint::Hint3);
    ASSERT_NE(wipe, nullptr);
    struct Case {
        const char* what;
        StateHint step;
        bool callerOn;
        bool angry;
    };
    // The caller is the Hint3 tool throughout. At Hint5 its companion serves the step and it keeps
    // quiet; at Hint7 neither does and it is angry. The last row is the same wrong step, so only
    // being switched off keeps it from reacting.
    const Case cases[] = {
        {"the brush's other component serves the step", StateHint::Hint5, true, false},
        {"no component serves the step", StateHint::Hint7, true, true},
        {"a switched-off tool", StateHint::Hint7, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalmFace();
        ASSERT_FALSE(face()->IsAngry);
        // Written straight into the field, since SetHint would make the face show love and disturb
        // the reading.
        State()->currentHint = c.step;
        wipe->SetEnabled(c.callerOn);
        HintStep::HintHelper::TryCallOnAngry(*wipe);
        EXPECT_EQ(face()->IsAngry, c.angry);
        wipe->SetEnabled(true);
    }
    // A switched-off companion serves nothing.
    CalmFace();
    State()->currentHint = StateHint::Hint5;
    Tool(StateHint::Hint5)->SetEnabled(false);
    EXPECT_FALSE(HintStep::HintHelper::HasOtherComponentHandlingCurrentHint(*wipe));
}

TEST_F(HintStepRules, TheDelayedStepComesAfterItsPauseOncePerCall) {
    auto* done = Object("Done")->GetComponent<HintStep::OnDoneHint>();
    int raised = 0, notices = 0;
    done->onMouseUpEvent.Subscribe([&] { ++raised; });
    State()->OnNextHint.Subscribe([&] { ++notices; });
    eng::Log::StartCapture();
    done->OnComplete();
    EXPECT_EQ(raised, 1) << "its event list runs at once";
    // The calls come at 0 and 0.3 s. The step is still Hint1 at 0.5 s and Hint6 at 0.6 s, and by
    // 0.95 s the second call's pause is over too. A second call that restarted the first one's
    // wait would give neither Hint6 at 0.6 s nor two notices.
    rt.StepSeconds(0.3f);
    done->OnComplete();
    rt.StepSeconds(0.2f);
    EXPECT_EQ(State()->CurrentHint(), StateHint::Hint1) << "0.5 s after the first call";
    rt.StepSeconds(0.1f);
    EXPECT_EQ(State()->CurrentHint(), StateHint::Hint6);
    EXPECT_TRUE(eng::Log::Contains("On Complete Hint: Hint6"));
    rt.StepSeconds(0.35f);
    eng::Log::StopCapture();
    EXPECT_EQ(notices, 2) << "two calls set the step twice";
}

TEST_F(HintStepRules, RepeatedSoundsKeepTheirGapAndOffMeansSilent) {
    struct Case {
        const char* what;
        HintStep::TypeMusic second;
        float gap;
        int secondPlays;  // plays of the second request
    };
    using T = HintStep::TypeMusic;
    // The last row shows that the interval is shared between the two sounds: a spray is held back
    // by a wipe just before it.
    const Case cases[] = {
        {"half a second apart", T::LAU_CHUI, 0.5f, 0},
        {"exactly the interval apart", T::LAU_CHUI, 0.75f, 1},
        {"a spray 0.3 s after a wipe", T::PHUN_KEM, 0.3f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Longer than the 0.75 s interval, so the sound of the row before cannot hold back this
        // row's first one.
        rt.StepSeconds(1.0f);
        const int wipes = Plays("nail_file"), sprays = Plays("wind_blow");
        Music()->PlayAudioContinuous(T::LAU_CHUI);
        ASSERT_EQ(Plays("nail_file"), wipes + 1);
        rt.StepSeconds(c.gap);
        Music()->PlayAudioContinuous(c.second);
        // When the second request is a wipe too, the first wipe is taken off: with 4 plays before
        // the row and 6 after it, 6 - 4 - 1 = 1. A spray is counted under its own clip, so only
        // its earlier plays come off.
        const int second = c.second == T::LAU_CHUI ? Plays("nail_file") - wipes - 1 : Plays("wind_blow") - sprays;
        EXPECT_EQ(second, c.secondPlays);
    }

    // The sound setting off: silent and muted from the first frame.
    GameConfig::Data.VolumeSound = false;
    StartLevel(kSteps);
    EXPECT_TRUE(Music()->audioSource_Sound->mute);
    const int picks = Plays("pick_object");
    Music()->PlayAudio(T::GIU_DO_VAT);
    EXPECT_EQ(Plays("pick_object"), picks);
    // Without the level's bridge the setting is not asked.
    StartLevel(kStepsAlone);
    // The setting is still off here, so only the absent bridge can explain a source that is not
    // muted.
    EXPECT_FALSE(Music()->audioSource_Sound->mute);
    Music()->PlayAudio(T::GIU_DO_VAT);
    EXPECT_EQ(Plays("pick_object"), picks + 1);
    // The setting is global and would silence later tests. The checks since it was changed are all
    // EXPECTs, which do not end the test early, so this line is reached even when one fails.
    GameConfig::Data.VolumeSound = true;
}

}  // namespace
