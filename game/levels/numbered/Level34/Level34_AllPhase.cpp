/*
 * Keeps the bowl's picture in step with CurrentColor and ends the first phase. A pour goes through
 * AddColor, which asks Mix for the result and swaps the shown object if the colour changes.
 * OnClearColor empties the bowl with a fade, and CheckColor weighs its colour against the two done
 * flags.
 */
#include "Level34_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

using C = Level34ColorType;

// Red, then Yellow, gives Orange, and Blue on top gives Black. Pairs of primaries are listed in
// both orders because the table is matched exactly. A non-primary poured into an empty bowl leaves
// it at None.
C Level34_AllPhase::Mix(C bowl, C poured) {
    struct Rule {
        C bowl, poured, result;
    };
    static constexpr Rule kRules[] = {
        {C::Red, C::Yellow, C::Orange},   {C::Red, C::Blue, C::Purple},    {C::Yellow, C::Red, C::Orange},
        {C::Yellow, C::Blue, C::Green},   {C::Blue, C::Red, C::Purple},    {C::Blue, C::Yellow, C::Green},
        {C::Orange, C::Blue, C::Black},   {C::Purple, C::Yellow, C::Black}, {C::Green, C::Red, C::Black},
    };
    const bool primary = poured == C::Red || poured == C::Yellow || poured == C::Blue;
    if (bowl == C::None) return primary ? poured : bowl;
    for (const Rule& r : kRules)
        if (r.bowl == bowl && r.poured == poured) return r.result;
    return bowl;
}

void Level34_AllPhase::AddColor(C Color) {
    const C next = Mix(CurrentColor, Color);
    if (next == CurrentColor) return;
    if (eng::Transform* old = Shown(CurrentColor)) old->gameObject()->SetActive(false);
    if (eng::Transform* now = Shown(next)) now->gameObject()->SetActive(true);
    CurrentColor = next;
}

void Level34_AllPhase::OnClearColor() {
    // Looked up before the reset, since None has no object.
    eng::Transform* shown = Shown(CurrentColor);
    CurrentColor = C::None;
    if (!shown) return;
    auto* render = shown->GetComponent<eng::SpriteRenderer>();
    if (!render) {
        shown->gameObject()->SetActive(false);
        return;
    }
    eng::Tween::ColorTo(*render, {0, 0, 0, 0}, kFade).OnComplete([r = eng::Ref<eng::SpriteRenderer>(render)] {
        if (!r) return;
        // The fade left the sprite transparent; without this it would stay invisible the next time
        // its colour is mixed.
        r->SetColor(eng::Color::white());
        r->gameObject()->SetActive(false);
    });
}

bool Level34_AllPhase::CheckColor() const {
    return (CurrentColor == C::Orange && !CheckDoneOrange) || (CurrentColor == C::Black && !CheckDoneBlack);
}

void Level34_AllPhase::EndPhase1(TouchSpriteRenderer* touch) {
    if (!LevelScript::Finished(touchPhase1, touch)) return;
    if (trfLine) trfLine->gameObject()->SetActive(true);
    if (trfPhase1) trfPhase1->gameObject()->SetActive(false);
    if (trfPhase2) eng::Tween::LocalMoveX(*trfPhase2, 0, kSlide).SetLink(*trfPhase2);
}
