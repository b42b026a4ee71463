/*
 * Sets a target of 60 frames a second, keeps the screen on and, when IsDeveloper is set, shows the
 * frame time as text. Start builds the label and Update feeds it a smoothed time, so IsDeveloper
 * has to be set before Start: Update makes no label itself.
 */
#include "game/core/FPSDisplay.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/kit/SceneKit.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

std::string FPSDisplay::Label(float frameSeconds) {
    char buf[64];
    const double ms = frameSeconds * 1000.0;
    const double fps = frameSeconds > 0 ? 1.0 / frameSeconds : 0.0;
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", ms, fps);
    return buf;
}

void FPSDisplay::Start() {
    eng::Application::SetTargetFrameRate(60);
    eng::Screen::SetSleepTimeout(eng::SleepTimeout::NeverSleep);
    if (!IsDeveloper) return;
    const int w = eng::Screen::Width(), h = eng::Screen::Height() * 2 / 100;
    eng::Canvas* canvas = eng::kit::MakeCanvas("FPSDisplay", {.sortingOrder = 1000});
    label_ = eng::kit::MakeText(eng::kit::Root(canvas), "Label", "",
                                {.pos = {0, 0}, .size = {static_cast<float>(w), static_cast<float>(h)},
                                 .anchor = {0, 1}, .pivot = {0, 1}},
                                h, eng::Color{0, 0, 1, 1});
    label_->alignment = eng::TextAnchor::UpperLeft;
}

void FPSDisplay::Update() {
    if (!IsDeveloper) return;
    // Each frame closes a tenth of the gap, which damps single spikes. From 0, steady frames of
    // 0.02 s read 0.002, then 0.0038.
    deltaTime += (eng::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (label_) label_->SetText(Label(deltaTime));
}

void FPSDisplay::OnDestroy() {
    // The label hangs under a canvas made in Start, so the whole tree goes by its root.
    if (label_) eng::Destroy(label_->transform()->root()->gameObject());
}
