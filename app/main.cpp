// The desktop program: opens the game's screen in a window (or, with
// --headless, offscreen), starts in the boot scene, which starts the SDK and
// then the game, runs frames until the window closes, and keeps the saved
// progress in the data folder. --scene NAME boots the same way and then
// enters that scene in place of the level the player would resume.
#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "engine/backend/sdl/DesktopHost.h"
#include "engine/backend/sdl/DesktopOptions.h"
#include "engine/backend/sdl/HeadlessRun.h"
#include "engine/backend/sdl/ReplayClock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/SceneSeed.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/boot/BootScene.h"
#include "game/core/GameManager.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/RegisterAllScenes.h"

namespace {

// Simulated frames of a headless run.
constexpr double kHeadlessFrameRate = 60;

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

// The scene to enter after the boot: empty for the game's own start, the
// name asked for when it is registered; false (after saying why) for an
// unknown name.
bool ChooseScene(const std::string& asked) {
    if (asked.empty()) {
        std::fprintf(stderr, "veltra: starting in \"%s\". Registered scenes: %s; enter one with --scene NAME.\n",
                     kBootSceneName, JoinNames(eng::SceneManager::RegisteredSceneNames()).c_str());
        return true;
    }
    if (eng::SceneManager::IsRegistered(asked)) return true;
    std::fprintf(stderr, "veltra: there is no scene named \"%s\". Registered scenes: %s\n", asked.c_str(),
                 JoinNames(eng::SceneManager::RegisteredSceneNames()).c_str());
    return false;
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
    if (!ChooseScene(options.scene)) return 2;
    // A level asked for replaces the level the boot would resume; any other
    // scene is entered at once, over the boot's long-lived objects.
    const std::string& scene = options.scene;
    const bool enterLevel = !scene.empty() && scene != kBootSceneName && SceneRegistry::KindOf(scene).has_value() &&
                            *SceneRegistry::KindOf(scene) != SceneKind::Boot;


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

    // The saved progress lives in the data folder: the store, and the player
    // record saved at the end of every session. A folder given on the
    // command line that cannot hold either stops the program rather than
    // let the player lose what they do.
    if (!options.dataDir.empty()) eng::DataFolder::Set(options.dataDir);
    std::string problem;
    if (!eng::PlayerPrefs::OpenDefault()) problem = "the saved progress cannot be kept in " + eng::DataFolder::Get();
    else GameManager::CanSaveData(problem);
    if (!problem.empty()) {
        if (!options.dataDir.empty()) {
            std::fprintf(stderr, "veltra: %s\n", problem.c_str());
            return 1;
        }
        problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
        eng::Log::Error(problem + "; progress lasts until the program ends");
    }

    auto runtime = std::make_unique<eng::Runtime>();
    if (enterLevel) GameManager::startScene = scene;
    // A player's game differs from run to run and a headless run repeats,
    // unless a seed is given: then every scene draws from it.
    if (options.seed) eng::SceneSeed::Set(options.seed);
    else if (!options.headless) eng::Random::SeedFromSystem();
    std::unique_ptr<eng::ReplayClock> replayClock;
    if (!options.replayClock.empty()) replayClock = std::make_unique<eng::ReplayClock>(options.replayClock);
    const eng::EventToken focusToken =
        eng::Application::focusChanged.Subscribe([&runtime](bool focused) { runtime->NotifyFocus(focused); });
    const eng::EventToken pauseToken =
        eng::Application::pauseChanged.Subscribe([&runtime](bool paused) { runtime->NotifyPause(paused); });
    // The boot scene's game manager starts the SDK on its first frame and
    // boots the game when the SDK calls back.
    runtime->LoadSceneNow(kBootSceneName);
    if (!enterLevel && !scene.empty() && scene != kBootSceneName) runtime->LoadSceneNow(scene);

    int status = 0;
    bool interrupted = false;
    if (options.headless) {
        // Every frame is computed; only the picture that is kept is drawn.
        const long frames = std::max(1L, std::lround(options.headlessSeconds * kHeadlessFrameRate));
        const eng::HeadlessRunResult run =
            eng::RunHeadless(*host, *runtime, frames, kHeadlessFrameRate, !options.screenshot.empty());
        interrupted = run.interrupted;
        if (interrupted) {
            std::fprintf(stderr, "veltra: stopped after %ld of %ld frames; no screenshot written\n", run.frames, frames);
            status = 1;
        } else if (run.frames < frames) {
            std::fprintf(stderr, "veltra: the game quit after %.2f seconds\n",
                         static_cast<double>(run.frames) / kHeadlessFrameRate);
        }
    } else {
        double elapsed = 0;
        while (host->PumpEvents() && !eng::Application::IsQuitRequested()) {
            if (host->InBackground()) {
                host->WaitForEvents();
                continue;
            }
            float dt = host->NextFrameTime();
            if (replayClock) {
                // Held, the window's events are still handled: the input
                // sent meanwhile waits in the queue for the held frame.
                if (!replayClock->MayStep(host->mouseButtonEvents())) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    continue;
                }
                dt = eng::ReplayClock::kStep;
            }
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
