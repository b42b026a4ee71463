#include "game/levels/numbered/Level122/Level122_ScratchTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"

void Level122_ScratchTool::Start() {
    Level122_Tool::Start();
    if (rubsheet) rubsheet->IsAction = false;
    if (eraseProgress)
        progressToken_ = eraseProgress->OnProgress.Subscribe(*this, [this](float value) { progress = value; });
    if (HasSetUp()) eng::Tween::DelayedCall(kSetUpDelay, [this] { SetUpStart(); }).SetLink(*this);
}

void Level122_ScratchTool::OnDestroy() {
    if (progressToken_ && eraseProgress) eraseProgress->OnProgress.Unsubscribe(progressToken_);
    progressToken_ = 0;
}

void Level122_ScratchTool::Arm(Rubsheet* sheet, Meter* meter, eng::Vector2 brush, eng::Vector3 tip,
                               Rubsheet::ScratchMode mode, bool filled) {
    ScratchLayer::SetUp(sheet, brush, tip);
    ScratchLayer::Arm(sheet, meter, mode, filled);
}

void Level122_ScratchTool::Gate(bool open) {
    if (rubsheet) rubsheet->IsAction = open;
}

void Level122_ScratchTool::OnDown() {
    Raise(true);
    if (!Ready()) return;
    ScratchLayer::Sound(source.get(), true);
    Gate(true);
    Effect(true);
}

void Level122_ScratchTool::OnUp() {
    Raise(false);
    if (!Ready()) {
        Back(Rest());
        Level122_AllPhase::Angry();
        return;
    }
    Gate(false);
    ScratchLayer::Sound(source.get(), false);
    Effect(false);
    if (Passed())
        Finish();
    else
        Back(Rest());
}
