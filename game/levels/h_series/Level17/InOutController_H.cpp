/*
 * Leads the shield through its break, the placing of the pieces and its return. The controller
 * hides the pieces and triggers the intro; events in that clip bring the pieces back and hide the
 * shield. Each placed piece then reports through the static Intance, and the last report starts
 * the outro, whose final event calls Done. The controller and the shield hold separate piece
 * lists, and only the controller's shrinks.
 */
#include "InOutController_H.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
eng::Animator* AnimatorOf(const eng::Ref<ItemGame>& piece) {
    return piece ? piece->GetComponent<eng::Animator>() : nullptr;
}
}  // namespace

// ---- the whole shield ----

void LevelKhienIntro_H::RegisterMethods(eng::MethodTable& m) {
    // Clip events find these methods by string, so a name here must match the one used in the
    // animator's states.
    m.Add("ActiveAnimPie", &LevelKhienIntro_H::ActiveAnimPie);
    m.Add("Ingame", &LevelKhienIntro_H::Ingame);
    m.Add("PlayClipDone", &LevelKhienIntro_H::PlayClipDone);
    m.Add("EndLevel", &LevelKhienIntro_H::EndLevel);
    m.Add("PlayClipBreak", &LevelKhienIntro_H::PlayClipBreak);
}

void LevelKhienIntro_H::PlayAnimIntro() {
    if (animator) animator->SetTrigger("intro");
}

void LevelKhienIntro_H::PlayAnimOutro() {
    if (animator) animator->SetTrigger("outro");
}

void LevelKhienIntro_H::ActiveAnimPie() {
    PlayClipBreak();
    // Piece i waits i times 0.05 s, so four pieces return at 0, 0.05, 0.1 and 0.15 s. Ingame must
    // have shown their parent before this, or the pieces would be switched on under a hidden one.
    for (size_t i = 0; i < itemGames.size(); ++i) {
        if (itemGames[i]) itemGames[i]->gameObject()->SetActive(false);
        ActivePerPie(static_cast<int>(i), static_cast<float>(i) * kPieceGap);
    }
    gameObject()->SetActive(false);
}

void LevelKhienIntro_H::ActivePerPie(int index, float timeDelay) {
    // Captures the piece itself and not this, so the delayed call needs nothing from the shield,
    // which is hidden by then.
    auto show = [piece = itemGames[static_cast<size_t>(index)]] {
        if (!piece) return;
        piece->gameObject()->SetActive(true);
        if (auto* anim = AnimatorOf(piece)) anim->SetEnabled(true);
    };
    if (timeDelay == 0) {
        show();
        return;
    }
    // The tween library's delayed call: it outlives this object's hiding.
    eng::Tween::DelayedCall(timeDelay, show);
}

void LevelKhienIntro_H::Ingame() { Show(itemParent, true); }

void LevelKhienIntro_H::PlayClipDone() {
    LevelScript::Effect(clipDone);
    Show(vfxClean, true);
}

void LevelKhienIntro_H::EndLevel() { Done(); }

void LevelKhienIntro_H::PlayClipBreak() { LevelScript::Effect(clipBreak); }

// ---- the controller ----

void InOutController_H::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnPlayIntro", &InOutController_H::OnPlayIntro);
    m.Add("ActiveAnimOutro", &InOutController_H::ActiveAnimOutro);
}

void InOutController_H::Start() {
    Intance = this;
    Show(itemParent, true);
    // Keeps the pieces' clips from playing during the opening second; ActivePerPie enables each
    // animator when its piece returns.
    for (const auto& piece : itemGames)
        if (auto* anim = AnimatorOf(piece)) anim->SetEnabled(false);
    Invoke("OnPlayIntro", kIntroAfter);
}

void InOutController_H::OnPlayIntro() {
    Show(itemParent, false);
    if (!intro) return;
    intro->gameObject()->SetActive(true);
    intro->PlayAnimIntro();
}

void InOutController_H::CheckDoneItem(ItemGame* itemGame) {
    auto it = std::find_if(itemGames.begin(), itemGames.end(),
                           [itemGame](const eng::Ref<ItemGame>& p) { return p.get() == itemGame; });
    // A piece already taken off the list is not found again, so a repeated report cannot start a
    // second outro.
    if (it == itemGames.end()) return;
    itemGames.erase(it);
    if (!itemGames.empty()) return;
    Show(itemParent, false);
    // The shield has been inactive since the break and must be active again before the outro is
    // triggered on it.
    if (intro) intro->gameObject()->SetActive(true);
    Invoke("ActiveAnimOutro", kOutroAfter);
}

void InOutController_H::ActiveAnimOutro() {
    if (intro) intro->PlayAnimOutro();
}

// ---- a piece ----

DraDropOneToOneKhien_H::DraDropOneToOneKhien_H() {
    failure = DragH::Failure::OrderOnly;
    afterDone = [](OneToOneDrop& piece) {
        if (InOutController_H::Intance) InOutController_H::Intance->CheckDoneItem(&piece);
    };
}
