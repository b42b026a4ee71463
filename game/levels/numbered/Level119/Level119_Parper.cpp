/*
 * Lays a paper and lets it soak, with the shared order in the base class and the differences in
 * Reach, Settling and Next. A release in reach runs the 0.2 s move, the sprite change, Settling,
 * the soak, and then the exit with the next tool coming in.
 */
#include "game/levels/numbered/Level119/Level119_Parper.h"

#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ColorsGame.h"
#include "game/levels/numbered/Level119/Level119_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level119_Parper::Start() {
    Level119_Tool::Start();
    render = GetComponent<eng::SpriteRenderer>();
}

void Level119_Parper::OnUp() {
    LevelScript::PutSound();
    const float reach = Reach();
    if (!InReach(transform()->position(), posDrop, {reach, reach})) {
        GoHome();
        return;
    }
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveTo(*transform(), posDrop, 0.2f).OnComplete([this] {
        if (render && sprOn) render->SetSprite(sprOn);
        Soak();
    }).SetLink(*this);
}

void Level119_Parper::Settling() {
    if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) phase->HideMu();
    Level119_AllPhase::Emo(1);
}

eng::Ref<eng::Transform> Level119_Parper::Next() const {
    Level119_AllPhase* phase = Level119_AllPhase::Instance.get();
    return phase ? phase->trfTam : eng::Ref<eng::Transform>{};
}

void Level119_Parper::Soak() {
    Settling();
    auto leave = [this] {
        Level119_AllPhase::SlideOut(eng::Ref<eng::Transform>(transform()));
        Level119_AllPhase::SlideIn(Next());
        Level119_AllPhase::EmoHappy();
    };
    // Settling's bubble lasts 0.9 s and requests during it are ignored, so the 1 s soak is just
    // long enough for the closing EmoHappy to show. Without render2 there is no wait.
    if (render2)
        eng::Tween::ColorTo(*render2, eng::Color::white(), kSoak).OnComplete(leave).SetLink(*this);
    else
        leave();
}

void Level119_Parper2::Settling() {
    Level119_AllPhase::EmoHappy();
    // Uses the soak's own length, so the spots vanish as the paper finishes filling.
    for (const auto& spot : renderTham)
        if (spot) eng::Tween::ColorTo(*spot, ColorsGame::colClear, kSoak);
}

eng::Ref<eng::Transform> Level119_Parper2::Next() const {
    Level119_AllPhase* phase = Level119_AllPhase::Instance.get();
    return phase ? phase->trfXitKhoang : eng::Ref<eng::Transform>{};
}
