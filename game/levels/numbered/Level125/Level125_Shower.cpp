#include "game/levels/numbered/Level125/Level125_Shower.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/core/SoundManager.h"
#include "game/levels/numbered/Level125/Level125_AllPhase.h"

namespace {
// Every shower readies or rinses with the same spray.
constexpr eng::Vector2 kSpray{2.2551f, 2.2551f};
constexpr eng::Vector3 kSprayOffset{0, 0.39f, 0};

void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void Level125_FirstShower::SetUp() { ArmToPaint({SurfaceAt(), kSpray, kSprayOffset}); }

void Level125_FirstShower::ShowEffect(bool on) { Show(trfEffect, on); }

void Level125_FirstShower::Finish() {
    Love();
    if (touch) touch->ActiveFalse();
    ArmToWash(kSpray, kSprayOffset);
    GoBack().OnComplete([this] {
        if (eng::Transform* next = SecondShower()) {
            if (auto* box = next->GetComponent<eng::BoxCollider2D>()) box->SetEnabled(true);
            if (auto* sprite = next->GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(true);
        }
        gameObject()->SetActive(false);
    });
}

void Level125_Shower1_2::ShowEffect(bool on) { Show(trfEffect, on); }

void Level125_Shower1_2::Finish() {
    for (Rubsheet* sheet : Surfaces())
        if (sheet)
            if (eng::Transform* parent = sheet->transform()->parent()) parent->gameObject()->SetActive(false);
    Love();
    if (touch) touch->ActiveFalse();
    SlideOut();
    Clean();
    if (Level125_AllPhase* phase = Level125_AllPhase::Instance.get()) phase->Rinsed(this);
}

void Level125_Shower2_2::Clean() {
    Show(trfClean, true);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(kFinishCue);
}
