// Every clip that a scene of the program names or plays is in the clip
// table, so every sound is heard and every timing driven by a clip's
// length holds. Run over every registered scene, so a scene that arrives
// is checked the moment it is registered.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/RegisterAllScenes.h"
#include "support/InputScript.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

// The scenes the program registers at its start.
void RegisterProgramScenes() {
    RegisterAllScenes();
    RegisterDemoScene();
}

class SceneClips : public test::RuntimeTest {
protected:
    // What a scene uses that the table does not hold: clips of its sources
    // that are not the table's, plays of such clips, and names asked of the
    // table in vain. The scene is loaded, left to run, and then every
    // button is pressed and every collider tapped, so clips played on input
    // are asked for too.
    std::set<std::string> Strays(const std::string& scene) {
        std::set<std::string> strays;
        NullAudioBackend* backend = NullAudioBackend::Installed();
        if (!backend) {
            ADD_FAILURE() << "headless sound is not the recording backend";
            return strays;
        }
        backend->Clear();
        // A fresh table says every missing name again, whatever was asked
        // before this check.
        EXPECT_TRUE(AudioClips::LoadDefault());
        const std::size_t linesBefore = rt.LogLines().size();
        EXPECT_TRUE(rt.LoadScene(scene));
        rt.StepFrames(10);
        for (Button* b : FindObjectsByType<Button>()) b->Press();
        // One tap at a time: a tap may take other objects away (an item
        // used up, a screen that leaves), and those are skipped.
        std::vector<Ref<GameObject>> touchable;
        for (Collider2D* c : FindObjectsByType<Collider2D>()) touchable.emplace_back(*c->gameObject());
        for (const Ref<GameObject>& object : touchable) {
            if (!object || !object->activeInHierarchy()) continue;
            test::InputScript script;
            script.TapObject(*object);
            rt.StepUntil([&] { return script.Done(); }, 60);
        }
        rt.StepFrames(2);

        auto check = [&](const AudioClipPtr& clip) {
            if (clip && (!AudioClips::Has(clip->name()) || AudioClips::Get(clip->name()) != clip)) strays.insert(clip->name());
        };
        // The scene's own sources: objects kept from an earlier scene (the
        // boot's sound channels) hold clips of the table loaded before it.
        if (Scene* active = SceneManager::GetActiveScene())
            for (GameObject* root : active->GetRootGameObjects())
                for (AudioSource* s : root->GetComponentsInChildren<AudioSource>(true)) check(s->clip);
        for (const AudioRecord& r : backend->records())
            if (!r.clip.empty() && !AudioClips::Has(r.clip)) strays.insert(r.clip);
        const auto& lines = rt.LogLines();
        for (std::size_t i = linesBefore; i < lines.size(); ++i)
            if (lines[i].text.find("Audio: no clip named ") == 0) strays.insert(lines[i].text.substr(21));
        return strays;
    }
};

TEST_F(SceneClips, EveryClipARegisteredSceneNamesOrPlaysIsInTheTable) {
    RegisterProgramScenes();
    const std::vector<std::string> scenes = SceneManager::RegisteredSceneNames();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        const std::set<std::string> strays = Strays(scene);
        std::string list;
        for (const std::string& s : strays) list += " " + s;
        EXPECT_TRUE(strays.empty()) << scene << " uses clips the table lacks:" << list;
    }
}

// The check itself: a scene with a source whose clip was made in code, and
// one that asks the table for a name it lacks on a tap.
TEST_F(SceneClips, ASceneUsingAClipOutsideTheTableIsCaught) {
    SceneManager::Register("StrayClips", [](Scene&) {
        auto* source = GameObject::Create("Hum")->AddComponent<AudioSource>();
        source->clip = std::make_shared<AudioClip>("hum_made_in_code", 1.0f);
        source->loop = true;
        auto* button = GameObject::Create("Bell")->AddComponent<Button>();
        button->onClick.AddListener([] { (void)AudioClips::Get("bell_not_in_table"); });
    });
    EXPECT_EQ(Strays("StrayClips"), (std::set<std::string>{"bell_not_in_table", "hum_made_in_code"}));
    // Not one of the program's scenes.
    SceneManager::Unregister("StrayClips");
}

}  // namespace
