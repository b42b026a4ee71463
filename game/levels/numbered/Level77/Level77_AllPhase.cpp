/*
 * Runs a chain of steps from the roaches to the rebuilt television, each step opening the next.
 * The controller walks the roaches out, and only at the end of that walk are their touch handlers
 * connected and the bin and spray bottle brought in. Its three lists act as counters: when the
 * roaches run out the old pieces accept touches, when the pieces run out the new screen slides in,
 * and when the new parts run out the remote control is enabled. Delayed steps hold eng::Ref
 * handles and test them before use, because they run later.
 */
#include "game/levels/numbered/Level77/Level77_AllPhase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/SpineAnim.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace {
bool SoundSetting() { return GameConfig::Data.VolumeSound; }
void SetShown(eng::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
// Matches by address. An item that is not in the list leaves the list as it was.
template <class T>
void Remove(std::vector<eng::Ref<T>>& list, const T* item) {
    list.erase(std::remove_if(list.begin(), list.end(), [item](const eng::Ref<T>& r) { return r.get() == item; }),
               list.end());
}
}  // namespace

// ---- roach

void Level77_CC::Start() {
    // Roaming and touches stay off until CallStart, which the controller calls when the roach has
    // finished its walk out.
    IsInit = false;
    IsAlive = true;
    eng::Ref<Level77_CC> self(this);
    eng::Tween::DelayedCall(1, [self] {
        // The crawling sound keeps to the sound setting like every other.
        if (!self || !self->source || !SoundSetting()) return;
        self->source->clip = self->clipMove;
        self->source->Play();
    });
}

void Level77_CC::CallStart() {
    IsInit = true;
    // Without a first wait, timeMove would still be 0 and the next Update would send the roach off
    // at once.
    timeMove = Module::EasyRandom(kMinWait, kMaxWait);
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level77_CC::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level77_CC::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level77_CC::OnUp);
}

void Level77_CC::Update() {
    // Follow stands first in the test so that hold_ is consulted on each update, even for a dead
    // or waiting roach. While it returns true the countdown stands still too.
    if (hold_.Follow() || !IsInit || !IsAlive) return;
    timeMove -= eng::Time::deltaTime();
    if (timeMove > 0) return;
    RandomMove();
    timeMove = Module::EasyRandom(kMinWait, kMaxWait);
}

// The duration grows with the distance: above 2 units the roach flies at 0.35 s a unit, otherwise
// it walks at 1 s a unit. So 4 units take 1.4 s in flight, while 2 units take 2 s on foot.
void Level77_CC::RandomMove() {
    eng::Transform& t = *transform();
    const eng::Vector3 p = t.position();
    const float x = Module::EasyRandom(kRoamMinX, kRoamMaxX);
    const float y = Module::EasyRandom(kRoamMinY, kRoamMaxY);
    const eng::Vector3 target{x, y, p.z};
    const float d = eng::Vector3::Distance(p, target);
    // Dividing by d gives a direction of length 1; the test avoids a division by zero when the
    // target is the roach's own spot.
    t.SetUp(d <= 0.00001f ? eng::Vector3{0, 0, 0} : (target - p) / d);
    const bool fly = d > kFlyOver;
    if (anim) anim->Play(fly ? "Action_2" : "Action_1", true, 1);
    if (source && SoundSetting()) {
        source->clip = fly ? clipFly : clipMove;
        source->Play();
    }
    eng::Ref<Level77_CC> self(this);
    hold_.Add(eng::Tween::MoveTo(t, target, d * (fly ? kFlyPerUnit : kWalkPerUnit)).OnComplete([self] {
        if (!self) return;
        if (self->anim) self->anim->Play("Idle", true, 1);
        // The scene sets this source to loop, so it has to be stopped on arrival.
        if (self->source) self->source->Stop();
    }));
}

void Level77_CC::OnDown() {
    if (!IsInit) return;
    // A live roach can't be dragged. A press sends it to a new point and restarts its wait, so
    // Update doesn't move it again straight away.
    if (IsAlive) {
        RandomMove();
        timeMove = Module::EasyRandom(kMinWait, kMaxWait);
        return;
    }
    if (trfDie) trfDie->SetSortingOrder(10);
    LevelScript::PickSound();
}

void Level77_CC::OnDrag() {
    if (!IsInit || IsAlive) return;
    LevelScript::Follow(*transform());
}

