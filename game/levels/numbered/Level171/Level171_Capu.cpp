/*
 * Runs the level as a loop between a scrolling street, a timed guard and a ray-cast cone. The
 * street's x is the walker's only record of progress, and the name of the walker's current
 * animation decides whether its body can be hit by a ray. The guard's timer opens and closes the
 * cone's watch; a ray that finds the body calls back into the guard, whose animation events then
 * stun the walker. The cone works in LateUpdate, after the Updates that move the street and switch
 * the body.
 */
#include "Level171_Capu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/core/Module.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Play(const eng::Ref<SpineAnim>& anim, const char* name, bool loop = true,
          std::function<void()> then = nullptr) {
    if (anim) anim->Play(name, loop, 1, std::move(then));
}
}  // namespace

// ---- the walker ----

void Level171_Capu::Start() {
    if (mat) mat->SetFloat("_FillPhase", 0);
}

void Level171_Capu::Update() {
    // The pointer is read before the early return, so it is told of held play too.
    const RawPress press = pointer_.Read(!LevelScript::Paused());
    if (LevelScript::Paused() || !trfBG) return;
    // kEnd is negative, so the share grows as the street moves left: x -37.5 gives 0.5 and x -75
    // gives 1.
    const float p = trfBG->position().x / kEnd;
    if (p >= 1) {
        // Disabling comes before Done so that no later frame can report a second time. This call
        // still runs on, which draws the bar at its full value.
        SetEnabled(false);
        Done();
        if (trf) trf->gameObject()->SetActive(false);
    }
    RunBar::Show(renderProgress.get(), trfIcon.get(), p);
    if (IsStun) return;
    if (press.down) Play(anim, "Walk");
    if (press.held) {
        eng::Vector3 at = trfBG->position();
        at.x -= speed * eng::Time::deltaTime();
        trfBG->SetPosition(at);
        // A finger kept down through a stun gives no new press, so the walk restarts from "Idle"
        // here. With hits 1 s apart the later stun end plays "Idle" over a walk already resumed,
        // and this line picks it up again.
        if (anim && anim->NameAnimation == "Idle") Play(anim, "Walk");
    }
    if (press.up) Play(anim, "Idle");
}

void Level171_Capu::OnHit(float time) {
    IsStun = true;
    Play(anim, "Stun");
    // Every hit schedules its own end; the first to run frees the walker.
    eng::Ref<Level171_Capu> self(this);
    eng::Tween::DelayedCall(time, [self] {
        if (!self) return;
        self->IsStun = false;
        Play(self->anim, "Idle");
    }).SetLink(*this);
    LevelScript::Effect(clip);
    if (LevelControl* level = LevelControl::Instance.get()) level->AddTime(-kTimeLost);
}

// ---- the guard ----

void Level171_TungTung::Start() {
    State = Level171_State::Sad;
    _timeSwitchState = kFirstPeriod;
    Play(anim, "Lose");
    if (fieldOfView) fieldOfView->CheckCapu(false);
    eng::Ref<Level171_Capu> walker = capu;
    // One handler serves both catch animations, so a full catch calls OnHit twice and costs 40 s
    // in all.
    if (anim) anim->SetEventHitCapu([walker] {
        if (walker) walker->OnHit(kStun);
    });
}

void Level171_TungTung::Update() {
    if (LevelScript::Paused()) return;
    eng::GameObject* cone = fieldOfView ? fieldOfView->gameObject() : nullptr;
    switch (State) {
        case Level171_State::Sad:
            _timeSwitchState -= eng::Time::deltaTime();
            // With a period of 5 s the cone appears about 3.5 s in, when 1.5 s are left, and the
            // watch starts at 5 s. The active test lets the blink start once per period.
            if (_timeSwitchState < 0) {
                State = Level171_State::Action;
                _timeSwitchState = timeSwitchState;
                Play(anim, "Idle");
                if (fieldOfView) fieldOfView->CheckCapu(true);
            } else if (_timeSwitchState < kWarning && cone && !cone->activeSelf()) {
                fieldOfView->AnimCheck(kWarning);
                cone->SetActive(true);
            }
            break;
        case Level171_State::Action:
            _timeSwitchState -= eng::Time::deltaTime();
            if (_timeSwitchState < 0) {
                State = Level171_State::Sad;
                _timeSwitchState = timeSwitchState;
                Play(anim, "Lose");
                if (cone) cone->SetActive(false);
                fieldOfView->CheckCapu(false);
            }
            break;
        case Level171_State::Happy:
            break;
    }
}

