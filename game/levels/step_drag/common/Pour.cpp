/*
 * Fills a container from a tilted vessel, one frame's worth at a time. Each drag event with the
 * spout in the box attaches the current stream if it is free and lengthens it; once long enough,
 * the stream raises the level. Leaving the box or releasing hands the stream to a coroutine that
 * drops it while it still fills briefly. The streams form a ring indexed by indexPour, and their
 * two flags decide which calls take effect.
 */
#include "game/levels/step_drag/common/Pour.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/TouchList.h"
#include "game/toolkit/ReachArea.h"

// ---- ProgressWater ----

void ProgressWater::Start() {
    progress = progressFirst;
    if (sprMain) {
        if (!mar) mar = sprMain->material();
        // Half the height, because the level is measured from the centre: a height of 4 gives maxY
        // 2 and minY -2.
        maxY = sprMain->bounds().size().y / 2;
    }
    minY = -maxY;
    Layout();
}

// The surface sits 0.1 above the level. With limits of -2 and 2, a progress of 0.25 puts it at
// -0.9. The clamp covers the surface alone; the material receives progress as it is.
void ProgressWater::Layout() {
    if (wave)
        wave->transform()->SetLocalPosition({0, minY + (maxY - minY) * std::clamp(progress, 0.0f, 1.0f) + 0.1f, -0.97f});
    if (mar) mar->SetFloat("Process", progress);
}

void ProgressWater::Pour() {
    TouchList::SetActive(wave, true);
    TouchList::SetActive(progressWater, true);
    if (progress < progressEnd) {
        isPour = true;
        // A long frame can step past progressEnd. The next call then sets the level to exactly
        // progressEnd and clears isPour.
        progress += eng::Time::deltaTime() * speed;
    } else {
        isPour = false;
        progress = progressEnd;
    }
    Layout();
}

void ProgressWater::LateUpdate() {
    waveSpeed = isPour ? 10.0f : 1.0f;
    if (mar) mar->SetFloat("_WaveSpeed", waveSpeed);
    if (marWave) marWave->SetFloat("_WaveSpeed", waveSpeed);
}

// ---- WaterPour ----

float WaterPour::Length() const { return sprWater ? sprWater->size().y : 0; }

void WaterPour::SetLength(float length) {
    if (sprWater) sprWater->SetSize({sprWater->size().x, length});
}

void WaterPour::OnReset() {
    // A stream attached or falling is left alone, so calling this on each drag event does not
    // restart its growth.
    if (!Free()) return;
    gameObject()->SetActive(true);
    isStart = true;
    SetLength(1);
}

void WaterPour::On(eng::Vector3 _point, ProgressWater* _progressWater) {
    if (!isStart || isActive) return;
    // From length 1 at 10 units a second, the liquid arrives after about 0.4 s and growth stops
    // after about 0.9 s.
    if (Length() < kLongest) SetLength(Length() + eng::Time::deltaTime() * kGrowth);
    if (Length() > kReaches && _progressWater) _progressWater->Pour();
    transform()->SetPosition({_point.x, _point.y, kStreamZ});
}

void WaterPour::Off(ProgressWater* _progressWater) {
    if (!isStart || isActive) return;
    progressWater = _progressWater;
    // Set before the coroutine starts, so a second Off during the fall returns early and no second
    // fall begins.
    isActive = true;
    StartCoroutine(Fall());
}

eng::Routine WaterPour::Fall() {
    float t = 0;
    bool first = true;
    while (true) {
        // The first pass fills without looking at the time, so even a very slow frame gives one
        // portion. After that, filling depends on t, and the stream frees itself at 2 s.
        if (!first) {
            if (t >= kFallTime) {
                gameObject()->SetActive(false);
                isStart = isActive = false;
                co_return;
            }
            if (t < kFallFill && progressWater) progressWater->Pour();
        } else if (progressWater) {
            progressWater->Pour();
        }
        first = false;
        const float dt = eng::Time::deltaTime();
        t += dt;
        eng::Vector3 p = transform()->position();
        transform()->SetPosition({p.x, p.y - kGrowth * dt, p.z});
        co_await eng::NextFrame{};
    }
}

// ---- ItemDrag_Pour ----

WaterPour* ItemDrag_Pour::Stream() const {
    if (WaterPours.empty()) return nullptr;
    const int n = static_cast<int>(WaterPours.size());
    // The double remainder keeps a negative index in range: with three streams, -1 gives 2.
    return WaterPours[((indexPour % n) + n) % n].get();
}

void ItemDrag_Pour::LetGo() {
    // Handed over before Off, because the falling stream goes on filling up to this level.
    if (progressWater) progressWater->progressEnd = progressEnd;
    if (WaterPour* stream = Stream()) stream->Off(progressWater.get());
    // Moves on even if the stream was not attached, so each drag event outside the box turns the
    // ring by one.
    if (!WaterPours.empty()) indexPour = (indexPour + 1) % static_cast<int>(WaterPours.size());
}

void ItemDrag_Pour::OnDrag() {
    if (!isMove) {
        isMove = true;
        eng::Tween::RotateTo(*transform(), {0, 0, rotateZBase}, LevelScript::kStepTime);
    }
    if (isDone) return;
    if (cam) {
        const eng::Vector3 w = cam->ScreenToWorldPoint(eng::Input::PointerScreenPos());
        const eng::Vector2 p = ReachArea::Clamp(eng::Vector2{w.x, w.y + kLift});
        transform()->SetPosition({p.x, p.y, cam->transform()->position().z + 1});
    }
    if (!InStep()) return;
    if (itemTarget && itemTarget->IsObjectInBox(Point.get())) {
        if (WaterPour* stream = Stream()) {
            // Has to precede On, which ignores a stream that is not attached.
            stream->OnReset();
            stream->On(Point ? Point->transform()->position() : transform()->position(), progressWater.get());
        }
        const bool full = progressWater && progressWater->progress >= progressEnd;
        if (full) DonePour();
        TouchList::SetActive(WaterFirst, !full);
        return;
    }
    LetGo();
    TouchList::SetActive(WaterFirst, false);
}

void ItemDrag_Pour::Update() {
    // Waits for the pointer to come up after a finish in mid-drag, then runs the normal release
    // once.
    if (!heldAtDone_ || eng::Input::PrimaryHeld()) return;
    heldAtDone_ = false;
    OnDrop();
}

void ItemDrag_Pour::OnDrop() {
    heldAtDone_ = false;
    isMove = false;
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime);
    MoveHome(kHomeTime);
    if (InStep()) LetGo();
    TouchList::SetActive(WaterFirst, false);
}

void ItemDrag_Pour::DonePour() {
    if (isDone) return;
    // Off is called directly and not through LetGo, so the index stays on this stream.
    if (WaterPour* stream = Stream()) stream->Off(progressWater.get());
    SetColliderEnabled(false);
    isDone = true;
    // Records whether a gesture is still running; if so, Update brings the container home later.
    heldAtDone_ = isMove;
    if (itemStep) itemStep->IsDoneDrag();
    ShowTouch(false);
}

// ---- ProcessWaterSpc4 ----

void ProcessWaterSpc4::Start() {
    if (!water) return;
    const eng::MaterialPtr& m = water->material();
    // Written first so the fill begins at start, whatever value the material held before.
    m->SetFloat("Process", start);
    eng::Tween::FloatTo(*m, "Process", end, time);
}