void Level77_CC::OnUp() {
    if (!IsInit || IsAlive || !touch) return;
    if (trfDie) trfDie->SetSortingOrder(10);
    if (!trfDrop) return;
    const eng::Vector3 p = touch->transform()->position();
    const eng::Vector2 s = touch->size;
    const eng::Vector3 d = trfDrop->position();
    // An overlap test with both positions taken as lower-left corners; touching edges count. With
    // the scene's numbers, a bin at x -3.45 gives d.x -3.55 and a width of 1.2, so a roach 1 wide
    // is accepted from x -4.55 to -2.35, the bin's own width.
    if (!(d.x + sizeDrop.x >= p.x && d.y + sizeDrop.y >= p.y && p.x + s.x >= d.x && p.y + s.y >= d.y)) return;
    if (trfDie) trfDie->SetSortingOrder(-2);
    LevelScript::PutSound();
    touch->ActiveFalse();
    // Must come before the next line: it makes the roach a child of the bin, and posDrop is a
    // place measured from the bin.
    if (Level77_AllPhase::Instance) Level77_AllPhase::Instance->CheckCleanCC(this);
    transform()->SetLocalPosition(posDrop);
}

// The first test lets a roach die once and not before its walk out has ended. The live figure is
// swapped for the dead one at once; the fall follows after a delay of one frame's length.
void Level77_CC::OnDie() {
    if (!IsInit || !IsAlive) return;
    if (trfDie) trfDie->gameObject()->SetActive(true);
    if (anim) anim->gameObject()->SetActive(false);
    IsAlive = false;
    timeMove = 100;
    eng::Ref<Level77_CC> self(this);
    eng::Tween::DelayedCall(eng::Time::deltaTime(), [self] {
        if (!self) return;
        eng::Transform& t = *self->transform();
        const float y = Module::EasyRandom(kFallMinY, kFallMaxY);
        const bool right = t.position().x > 0;
        // The roach falls across the middle: from x 2 it lands between -3.0 and -0.5, from x -2
        // between 0.5 and 3.0.
        const float x = right ? Module::EasyRandom(-3.0f, -0.5f) : Module::EasyRandom(0.5f, 3.0f);
        if (self->trfDie) {
            eng::Transform& die = *self->trfDie->transform();
            // The dead figure starts raised and tilted within the roach and settles to zero in the
            // same time as the roach falls. Its twitch starts once it lies level.
            die.SetLocalPosition({0, 0.25f, 0});
            self->trfDie->SetFlipX(!right);
            die.SetLocalEulerAngles({0, 0, right ? -kTilt : kTilt});
            eng::Ref<eng::SpriteRenderer> dead = self->trfDie;
            eng::Tween::LocalRotateTo(die, {0, 0, 0}, kFall).OnComplete([dead] {
                if (!dead) return;
                if (auto* a = dead->GetComponent<eng::Animator>()) a->SetEnabled(true);
            });
            eng::Tween::LocalMoveTo(die, {0, 0, 0}, kFall);
        }
        // RandomMove left the roach turned to its heading; cleared here so that the figure's local
        // angles are measured from level.
        t.SetLocalEulerAngles({0, 0, 0});
        // Two eases bend the path: the drop gathers speed while the sideways motion slows down.
        eng::Tween::MoveY(t, y, kFall).SetEase(eng::Ease::InQuad);
        eng::Tween::MoveX(t, x, kFall).SetEase(eng::Ease::OutCubic);
    });
}

void Level77_CC::OnReset() {
    if (trfDie) {
        trfDie->gameObject()->SetActive(false);
        if (auto* a = trfDie->GetComponent<eng::Animator>()) a->SetEnabled(false);
    }
    if (anim) anim->gameObject()->SetActive(true);
    IsAlive = true;
    eng::Transform& t = *transform();
    const float z = t.position().z;
    const float x = Module::EasyRandom(-3.44f, 3.44f);
    const float y = Module::EasyRandom(1.03f, 5.16f);
    t.SetPosition({x, y, z});
}

// ---- spray bottle

void Level77_BinhXit::CallStart() {
    // Read after the slide-in has ended, so this is the bottle's place in the room, to which OnUp
    // returns it. Read earlier, it would send the bottle back outside.
    posBegin = transform()->position();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level77_BinhXit::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level77_BinhXit::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level77_BinhXit::OnUp);
    }
    render = GetComponent<eng::SpriteRenderer>();
}

