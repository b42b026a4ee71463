/*
 * Runs three tip-driven tools through press, drag and release. The spray and the oil dropper use
 * up their spots while dragged, and release only checks whether that list is empty; the medicine
 * dropper decides everything at release. Unfinished spot lists survive a release, so the next
 * press carries on from there. A finished tool hands over through Level119_AllPhase's current
 * instance, and the handover is skipped when there is none.
 */
#include "game/levels/numbered/Level119/Level119_Droppers.h"

#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/levels/numbered/Level119/Level119_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr float kTilt = -30;

void PlayClip(const eng::AudioClipPtr& clip) {
    LevelScript::Effect(clip);
}

template <class T>
void ShowAll(const std::vector<eng::Ref<T>>& list, bool on) {
    for (const auto& entry : list)
        if (entry) entry->gameObject()->SetActive(on);
}

// Spots and marks are paired by index, so a null mark is still erased; keeping it would pair each
// later spot with the wrong mark. An index past the end is ignored, which lets the marks list be
// shorter.
template <class T>
void HideAt(std::vector<eng::Ref<T>>& list, size_t i) {
    if (i >= list.size()) return;
    if (list[i]) list[i]->gameObject()->SetActive(false);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace

// ---- spray bottle ----

void Level119_BinhXit::OnDown() {
    LevelScript::PickSound();
    ShowAll(posGoiys, true);
}

void Level119_BinhXit::OnDrag() {
    Level119_Tool::OnDrag();
    const int i = FirstInReach(posDrops, Tip(trfCenter), kReach);
    if (i < 0) return;
    const auto at = static_cast<size_t>(i);
    PlayClip(clip);
    if (trfVoi) {
        eng::Tween::LocalMoveY(*trfVoi, 3.5f, 0.2f).OnComplete([voi = trfVoi] {
            if (voi) eng::Tween::LocalMoveY(*voi, 3.85f, 0.2f);
        }).SetLink(*this);
    }
    // The spot is fetched before the erase, because afterwards the same index names the next spot.
    if (eng::Transform* spot = posDrops[at].get())
        if (auto* sprite = spot->GetComponent<eng::SpriteRenderer>())
            eng::Tween::ColorTo(*sprite, eng::Color::white(), 0.4f);
    posDrops.erase(posDrops.begin() + i);
    HideAt(posGoiys, at);
}

void Level119_BinhXit::OnUp() {
    ShowAll(posGoiys, false);
    if (!posDrops.empty()) {
        GoHome();
        return;
    }
    Level119_AllPhase::EmoHappy();
    Level119_AllPhase::SlideOut(eng::Ref<eng::Transform>(transform()));
    if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) Level119_AllPhase::SlideIn(phase->trfBong);
}

// ---- medicine dropper ----

void Level119_KhuTrung::OnDown() {
    LevelScript::PickSound();
    eng::Tween::LocalRotateTo(*transform(), {0, 0, kTilt}, 0.2f).SetLink(*this);
}

void Level119_KhuTrung::OnUp() {
    // A missing medicine sprite counts as a miss, so the lines below can use it unchecked.
    if (!trfThuoc || !InReach(Tip(trfCenter), trfThuoc->transform()->position(), kReach)) {
        LevelScript::PutSound();
        GoHome(kHome);
        eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, 0.2f).SetLink(*this);
        return;
    }
    Level119_AllPhase::EmoHappy();
    if (trfThuocTrong) eng::Tween::ScaleY(*trfThuocTrong, 0, 0.5f);
    PlayClip(clip);
    if (LevelManager::Instance)
        if (LevelControl* level = LevelManager::Instance->currentLevel.get()) level->UpdatePhase();
    // The second paper waits for this half-second tween; the callback looks the level up again, as
    // it may be gone by then.
    eng::Tween::ColorTo(*trfThuoc, eng::Color::white(), 0.5f).OnComplete([] {
        if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) phase->ShowParper2();
    });
    if (touch) touch->ActiveFalse();
}

// ---- oil dropper ----

void Level119_Tinhdau::OnDown() {
    LevelScript::PickSound();
    eng::Tween::LocalRotateTo(*transform(), {0, 0, kTilt}, 0.2f).SetLink(*this);
    ShowAll(posGoiys, true);
}

void Level119_Tinhdau::OnDrag() {
    Level119_Tool::OnDrag();
    const int i = FirstInReach(trfThuoc, Tip(trfCenter), kReach);
    if (i < 0) return;
    PlayClip(clip);
    if (eng::SpriteRenderer* spot = trfThuoc[static_cast<size_t>(i)].get())
        eng::Tween::ColorTo(*spot, eng::Color::white(), 0.5f);
    trfThuoc.erase(trfThuoc.begin() + i);
    // Counted after the erase: with four spots, the first drop leaves three and scales the content
    // to 0.75, and the last leaves none and scales it to 0.
    if (trfThuocTrong) eng::Tween::ScaleY(*trfThuocTrong, 0.25f * static_cast<float>(trfThuoc.size()), 0.5f);
    HideAt(posGoiys, static_cast<size_t>(i));
}

void Level119_Tinhdau::OnUp() {
    ShowAll(posGoiys, false);
    LevelScript::PutSound();
    if (!trfThuoc.empty()) {
        GoHome(kHome);
        eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, 0.2f).SetLink(*this);
        return;
    }
    Level119_AllPhase::EmoHappy();
    if (touch) touch->ActiveFalse();
    if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) phase->ShowMassage();
}