// The timer is refilled here and stands still in Happy, so OnSad starts a full period without
// touching it. The cone is switched off at once, while the two animations play one after the
// other.
void Level171_TungTung::OnHappy() {
    if (State == Level171_State::Happy) return;
    _timeSwitchState = timeSwitchState;
    State = Level171_State::Happy;
    eng::Ref<Level171_TungTung> self(this);
    Play(anim, "Action", false, [self] {
        if (self) Play(self->anim, "Win", false, [self] {
            if (self) self->OnSad();
        });
    });
    if (fieldOfView) {
        fieldOfView->gameObject()->SetActive(false);
        fieldOfView->CheckCapu(false);
    }
}

void Level171_TungTung::OnSad() {
    State = Level171_State::Sad;
    Play(anim, "Lose");
}

// ---- the cone ----

void Level171_FieldOfView::Start() {
    mesh = eng::Mesh::Create();
    mesh->name = "FieldOfView";
    if (auto* filter = GetComponent<eng::MeshFilter>()) filter->SetMesh(mesh);
    if (auto* renderer = GetComponent<eng::MeshRenderer>()) renderer->SetSortingLayerName("Emoji");
    // For 50 rays this gives 52 vertices, the origin plus 51 end points, and 150 indices.
    // LateUpdate writes by rayCount without resizing, so the count must not grow after Start.
    const size_t n = static_cast<size_t>(rayCount) + 2;
    vertices.assign(n, {0, 0, 0});
    uv.assign(n, {0, 0});
    triangles.assign(static_cast<size_t>(rayCount) * 3, 0);
    origin = {0, 5, 0};
    gameObject()->SetActive(false);
}

void Level171_FieldOfView::AnimCheck(float time) {
    if (!mat) return;
    const eng::Color clear{1, 0, 0, 0}, red{1, 0, 0, 0.4f};
    mat->SetColor("_Color", clear);
    auto seq = eng::Sequence::Create();
    // A warning of 1.5 s gives five fades of 0.3 s. The list ends on red, so the cone stays
    // visible for the watch.
    const float step = time / 5;
    for (const eng::Color& c : {red, clear, red, clear, red}) seq.Append(eng::Tween::ColorTo(*mat, c, step));
    seq.SetLink(*this);
}

void Level171_FieldOfView::LateUpdate() {
    if (LevelScript::Paused() || !mesh) return;
    angle = startingAngle;
    // 60 degrees over 50 gaps is 1.2 per step, so the last ray lies at -120.
    angleIncrease = fov / static_cast<float>(rayCount);
    vertices[0] = origin;
    int triangle = 0;
    for (int k = 0; k <= rayCount; ++k) {
        const eng::Vector3 d = Module::GetVectorFromAngle(angle);
        const eng::RaycastHit2D hit = eng::Physics2D::Raycast({origin.x, origin.y}, {d.x, d.y}, viewDistance);
        eng::Vector3 point;
        if (!hit) {
            point = origin + d * viewDistance;
        } else {
            // A hedge met first pulls the cone's edge in and fails the layer test, which is how it
            // shields the walker.
            point = {hit.point.x, hit.point.y, 0};
            // OnHappy clears IsCapu: one catch a frame at most.
            if (IsCapu && hit.gameObject()->layer == kLayer && tungtung) tungtung->OnHappy();
        }
        vertices[static_cast<size_t>(k) + 1] = point;
        // The first ray has no neighbour yet, so triangles start at k = 1 with (0, 1, 2) and end
        // at k = 50 with (0, 50, 51).
        if (k >= 1) {
            triangles[static_cast<size_t>(triangle)] = 0;
            triangles[static_cast<size_t>(triangle) + 1] = k;
            triangles[static_cast<size_t>(triangle) + 2] = k + 1;
            triangle += 3;
        }
        angle -= angleIncrease;
    }
    mesh->SetVertices(vertices);
    mesh->SetUVs(uv);
    mesh->SetTriangles(triangles);
}

// ---- the body ----

void Level171_Body::Update() {
    // "Stun" switches the collider off as well as "Idle", so a stunned walker cannot be seen
    // again.
    if (body && anim) body->SetEnabled(anim->NameAnimation == "Walk");
}
