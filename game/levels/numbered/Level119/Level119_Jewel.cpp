/*
 * Takes one jewel off and puts another on, each judged at release by whether its own position is
 * in reach of posDrop. A miss restores the draw order and sends the jewel back; a hit disables its
 * touch and moves the level on. The first jewel shrinks into its box, while the second is swapped
 * for an object already in place.
 */
#include "game/levels/numbered/Level119/Level119_Jewel.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/numbered/Level119/Level119_AllPhase.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Order(const eng::Ref<eng::SpriteRenderer>& render, int order) {
    if (render) render->SetSortingOrder(order);
}
}  // namespace

void Level119_Khuyen::Start() {
    Level119_Tool::Start();
    render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
}

void Level119_Khuyen::OnDown() {
    LevelScript::PickSound();
    Order(render, 0);
}

void Level119_Khuyen::OnDrag() {
    DragFollow::TowardPointer(*transform());
    eng::Vector3 p = transform()->position();
    // Covers 90 % of the depth left to kLiftZ: a z of 0 becomes -0.027, and -0.027 becomes
    // -0.0297.
    p.z += (kLiftZ - p.z) * 0.9f;
    transform()->SetPosition(p);
}

void Level119_Khuyen::OnUp() {
    LevelScript::PutSound();
    if (!InReach(transform()->position(), posDrop, kReach)) {
        Order(render, -2);
        GoHome(posBegin);
        return;
    }
    eng::Tween::LocalMoveTo(*transform(), posDrop, 0.2f).SetLink(*this);
    // The box is told to leave only once the jewel has shrunk into it, 0.2 s later, while ShowMu
    // below runs at once.
    eng::Tween::ScaleTo(*transform(), kInBox, 0.2f).OnComplete([this] {
        if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) phase->HideBoxJewel(transform());
    }).SetLink(*this);
    if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) phase->ShowMu();
    Order(render, 0);
    if (touch) touch->ActiveFalse();
}

void Level119_Khuyen1::Start() {
    Level119_Tool::Start();
    render = GetComponent<eng::SpriteRenderer>();
}

void Level119_Khuyen1::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.0f, 0.2f).SetLink(*this);
    LevelScript::PickSound();
    Order(render, 1);
}

void Level119_Khuyen1::OnUp() {
    LevelScript::PutSound();
    if (!InReach(transform()->position(), posDrop, kReach)) {
        Order(render, 0);
        eng::Tween::ScaleTo(*transform(), kInBox, 0.2f).SetLink(*this);
        GoHome(kHome);
        return;
    }
    if (trf) trf->gameObject()->SetActive(true);
    Order(render, -2);
    if (touch) touch->ActiveFalse();
    gameObject()->SetActive(false);
    if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) phase->EndGame();
}
