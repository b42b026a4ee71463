#include "support/PlayerScripts.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "engine/platform/SceneSeed.h"
#include "support/Screenshot.h"

namespace eng::test::PlayerScripts {

namespace {
std::map<std::string, Script, std::less<>>& Table() {
    static std::map<std::string, Script, std::less<>> table;
    return table;
}
}  // namespace

bool Add(std::string scene, Script script) { return Table().emplace(std::move(scene), std::move(script)).second; }

const Script* Find(std::string_view scene) {
    auto it = Table().find(scene);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> Scenes() {
    std::vector<std::string> out;
    for (const auto& [scene, script] : Table()) out.push_back(scene);
    return out;
}

bool Play(std::string_view scene, TestRuntime& rt, InputScript& input) {
    const Script* script = Find(scene);
    EXPECT_NE(script, nullptr) << "the scene " << scene
                               << " has no player script (add tests/support/players/" << scene << ".cpp)";
    if (!script) return false;
    // With VELTRA_TRACE_DIR set, the script's pointer events are written to
    // <scene>.trace there, each with its time since the scene loaded, for
    // scripts/window_replay.sh to play with a mouse in the desktop window.
    std::ofstream trace;
    if (const char* dir = std::getenv("VELTRA_TRACE_DIR")) {
        trace.open(std::string(dir) + "/" + std::string(scene) + ".trace");
        // The seed the level drew from comes first: the replay starts the
        // program with it.
        if (const std::optional<uint64_t> seed = eng::SceneSeed::Get()) trace << "seed " << *seed << '\n';
        InputScript::SetTrace([&trace, &rt](const char* what, int finger, eng::Vector2 p) {
            trace << rt.SceneSeconds() << ' ' << what << ' ' << finger << ' ' << p.x << ' ' << p.y << '\n';
        });
    }
    (*script)(rt, input);
    if (trace.is_open()) {
        trace << rt.SceneSeconds() << " end\n";
        InputScript::SetTrace(nullptr);
    }
    // The gallery's sheet of won scenes: the window at the moment of the win.
    if (const char* dir = std::getenv("VELTRA_WIN_SHOT_DIR"))
        EXPECT_TRUE(WriteScreenshot(std::string(dir) + "/" + std::string(scene) + ".png"));
    return true;
}

}  // namespace eng::test::PlayerScripts
