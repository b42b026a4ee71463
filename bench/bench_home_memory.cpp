// Memory of the home list dragged through: the game boots as the program
// does (sound on, frames drawn offscreen at 540 x 960), goes home, and a
// finger flicks the list from the top to the bottom and back. Prints the
// most thumbnails decoded at once and the peak resident memory; measure the
// whole program with GNU time as well:
//
//   /usr/bin/time -v bench_home_memory [DATA_FOLDER = /tmp/veltra_home_memory]
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/backend/sdl/DesktopHost.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "game/boot/BootScene.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/UIScrollRect.h"
#include "game/levels/RegisterAllScenes.h"
#include "game/ui/UIMainMenu.h"
#include "services/analytics/Analytics.h"

namespace {

constexpr float kDt = 1.0f / 60;

// The high-water mark of the whole process so far, which never falls when memory is freed; Linux
// gives it in kilobytes.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// Returns 1 when the setup or the boot fails, 3 when the list's bottom was not reached, since the
// figures then do not cover the whole list, and 0 otherwise.
int main(int argc, char** argv) {
    const std::string data = argc > 1 ? argv[1] : "/tmp/veltra_home_memory";
    eng::Log::SetEcho(false);
    svc::Analytics::SetFileLogging(false);
    // The folder must be set before the store is opened, as the store is kept in it.
    eng::DataFolder::Set(data);
    if (!eng::PlayerPrefs::OpenDefault()) {
        std::fprintf(stderr, "bench_home_memory: cannot keep the progress in %s\n", data.c_str());
        return 1;
    }
    RegisterAllScenes();
    eng::DesktopHostSettings settings;
    settings.headless = true;
    std::string error;
    std::unique_ptr<eng::DesktopHost> host = eng::DesktopHost::Open(settings, error);
    if (!host) {
        std::fprintf(stderr, "bench_home_memory: cannot draw offscreen: %s\n", error.c_str());
        return 1;
    }
    auto runtime = std::make_unique<eng::Runtime>();
    int frames = 0;
    int mostDecoded = 0;
    // Samples the decoded count after every drawn frame, so the maximum covers the boot and the
    // level as well as the list.
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i, ++frames) {
            runtime->Step(kDt);
            host->Draw();
            if (GameManager::Instance) mostDecoded = std::max(mostDecoded, GameManager::Instance->DecodedThumbCount());
        }
    };
    runtime->LoadSceneNow(kBootSceneName);
    step(60 * 6);  // the splash and the first level
    // Read before going home: the mark only grows, so the difference from the final reading is
    // what the home list added to the peak.
    const long inLevel = PeakKilobytes();
    if (!GameControl::Instance || !UIMainMenu::Instance) {
        std::fprintf(stderr, "bench_home_memory: the game did not boot\n");
        return 1;
    }
    GameControl::Instance->GoToHome();
    step(60 * 2);
    UIMainMenu& home = *UIMainMenu::Instance;
    if (!home.uiScroll || !home.rectContent) return 1;
    eng::RectTransform* view = home.uiScroll->viewRect();
    eng::Vector3 corners[4];
    view->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their midpoint is the centre of the view.
    const eng::Vector2 mid = eng::RectTransformUtility::WorldToScreenPoint(*view, (corners[0] + corners[2]) * 0.5f);
    const float reach = static_cast<float>(settings.height) * 0.3f;
    // The furthest the content can scroll: content 5000 high in a view of 900 gives 4100.
    const float end = home.rectContent->sizeDelta().y - view->rect().height;
    // The finger starts at one side of the centre, crosses it at k = 4 and is at the opposite side
    // at k = 8, one move per frame. With -1 it travels towards larger y, which scrolls down the
    // list. The 30 frames after the release let the list glide on.
    auto flick = [&](float direction) {
        eng::InputFeed::MouseDown({mid.x, mid.y + direction * reach});
        step(1);
        for (int k = 1; k <= 8; ++k) {
            eng::InputFeed::MouseMove({mid.x, mid.y + direction * reach * (1 - k / 4.0f)});
            step(1);
        }
        eng::InputFeed::MouseUp({mid.x, mid.y - direction * reach});
        step(30);
    };
    // Shared by both loops: the way down stops at 300 and the way back at 600 in total, so a list
    // that does not move cannot hang the program.
    int flicks = 0;
    // The content's y grows as the list moves up.
    home.rectContent->SetAnchoredPosition({home.rectContent->anchoredPosition().x, 0});
    home.UpdateScroll();
    while (home.ContentY() < end - 1 && flicks++ < 300) flick(-1);
    // Kept before the way back, which moves the list off the bottom again.
    const bool reachedBottom = home.ContentY() >= end - 1;
    while (home.ContentY() > 1 && flicks++ < 600) flick(1);
    std::printf("home list: %d flicks over %.0f units (%s), %d frames; at most %d thumbnails decoded at once\n",
                flicks, end, reachedBottom ? "reached the bottom" : "did NOT reach the bottom", frames, mostDecoded);
    std::printf("peak resident memory: %ld KB in the first level, %ld KB after the home list\n", inLevel,
                PeakKilobytes());
    // The runtime goes while the store is still open, so that last writes from its objects can
    // reach it; the host is released last.
    eng::Application::NotifyQuitting();
    runtime->NotifyQuit();
    runtime.reset();
    eng::PlayerPrefs::Close();
    host.reset();
    return reachedBottom ? 0 : 3;
}
