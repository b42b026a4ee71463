#include "game/levels/numbered/Level122/Level122_ScratchTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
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
    if (!sheet) return;
    sheet->BrushScale = brush;
    sheet->offset = tip;
    sheet->SetMode(mode);
    if (filled)
        sheet->FillInstantly();
    else
        sheet->ClearInstantly();
    if (meter) {
        meter->UpdateProgress();
        meter->ResetProgress();
    }
}

void Level122_ScratchTool::PlaceParent(Rubsheet* sheet, eng::Vector3 local) {
    if (!sheet) return;
    if (eng::Transform* parent = sheet->transform()->parent()) parent->SetLocalPosition(local);
}

void Level122_ScratchTool::HideParent(Rubsheet* sheet) {
    if (!sheet) return;
    if (eng::Transform* parent = sheet->transform()->parent()) parent->gameObject()->SetActive(false);
}

void Level122_ScratchTool::Gate(bool open) {
    if (rubsheet) rubsheet->IsAction = open;
}

void Level122_ScratchTool::Sound(bool on) const {
    if (!source || !GameConfig::Data.VolumeSound) return;
    if (on)
        source->Play();
    else
        source->Stop();
}

void Level122_ScratchTool::OnDown() {
    Raise(true);
    if (!Ready()) return;
    Sound(true);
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
    Sound(false);
    Effect(false);
    if (Passed())
        Finish();
    else
        Back(Rest());
}

void Level122_ScratchTool::RemapRefs(const eng::RefRemap& remap) {
    Level122_Tool::RemapRefs(remap);
    remap.Remap(rubsheet);
    remap.Remap(eraseProgress);
    remap.Remap(source);
}
