// Writes a placeholder picture: a coloured card with a caption, drawn by the
// engine's own headless renderer. Level folders use it for hint pictures
// until real art exists:
//   placeholder_picture OUT.png WIDTHxHEIGHT "Drag the shirt into the case"
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/backend/sdl/DesktopHost.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/kit/SceneKit.h"

// Checks the arguments, opens a headless, silent host at the requested size, and registers a
// one-canvas scene built from that size and the caption. It then loads the scene, steps it once,
// draws it and saves the result. Exit code 2 means bad arguments, 1 a failed open or save, and 0
// success, with the output path printed.
int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 4 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width < 16 || height < 16 ||
        width > 4096 || height > 4096) {
        std::fprintf(stderr, "usage: placeholder_picture OUT.png WIDTHxHEIGHT TEXT\n");
        return 2;
    }
    const std::string out = argv[1], caption = argv[3];

    eng::DesktopHostSettings settings;
    settings.width = width;
    settings.height = height;
    settings.headless = true;
    settings.sound = false;
    std::string error;
    std::unique_ptr<eng::DesktopHost> host = eng::DesktopHost::Open(settings, error);
    if (!host) {
        std::fprintf(stderr, "placeholder_picture: %s\n", error.c_str());
        return 1;
    }
    // The builder captures width, height and caption by reference, so it must not run after main's
    // locals are gone.
    eng::SceneManager::Register("Picture", [&](eng::Scene&) {
        using namespace eng::kit;
        eng::kit::MainCamera(5, eng::Color::FromBytes(52, 73, 94));
        eng::Canvas* canvas = MakeCanvas("Canvas");
        eng::RectTransform* root = Root(canvas);
        // The margin comes from the width on both axes: at 1000x500 it is 60, giving a card of
        // 880x380 and a caption box of 760x260.
        const float margin = static_cast<float>(width) * 0.06f;
        MakeImage(root, "Card", {.pos = {0, 0}, .size = {width - 2 * margin, height - 2 * margin}},
                  eng::Color::FromBytes(236, 240, 241));
        // The font size follows the width, 71 at 1000, and the floor of 12 takes over below 168.
        MakeText(root, "Caption", caption, {.pos = {0, 0}, .size = {width - 4 * margin, height - 4 * margin}},
                 std::max(12, width / 14), eng::Color::FromBytes(44, 62, 80));
    });
    auto runtime = std::make_unique<eng::Runtime>();
    runtime->LoadSceneNow("Picture");
    runtime->Step(1.0f / 60);
    host->Draw();
    // The result is kept because the host is already destroyed when it is tested; the runtime goes
    // first, on success and failure alike.
    const bool ok = host->SaveScreenshot(out);
    runtime.reset();
    host.reset();
    if (!ok) return 1;
    std::printf("%s\n", out.c_str());
    return 0;
}
