/*
 * Both components compare their own position with a target's on each drag event and latch isError,
 * so a finger lingering there doesn't repeat the warning. The first clears the latch on release,
 * the second on press.
 */
#include "game/levels/step_drag/common/Warnings.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "game/core/LevelControl.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/StepManager.h"
#include "game/toolkit/ReachArea.h"

namespace {

// Depth is ignored, a distance of exactly `radius` counts as within, and a null target is out of
// reach.
bool Within(const eng::Transform* a, const eng::GameObject* b, float radius) {
    if (!b) return false;
    const eng::Vector3 p = a->position(), q = b->transform()->position();
    return eng::Vector2::Distance({p.x, p.y}, {q.x, q.y}) <= radius;
}

}  // namespace

void Error_warning_Vek::Start() {
    cam = LevelControl::Instance ? LevelControl::Instance->cam.get() : nullptr;
    pointStart = transform()->localPosition();
}

void Error_warning_Vek::OnMouseDrag() {
    if (isMove && cam) {
        const eng::Vector3 p = ReachArea::Clamp(cam->ScreenToWorldPoint(eng::Input::PointerScreenPos()));
        // The move comes before the distance test, so the test uses this event's position. A
        // camera at z -10 puts the object at z -9.
        transform()->SetPosition({p.x, p.y, cam->transform()->position().z + 1});
    }
    if (isError || !Within(transform(), target.get(), radius)) return;
    // Returning here leaves the latch open, so a step change during the same drag can still bring
    // the warning.
    if (itemStep && itemStep->index == StepManager::index) return;
    isError = true;
    if (!_clipErrors.empty())
        if (SoundManager* sound = SoundManager::Instance.get())
            sound->OnLoopAudio(_clipErrors[eng::Random::Range(0, static_cast<int>(_clipErrors.size()))], false);
    LevelScript::Angry();
}

void Error_warning_Vek::OnMouseUp() {
    isError = false;
    transform()->SetLocalPosition(pointStart);
}

void ItemTarget_Error::OnMouseDrag() {
    if (isError || !Within(transform(), itemTarget.get(), radius)) return;
    isError = true;
    if (StepManager::isEmoji) LevelScript::Angry();
}