void Level77_BinhXit::OnDown() {
    SetShown(trfWater.get(), true);
    if (sound && SoundSetting()) sound->volume = 1;
    if (render) render->SetSortingOrder(10);
}

void Level77_BinhXit::OnDrag() {
    LevelScript::Follow(*transform());
    if (!trfCenter) return;
    const eng::Vector3 c = trfCenter->position();
    for (auto& cc : CCs) {
        if (!cc || !cc->IsAlive) continue;
        const eng::Vector3 p = cc->transform()->position();
        // The reach is a square around the nozzle, not a circle: with the nozzle at (1, 2), a
        // roach at (1.4, 2.4) dies although it is more than 0.5 away in a straight line.
        if (std::fabs(p.x - c.x) <= kReach && std::fabs(p.y - c.y) <= kReach) cc->OnDie();
    }
}

void Level77_BinhXit::OnUp() {
    if (sound && SoundSetting()) sound->volume = 0;
    if (render) render->SetSortingOrder(0);
    SetShown(trfWater.get(), false);
    // The bottle goes back to its place while a roach lives, and leaves the room for good after
    // the last one.
    const bool anyAlive = std::any_of(CCs.begin(), CCs.end(), [](const eng::Ref<Level77_CC>& cc) { return cc && cc->IsAlive; });
    if (anyAlive)
        eng::Tween::MoveTo(*transform(), posBegin, 0.2f);
    else
        eng::Tween::MoveX(*transform(), kAway, 1);
}

// ---- controller

const eng::Vector3 Level77_AllPhase::kFirstPoints[4] = {
    {0.44f, 2.92f, 0}, {0.4f, 2.86f, 0}, {0.12f, 2.98f, 0}, {-0.38f, 2.67f, 0}};
// Indexed like touchCCs: roach 0 passes (0.44, 2.92) and ends its walk at (-1.95, 2.04).
const eng::Vector3 Level77_AllPhase::kSecondPoints[4] = {
    {-1.95f, 2.04f, 0}, {1.89f, 1.3f, 0}, {-1.59f, 4.34f, 0}, {2.92f, 3.74f, 0}};

void Level77_AllPhase::Start() {
    eng::Ref<Level77_AllPhase> self(this);
    eng::Tween::DelayedCall(kIntroWait, [self] {
        if (!self) return;
        for (int i = 0; i < 4 && i < static_cast<int>(self->touchCCs.size()); ++i) self->Intro(i);
    });
}

void Level77_AllPhase::Intro(int i) {
    eng::Ref<Level77_CC> cc = touchCCs[static_cast<size_t>(i)];
    if (!cc) return;
    if (cc->anim) cc->anim->Play("Action_1", true, 1);
    eng::Ref<Level77_AllPhase> self(this);
    eng::Tween::MoveTo(*cc->transform(), kFirstPoints[i], kLeg).SetEase(eng::Ease::Linear).OnComplete([self, cc, i] {
        if (!self || !cc) return;
        // The scene draws the roaches at -1, behind the television pieces at 0. After the first
        // leg they come out in front.
        if (cc->anim)
            if (auto* mesh = cc->anim->GetComponent<eng::Renderer>()) mesh->SetSortingOrder(1);
        eng::Tween::MoveTo(*cc->transform(), kSecondPoints[i], kLeg).SetEase(eng::Ease::Linear).OnComplete([self, cc, i] {
            if (!self || !cc) return;
            if (cc->anim) cc->anim->Play("Idle", true, 1);
            cc->CallStart();
            // All four walks start together and last two legs of 0.5 s, so the fourth roach alone
            // brings in the tools. With fewer than four in the list they would not come.
            if (i != 3) return;
            if (self->trfThungRac) eng::Tween::MoveX(*self->trfThungRac, kBinX, kToolsIn);
            eng::Ref<Level77_BinhXit> bottle = self->binhXit;
            if (bottle)
                eng::Tween::MoveX(*bottle->transform(), kBottleX, kToolsIn).OnComplete([bottle] {
                    if (bottle) bottle->CallStart();
                });
        });
    });
}

void Level77_AllPhase::CheckCleanCC(Level77_CC* cc) {
    if (!cc) return;
    // As a child of the bin, the dead roach leaves the room with it later.
    if (trfThungRac) cc->transform()->SetParent(trfThungRac.get(), true);
    Remove(touchCCs, cc);
    if (!touchCCs.empty()) return;
    for (auto& piece : touchManhTVs)
        if (piece) piece->ActiveTrue();
}

