/*
 * Turns a pointer pull into a pinned handle position and a revealed share. For the three step-drag
 * reveals, SetUp must run first: it makes the private materials and sets max and pointY, which the
 * later calls rely on. Each drag then goes through Pull, a measure of the distance left, Show and
 * Near; once near, the item locks itself and tells its step. ItemDrag_Scroll_Vek stands apart,
 * deriving its share from two end points and testing for completion on drag and release.
 */
#include "game/levels/step_drag/common/ScrollReveals.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/StepManager.h"

namespace {

float Apart2(eng::Vector3 a, eng::Vector3 b) { return eng::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

eng::MaterialPtr PrivateCopy(const eng::MaterialPtr& given, eng::SpriteRenderer* render) {
    // A given material wins over the sprite's own. The copy keeps the shares written later from
    // showing on other sprites that use the same material.
    if (given) return eng::Material::Copy(*given);
    return render ? eng::Material::Copy(*render->material()) : nullptr;
}

void SetShare(const eng::MaterialPtr& m, float share) {
    if (m) m->SetFloat("_Process", share);
}

// Between the two bounds, whichever is the lower.
float Between(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

}  // namespace

// ---- the three step-drag reveals ----

void ScrollRevealItem::SetUp(bool scrollValues, int indexMain, float spaceMain, int indexMask, float spaceMask) {
    marMain = PrivateCopy(marMain, spriteMain.get());
    marMask = PrivateCopy(marMask, spriteMask.get());
    _sizeY = spriteMain ? spriteMain->localBounds().size().y : 0;
    // Places are local, with the picture's middle at 0. With height 4 and processFirst 0.25, the
    // start lies at -2, the handle at -1 and Target at 2.
    if (pointStart) pointStart->transform()->SetLocalPosition({0, -_sizeY / 2, 0});
    transform()->SetLocalPosition({0, _sizeY * processFirst - _sizeY / 2, localPointZ});
    if (Target) Target->transform()->SetLocalPosition({0, _sizeY / 2, 0});
    if (spriteMain && marMain) spriteMain->SetMaterial(marMain);
    // Measured only after both ends have been placed, and in world units, so a scaled parent
    // changes it.
    if (Target && pointStart) max = Target->transform()->position().y - pointStart->transform()->position().y;
    for (auto [m, index, space] : {std::tuple{marMain, indexMain, spaceMain}, std::tuple{marMask, indexMask, spaceMask}}) {
        if (!m) continue;
        if (scrollValues) {
            m->SetInt("_IndexScroll", index);
            m->SetFloat("_Space", space);
        }
        m->SetFloat("_Process", processFirst);
    }
    // The starting height becomes the floor for Pull, so the handle can't be drawn below its first
    // place.
    pointY = transform()->localPosition().y;
    if (spriteMask && marMask) spriteMask->SetMaterial(marMask);
    // Same formula as Show, so the mask doesn't jump on the first drag: in the example above,
    // unscaled, -1 - 2 + 4 * 0.25 gives -2, and Show with 3 left gives -1 - 2 + 1, also -2.
    if (spriteMask)
        spriteMask->transform()->SetLocalPosition({0, pointY - _sizeY / 2 + max * processFirst, localPointZMask});
}

void ScrollRevealItem::Pull(float lift, float spaceY) {
    if (!cam) return;
    const eng::Vector3 w = cam->ScreenToWorldPoint(eng::Input::PointerScreenPos());
    // The handle is first put at the pointer in world space, so that its transform yields the
    // local position that is then pinned.
    transform()->SetPosition({w.x, w.y + lift, cam->transform()->position().z + 1});
    const eng::Vector3 p = transform()->localPosition();
    // Holds the highest pointer height, without spaceY. With spaceY 0, pointY 0.3 and the end at
    // 2, a pointer at -0.5 leaves the handle at 0.3; one at 2.5 raises pointY to 2.5, but the end
    // still limits the handle to 2.
    pointY = std::max(pointY, p.y);
    const eng::Vector3 end = Target ? Target->transform()->localPosition() : p;
    // Never below the height reached, never past the end.
    const float y = std::min(std::max(p.y + spaceY, pointY), end.y);
    transform()->SetLocalPosition({end.x, y, p.z});
}

float ScrollRevealItem::LeftWorld() const {
    // Depth is ignored, since a pull changes the handle's z. Without a Target nothing is left, so
    // with a positive radius the first pull finishes the item.
    return Target ? Apart2(transform()->position(), Target->transform()->position()) : 0;
}

float ScrollRevealItem::LeftLocal() const {
    return Target ? Apart2(transform()->localPosition(), Target->transform()->localPosition()) : 0;
}

void ScrollRevealItem::Show(float left) {
    // With max 4 and 1 left the share is 0.75. `left` must be in the same space as max, world or
    // local.
    const float share = Share(left, max);
    SetShare(marMain, share);
    SetShare(marMask, share);
    if (spriteMask)
        spriteMask->transform()->SetLocalPosition(
            {0, transform()->localPosition().y - _sizeY / 2 + (max - left), localPointZMask});
}

void ScrollRevealItem::OnDrop() {
    const eng::Vector3 p = transform()->localPosition();
    // Puts back the depth that Pull changed. The base drop is not called, so the handle stays
    // where it was let go.
    transform()->SetLocalPosition({p.x, p.y, localPointZ});
}

void ItemDrag_Scroll2::OnStart() {
    ScrollRevealItem::OnStart();
    SetUp(true, indexMainscroll, spaceMain, indexMaskscroll, spaceMask);
}

void ItemDrag_Scroll2::OnDrag() {
    // Only while isMove is still false, so later drag events don't restart the two tweens.
    if (!isMove) {
        eng::Tween::RotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime);
        eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    }
    isMove = true;
    ItemDrag_Vek::OnDrag();
    if (!InStep() || isDone) return;
    // Follows the base drag so that the pinned position is the one that stands.
    Pull(PosMouseY, 0);
    const float left = LeftWorld();
    Show(left);
    // The radius is a share, not a distance: with max 4 and Radius 0.1, the pull is done once less
    // than 0.4 is left.
    if (!Near(left, max, Radius)) return;
    isDone = true;
    SetColliderEnabled(false);
    if (itemStep) itemStep->IsDoneDrag();
    DoneEvent();
}

void ItemDrag_Scroll_Vek1::OnStart() {
    ScrollRevealItem::OnStart();
    SetUp(false, 0, 0, 0, 0);
}

void ItemDrag_Scroll_Vek1::OnDrag() {
    if (isDone) return;
    // Its own index and its step's are both set by the step: a handle
    // listed in its step always passes.
    if (itemStep && index != itemStep->index) return;
    isMove = true;
    Pull(0, spaceY);
    const float left = LeftWorld();
    Show(left);
    if (!Near(left, max, Radius)) return;
    // Set before the step is told and the glide begins, so further drag events return early and
    // don't fight Glide over the position.
    isDone = true;
    SetColliderEnabled(false);
    if (itemStep) itemStep->IsDone();
    StartCoroutine(Glide());
}

eng::Routine ItemDrag_Scroll_Vek1::Glide() {
    // Climbs 10 local units a second, so a rest of 0.4 takes about 0.04 s. Target is tested again
    // after each pause, as it may have gone meanwhile.
    while (Target && transform()->localPosition().y < Target->transform()->localPosition().y) {
        const eng::Vector3 p = transform()->localPosition();
        transform()->SetLocalPosition({p.x, p.y + 10 * eng::Time::deltaTime(), p.z});
        Show(LeftWorld());
        co_await eng::NextFrame{};
    }
    // The last step can overshoot, so the handle is set exactly on the end and the share to 1.
    if (Target) {
        const eng::Vector3 end = Target->transform()->localPosition();
        transform()->SetLocalPosition({end.x, end.y, transform()->localPosition().z});
        Show(0);
    }
}

void ItemDrag_Roll_Lv120::OnStart() {
    ScrollRevealItem::OnStart();
    SetUp(true, indexMainscroll, spaceMain, indexMaskscroll, spaceMask);
    // Replaces the world length from SetUp with the local distance from the handle's starting
    // place, to match LeftLocal in OnDrag. It has to follow SetUp, which places both. Local
    // distances don't change when a parent is turned, as the next line does to the step's object.
    if (Target) max = LeftLocal();
    if (itemStep) itemStep->transform()->SetLocalEulerAngles({0, 0, RotateZ});
}

void ItemDrag_Roll_Lv120::OnDrag() {
    if (isDone || !InStep()) return;
    // Runs on the first drag only. Each sprite gets its own copy of marHideY, or keeps its present
    // material when none is set.
    if (!isPlay) {
        isPlay = true;
        for (const auto& sprite : sprHideY) {
            if (!sprite) continue;
            if (marHideY) sprite->SetMaterial(eng::Material::Copy(*marHideY));
            sprite->material()->SetFloat("Arrow", 0);
        }
    }
    isMove = true;
    Pull(PosMouseY, 0);
    const float left = LeftLocal();
    Show(left);
    for (const auto& sprite : sprHideY)
        if (sprite) sprite->material()->SetFloat("Process", transform()->position().y);
    if (!Near(left, std::fabs(max), radius)) return;
    // Called while isDone is still false and the collider is still on.
    OnCipDone();
    isDone = true;
    SetColliderEnabled(false);
    if (itemStep) itemStep->IsDoneDrag();
    DoneEvent();
    if (isVibrate)
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayVibration(0.5f);
}

// ---- the plain slide ----

void ItemDrag_Scroll_Vek::Start() {
    // Replaces any camera set in the scene; without a LevelControl it is null and drags do
    // nothing.
    cam = LevelControl::Instance ? LevelControl::Instance->cam.get() : nullptr;
    isDone = false;
    _pointStart = transform()->position();
    if (sprRender) mar = sprRender->material();
    if (mar) mar->SetFloat("_Process", process);
    if (point_Start && point_End) {
        const eng::Vector3 a = point_Start->transform()->position(), b = point_End->transform()->position();
        // A process of 0.25 between x 0 and x 4 starts the handle at x 1; values outside 0 to 1
        // start at an end.
        transform()->SetPosition(a + (b - a) * std::clamp(process, 0.0f, 1.0f));
    }
}

void ItemDrag_Scroll_Vek::OnMouseDrag() {
    if (isDone || !cam || !point_Start || !point_End) return;
    const eng::Vector3 p = cam->ScreenToWorldPoint(eng::Input::PointerScreenPos());
    const eng::Vector3 a = point_Start->transform()->position(), b = point_End->transform()->position();
    // Read before the move, as the present place is the limit for y and z: at y 1 with the end at
    // 4, a pointer at 0.5 leaves y at 1, and one at 3 moves it to 3.
    const eng::Vector3 at = transform()->position();
    // x anywhere between the ends; y and z only toward the end.
    const eng::Vector3 to{Between(p.x, a.x, b.x), Between(p.y, at.y, b.y), Between(p.z, at.z, b.z)};
    transform()->SetPosition(to);
    const float length = (b - a).magnitude();
    // Measured by what is left to the end: 0.4 left of a length of 4 gives 0.9, enough to finish.
    // Ends that coincide count as fully revealed and avoid a division by zero.
    process = length > 0 ? 1 - (b - to).magnitude() / length : 1;
    if (mar) mar->SetFloat("_Process", process);
    TestDone();
    // _pointStart is the place of the last sound, so the clip is asked for again only after more
    // than 0.1 units of travel, not on every event.
    if (_clipDrag && (to - _pointStart).magnitude() > 0.1f) {
        _pointStart = to;
        if (SoundManager* sound = SoundManager::Instance.get()) sound->OnLoopAudio(_clipDrag, false);
    }
}

void ItemDrag_Scroll_Vek::TestDone() {
    // Drag and release both come here; isDone keeps the step from being told twice. A handle that
    // starts at 0.9 or more finishes on a mere release.
    if (isDone || process < kDone) return;
    isDone = true;
    if (auto* col = GetComponent<eng::Collider2D>()) col->SetEnabled(false);
    if (itemStep) itemStep->IsDone();
}
