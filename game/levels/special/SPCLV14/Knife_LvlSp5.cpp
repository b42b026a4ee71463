/*
 * Plays a timed cut by moving a knife and writing its world x into the materials of the sprites
 * being cut. OnMove builds the material copies in cuts_ and then starts Cut, which reaches them
 * through SetLine, so the copies must exist before the coroutine runs. Without a knife object
 * nothing starts.
 */
#include "game/levels/special/SPCLV14/Knife_LvlSp5.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/TouchList.h"

namespace {

void Fx(const eng::AudioClipPtr& clip) {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(clip);
}

}  // namespace

float Knife_LvlSp5::KnifeX() const { return Knife_Obj ? Knife_Obj->transform()->position().x : 0; }

void Knife_LvlSp5::SetLine(float x) {
    for (const auto& m : cuts_) m->SetFloat("Process", x);
}

void Knife_LvlSp5::OnMove() {
    if (!Knife_Obj) return;
    cuts_.clear();
    const float x = KnifeX();
    for (const auto& [list, arrow] : {std::pair{&sprMain, 0.0f}, std::pair{&sprLast, 1.0f}})
        for (const auto& spr : *list) {
            if (!spr) continue;
            // Each sprite needs its own copy because "Arrow" differs between the two lists; with
            // no material set, the sprite's current one is copied.
            eng::MaterialPtr cut = material ? eng::Material::Copy(*material) : eng::Material::Copy(*spr->sharedMaterial());
            cut->SetFloat("Arrow", arrow);
            cut->SetFloat("Process", x);
            spr->SetMaterial(cut);
            cuts_.push_back(std::move(cut));
        }
    StartCoroutine(Cut());
}

eng::Routine Knife_LvlSp5::Cut() {
    eng::Transform& knife = *Knife_Obj->transform();
    if (PointStart) knife.SetPosition(PointStart->transform()->position());
    if (!Points.empty()) {
        for (const auto& point : Points) {
            if (!point || !Knife_Obj) continue;
            eng::Tween::MoveTo(knife, point->transform()->position(), timeKnife).SetEase(eng::Ease::Linear);
            co_await eng::WaitForSeconds(timeKnife);
            Fx(soundKnife);
            // The line moves only when the downstroke completes. The upstroke is not waited for,
            // so it overlaps the move to the next point: three points at 0.25 s take about 1.5 s.
            eng::Tween::LocalRotateTo(knife, rotate, timeKnife).OnComplete([self = eng::Ref<Knife_LvlSp5>(this)] {
                if (!self || !self->Knife_Obj) return;
                eng::Tween::LocalRotateTo(*self->Knife_Obj->transform(), self->rotateBase, self->timeKnife);
                self->SetLine(self->KnifeX());
            });
            co_await eng::WaitForSeconds(timeKnife);
        }
    } else {
        Fx(soundKnife_long);
        if (PointEnd) eng::Tween::MoveTo(knife, PointEnd->transform()->position(), timeKnife).SetEase(eng::Ease::Linear);
        for (float elapsed = 0; elapsed <= timeKnife;) {
            elapsed += eng::Time::deltaTime();
            SetLine(KnifeX());
            co_await eng::NextFrame{};
        }
    }
    // After chops this carries the knife away without moving the line, which stays at the last
    // chop's x.
    if (PointEnd) eng::Tween::MoveTo(knife, PointEnd->transform()->position(), timeKnife).SetEase(eng::Ease::Linear);
    co_await eng::WaitForSeconds(timeKnife);
    // The long cut's knife stops moving in the frame after its line was last
    // read; reading it once more where the knife rests takes the cut through
    // to the end.
    if (Points.empty()) SetLine(KnifeX());
    // Swapped last, so the cut sprites stay visible until the knife has finished.
    TouchList::SetActive(ObjHides, false);
    TouchList::SetActive(ObjShows, true);
}
