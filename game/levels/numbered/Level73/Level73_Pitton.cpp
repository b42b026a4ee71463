/*
 * Runs the pump and the balloons it fills. The pump's drag handler scales the balloon in
 * trfBallon; once that reaches exactly 1, a press on the balloon makes it call NextBallon and
 * become independent. From then on IsAction marks it as taken and IsTouch as held or placed, and
 * Update lifts it only when it is taken and neither. On release it asks the pump for a free place,
 * so the pump's lists decide which places remain.
 */
#include "Level73_Pitton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

// ---- the pump ----

void Level73_Pitton::Start() {
    NextBallon();
    if (touch) touch->eventOnMouseDrag.Subscribe(*this, &Level73_Pitton::OnDrag);
}

void Level73_Pitton::NextBallon() {
    trfBallon.Reset();
    // Empty references are skipped. When the queue runs out trfBallon stays empty, and the handle
    // still moves but inflates nothing.
    while (!trfBallons.empty() && !trfBallon) {
        trfBallon = trfBallons.front();
        trfBallons.pop_front();
    }
    if (!trfBallon) return;
    trfBallon->transform()->SetLocalScale({0.25f, 0.25f, 0.25f});
    trfBallon->gameObject()->SetActive(true);
    if (!trfChildBallons.empty()) {
        if (trfChildBallons.front()) trfChildBallons.front()->SetActive(true);
        trfChildBallons.pop_front();
    }
}

void Level73_Pitton::OnDrag() {
    const float y = std::clamp(DragFollow::PointerWorld().y, kBottom, kTop);
    eng::Transform& handle = *touch->transform();
    const eng::Vector3 at = handle.position();
    if (trfBallon) {
        eng::Transform& balloon = *trfBallon->transform();
        const float scale = balloon.localScale().x;
        // Growth counts the gap between handle and finger, and the handle closes 90 % of it per
        // event, so a full stroke of 3 adds about 3.33 / 16.5 = 0.2. From 0.25 to 1 that takes
        // nearly four strokes. Upward drags add nothing.
        if (scale < 1 && y < at.y) {
            const float grow = (at.y - y) / kGrowth;
            const eng::Vector3 s = balloon.localScale();
            balloon.SetLocalScale({s.x + grow, s.y + grow, s.z + grow});
            if (y < kSoundLine && !IsShowSound) {
                IsShowSound = true;
                LevelScript::Effect(clip);
            } else if (y > kSoundLine) {
                IsShowSound = false;
            }
        }
        // Tests the scale read before this event's growth, so an overshoot is trimmed by the next
        // drag event, in either direction.
        if (scale > 1) balloon.SetLocalScale({1, 1, 1});
    }
    handle.SetPosition({at.x, at.y + (y - at.y) * 0.9f, at.z});
}

std::vector<eng::Ref<eng::Transform>>& Level73_Pitton::Places(TypeBallonColor color) {
    switch (color) {
        case TypeBallonColor::Green: return posGreens;
        case TypeBallonColor::Pink: return posPinks;
        case TypeBallonColor::Purple: return posPurples;
        case TypeBallonColor::Yellow: return posYellows;
        case TypeBallonColor::Blue: break;
    }
    // Blue leaves the switch to land here, as would a value outside the enum.
    return posBlues;
}

bool Level73_Pitton::GetPosBallon(eng::Vector3 posBallon, TypeBallonColor color, eng::Transform*& posResult) {
    auto& places = Places(color);
    const LevelScript::Reach reach{.half = kPlaceReach};
    const auto it = LevelScript::FirstWithin(places, {posBallon.x, posBallon.y}, reach,
                                             [](const eng::Ref<eng::Transform>& p) {
                                                 // An empty entry is reported as immensely far away,
                                                 // so it is never within reach.
                                                 return p ? p->position() : eng::Vector3{1e9f, 1e9f, 0};
                                             });
    if (it == places.end()) return false;
    posResult = it->get();
    // Taking the place off the list keeps a second balloon of that colour from landing on it. The
    // pointer is read first because erasing invalidates the iterator. On a miss, posResult is left
    // as it was.
    places.erase(it);
    return true;
}

