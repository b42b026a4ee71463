// The desktop program: opens the game's screen in a window (or, with
// --headless, offscreen), starts the boot scene or the one asked for, runs
// frames until the window closes, and keeps the saved progress in the data
// folder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/DemoScene.h"
#include "engine/backend/sdl/DesktopHost.h"
#include "engine/backend/sdl/DesktopOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/levels/SceneRegistry.h"
#include "sdk/core/VeltraSdkManager.h"

namespace {

// The boot scene holds the game's long-lived objects but shows nothing and
// leads nowhere yet, so a start without --scene opens the demo until it does.
constexpr const char* kDefaultScene = demo::kSceneName;
// Simulated frames of a headless run.
constexpr double kHeadlessFrameRate = 60;

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

// The scene to start in, or empty (after saying why) when there is none.
std::string ChooseScene(const std::string& asked) {
    const std::vector<std::string> names = eng::SceneManager::RegisteredSceneNames();
    if (!asked.empty()) {
        if (eng::SceneManager::IsRegistered(asked)) return asked;
        std::fprintf(stderr, "veltra: there is no scene named \"%s\". Registered scenes: %s\n", asked.c_str(),
                     JoinNames(names).c_str());
        return {};
    }
    if (names.empty()) {
        std::fprintf(stderr, "veltra: no scenes are registered\n");
        return {};
    }
    const std::string start = eng::SceneManager::IsRegistered(kDefaultScene) ? kDefaultScene : names.front();
    std::fprintf(stderr,
                 "veltra: the boot scene shows nothing yet. Registered scenes: %s. Starting \"%s\"; "
                 "choose one with --scene NAME.\n",
                 JoinNames(names).c_str(), start.c_str());
    return start;
}

}  // namespace

int main(int argc, char** argv) {
    const eng::DesktopOptionsResult parsed = eng::ParseDesktopOptions(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "veltra: %s\n%s", parsed.error.c_str(), eng::DesktopUsage("veltra").c_str());
        return 2;
    }
    const eng::DesktopOptions& options = parsed.options;
    if (options.help) {
        std::fputs(eng::DesktopUsage("veltra").c_str(), stdout);
        return 0;
    }

    RegisterAllScenes();
    RegisterDemoScene();
    const std::string scene = ChooseScene(options.scene);
    if (scene.empty()) return 2;

    // A headless run stays in the engine's headless platform mode: it opens
    // no addresses and reads no system language, so its picture depends on
    // nothing but the command line.
    if (!options.headless) eng::Platform::SetMode(eng::PlatformMode::Desktop);

    eng::DesktopHostSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.headless = options.headless;
    std::string error;
    std::unique_ptr<eng::DesktopHost> host = eng::DesktopHost::Open(settings, error);
    if (!host) {
        std::fprintf(stderr,
                     "veltra: cannot open the game's window: %s.\n"
                     "Without a display, run it headless, for example:\n"
                     "  veltra --headless 3 --screenshot screen.png\n",
                     error.c_str());
        return 1;
    }

    // The saved progress lives in the data folder; a folder given on the
    // command line that cannot hold it stops the program rather than let
    // the player lose what they do.
    if (!options.dataDir.empty()) eng::DataFolder::Set(options.dataDir);
    if (!eng::PlayerPrefs::OpenDefault()) {
        if (!options.dataDir.empty()) {
            std::fprintf(stderr, "veltra: the saved progress cannot be kept in %s\n", eng::DataFolder::Get().c_str());
            return 1;
        }
        eng::Log::Error("The saved progress cannot be kept in " + eng::DataFolder::Get() +
                        "; progress lasts until the program ends");
    }

    auto runtime = std::make_unique<eng::Runtime>();
    // A player's game differs from run to run; a headless run repeats.
    if (!options.headless) eng::Random::SeedFromSystem();
    const eng::EventToken focusToken =
        eng::Application::focusChanged.Subscribe([&runtime](bool focused) { runtime->NotifyFocus(focused); });
    const eng::EventToken pauseToken =
        eng::Application::pauseChanged.Subscribe([&runtime](bool paused) { runtime->NotifyPause(paused); });
    runtime->LoadSceneNow(scene);
    // The SDK starts with the program: its host object outlives scene loads,
    // so remote configuration and the start-up events ("app_loading",
    // "my_first_open") reach the data folder whichever scene is shown.
    Veltra::VeltraSdkManager::Initialize([] { eng::Log::Info("VeltraSDK: start-up complete"); });

    int status = 0;
    bool interrupted = false;
    if (options.headless) {
        const long frames = std::max(1L, std::lround(options.headlessSeconds * kHeadlessFrameRate));
        const float dt = static_cast<float>(1.0 / kHeadlessFrameRate);
        long f = 0;
        for (; f < frames && !eng::Application::IsQuitRequested(); ++f) {
            // Ctrl+C or a kill arrives as a closed window.
            if (!host->PumpEvents()) {
                interrupted = true;
                break;
            }
            runtime->Step(dt);
            host->Draw();
        }
        if (interrupted) {
            std::fprintf(stderr, "veltra: stopped after %ld of %ld frames; no screenshot written\n", f, frames);
            status = 1;
        } else if (f < frames) {
            std::fprintf(stderr, "veltra: the game quit after %.2f seconds\n", static_cast<double>(f) / kHeadlessFrameRate);
        }
    } else {
        double elapsed = 0;
        while (host->PumpEvents() && !eng::Application::IsQuitRequested()) {
            if (host->InBackground()) {
                host->WaitForEvents();
                continue;
            }
            const float dt = host->NextFrameTime();
            elapsed += dt;
            runtime->Step(dt);
            host->Draw();
            if (options.quitAfter > 0 && elapsed >= options.quitAfter) break;
            host->PaceFrame();
        }
    }
    if (!options.screenshot.empty() && !interrupted) {
        if (host->SaveScreenshot(options.screenshot))
            std::fprintf(stderr, "veltra: wrote %s\n", options.screenshot.c_str());
        else
            status = 1;
    }

    // Shutting down: the quit notices, then the objects go (their last
    // writes reach the store), then the store's final write.
    eng::Application::NotifyQuitting();
    runtime->NotifyQuit();
    eng::Application::focusChanged.Unsubscribe(focusToken);
    eng::Application::pauseChanged.Unsubscribe(pauseToken);
    runtime.reset();
    eng::PlayerPrefs::Close();
    host.reset();
    return status;
}