void Level77_AllPhase::CheckNextPhase(TouchSpriteRenderer* piece) {
    if (!piece) return;
    Remove(touchManhTVs, piece);
    eng::Ref<eng::Transform> moved(piece->transform());
    eng::Ref<eng::Transform> bin = trfThungRac;
    // Joined to the bin only after shrinking, so the scale is animated under the piece's first
    // parent.
    eng::Tween::ScaleTo(*moved, eng::Vector3{0.75f, 0.75f, 0}, 0.2f).OnComplete([moved, bin] {
        if (moved && bin) moved->SetParent(bin.get(), true);
    });
    if (!touchManhTVs.empty()) return;
    eng::Ref<Level77_AllPhase> self(this);
    // Waits as long as the shrink above, to let the last piece settle in the bin before it slides
    // off.
    eng::Tween::DelayedCall(0.2f, [self] {
        if (!self) return;
        if (self->trfThungRac) eng::Tween::MoveX(*self->trfThungRac, -14.5f, 1);
        if (self->trfNewPhase) eng::Tween::MoveX(*self->trfNewPhase, 0, 1);
    });
}

namespace {
void PopIn(eng::Transform* t) {
    if (!t) return;
    SetShown(t, true);
    t->SetLocalScale({1.2f, 1.2f, 1.2f});
    t->SetLocalEulerAngles({0, 0, -90});
    eng::Tween::ScaleTo(*t, 1.0f, 0.5f);
    eng::Tween::LocalRotateTo(*t, {0, 0, 0}, 0.5f);
}
}  // namespace

void Level77_AllPhase::CheckTV(TouchSpriteRenderer* part) {
    if (!part) return;
    Remove(touchTVs, part);
    // The branches below depend on the object names given to the parts in the scene; a renamed
    // part would still be counted but would show nothing on the television.
    const std::string& name = part->gameObject()->name;
    if (name == "Chan" && trfChanTV && trfTV) {
        SetShown(trfChanTV.get(), true);
        trfChanTV->SetLocalPosition({2.557f, -5, 0});
        trfTV->SetLocalPosition({0.41f, -0.39f, 0});
        trfTV->SetLocalEulerAngles({0, 0, -10.854f});
        eng::Ref<eng::Transform> stand = trfChanTV, tv = trfTV;
        // Three steps of 0.25 s: the set rocks from -10.854 to 6.75 degrees, the stand slides up
        // from -5 to -3.413, then the set settles level on it.
        eng::Tween::LocalRotateTo(*tv, {0, 0, 6.75f}, 0.25f);
        eng::Tween::LocalMoveTo(*tv, {-0.34f, 0.16f, 0}, 0.25f).OnComplete([stand, tv] {
            if (!stand) return;
            eng::Tween::LocalMoveY(*stand, -3.413f, 0.25f).OnComplete([tv] {
                if (!tv) return;
                eng::Tween::LocalMoveTo(*tv, {-0.01f, 0.03f, 0}, 0.25f);
                eng::Tween::LocalRotateTo(*tv, {0, 0, 0}, 0.25f);
            });
        });
    } else if (name == "ManHinh" && renderManHinhTV) {
        renderManHinhTV->gameObject()->SetActive(true);
        // Starts fully transparent, so the screen fades in instead of appearing at once.
        renderManHinhTV->SetColor({0, 0, 0, 0});
        eng::Tween::ColorTo(*renderManHinhTV, eng::Color(1, 1, 1, 1), 0.5f);
    } else if (name == "Angten" && trfAngten) {
        SetShown(trfAngten.get(), true);
        trfAngten->SetLocalPosition({-1.13f, 5.02f, 0});
        trfAngten->SetLocalEulerAngles({0, 0, 90});
        eng::Tween::LocalMoveTo(*trfAngten, {0, 4.13f, 0}, 0.5f);
        eng::Tween::LocalRotateTo(*trfAngten, {0, 0, 0}, 0.5f);
    } else if (name == "NutDo") {
        PopIn(trfNutDo.get());
    } else if (name == "NutVang") {
        PopIn(trfNutVang.get());
    } else if (name == "NutXanhLa") {
        PopIn(trfNutXanhLa.get());
    } else if (name == "NutXanh") {
        PopIn(trfNutXanh.get());
    }
    // Looks at the list alone, so the remote control is enabled while the last part is still
    // moving into place.
    if (touchTVs.empty() && touchControlTV) touchControlTV->ActiveTrue();
}