void Level73_Pitton::ShowShadow(TypeBallonColor _Type, bool _on) {
    const auto& shadow = trfShadows[static_cast<size_t>(_Type)];
    if (shadow) shadow->SetActive(_on);
}

// ---- a balloon ----

void Level73_Ballon::Start() {
    touch_ = GetComponent<TouchSpriteRenderer>();
    render_ = GetComponent<eng::SpriteRenderer>();
    if (touch_) {
        touch_->eventOnMouseDown.Subscribe(*this, &Level73_Ballon::OnDown);
        touch_->eventOnMouseDrag.Subscribe(*this, &Level73_Ballon::OnDrag);
        touch_->eventOnMouseUp.Subscribe(*this, &Level73_Ballon::OnUp);
    }
    const LevelControl* level = LevelControl::Instance.get();
    const eng::Camera* cam = level ? level->GetCamera() : nullptr;
    // With a view half height of 10 the ceiling is 10 - 2.28 - 3.2 = 4.52. Without a camera it is
    // -5.48, below the pump's seat, so a released balloon does not rise.
    dYMax = (cam ? cam->orthographicSize : 0) - kCeilingDrop - kHudBand;
    IsAction = false;
    IsTouch = false;
}

void Level73_Ballon::OnDown() {
    // The exact comparison works because the pump sets the scale to 1 itself. IsAction keeps a
    // later press on a floating balloon from calling up another one.
    if (!IsAction && transform()->localScale().x == 1) {
        if (pitton) pitton->NextBallon();
        IsAction = true;
        // From here the ribbon travels with the balloon; until now it stood on its own at the
        // pump.
        if (trfChild) trfChild->transform()->SetParent(transform(), true);
    }
    if (!IsAction) return;
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime).OnComplete([this] {
        if (trfChild) trfChild->transform()->SetLocalRotation(eng::Quaternion::identity());
    });
    IsTouch = true;
    if (pitton) pitton->ShowShadow(color, true);
}

void Level73_Ballon::OnDrag() {
    if (IsAction) LevelScript::Follow(*transform());
}

void Level73_Ballon::OnUp() {
    // A balloon still on the pump gets releases too, and must not be matched to a place.
    if (!IsAction) return;
    if (pitton) pitton->ShowShadow(color, false);
    eng::Transform* place = nullptr;
    if (!pitton || !pitton->GetPosBallon(transform()->position(), color, place)) {
        // Clearing IsTouch hands the balloon to Update, which lets it rise; the place lists are
        // untouched, so it can try again.
        IsTouch = false;
        return;
    }
    IsTouch = true;
    eng::Tween::MoveTo(*transform(), place->position(), LevelScript::kStepTime);
    eng::Tween::RotateTo(*transform(), {0, 0, place->eulerAngles().z}, LevelScript::kStepTime);
    place->gameObject()->SetActive(true);
    if (auto* mark = place->GetComponent<eng::SpriteRenderer>()) {
        // Balloon and ribbon both take the place marker's sorting order, which lifts them from the
        // orders they had on the pump.
        if (render_) render_->SetSortingOrder(mark->sortingOrder());
        if (trfChild) trfChild->SetSortingOrder(mark->sortingOrder());
    }
    // Once placed it cannot be picked up again, so Done is reached once per balloon.
    if (touch_) touch_->ActiveFalse();
    Done();
}

void Level73_Ballon::Update() {
    if (!IsAction || IsTouch || LevelScript::Paused()) return;  // it hangs while play is held
    const eng::Vector3 p = transform()->position();
    // The height is checked before the step, so the last one may end up to one frame's rise above
    // dYMax.
    if (p.y < dYMax) transform()->SetPosition({p.x, p.y + speed * eng::Time::deltaTime(), p.z});
}
