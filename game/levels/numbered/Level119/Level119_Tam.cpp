/*
 * Drags an object upward only, with oldY as the high-water mark between press and release. World
 * height moves it, while local height decides whether it is out.
 */
#include "game/levels/numbered/Level119/Level119_Tam.h"

#include "game/levels/numbered/Level119/Level119_AllPhase.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

void Level119_Tam::OnDown() {
    oldY = DragFollow::PointerWorld().y;
    LevelScript::PlayLoop(source.get(), true);
}

void Level119_Tam::OnDrag() {
    const float y = DragFollow::PointerWorld().y;
    // Pressed at 1.0, a climb to 1.5 lifts it 0.5; dropping to 1.2 and returning to 1.5 adds
    // nothing.
    if (y <= oldY) return;
    eng::Vector3 p = transform()->position();
    p.y += y - oldY;
    transform()->SetPosition(p);
    oldY = y;
}

void Level119_Tam::OnUp() {
    LevelScript::PlayLoop(source.get(), false);
    if (transform()->localPosition().y < kOutY) return;
    if (trf) trf->gameObject()->SetActive(false);
    if (touch) touch->ActiveFalse();
    Level119_AllPhase::SlideOut(eng::Ref<eng::Transform>(transform()));
    Level119_AllPhase::EmoHappy();
    if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) Level119_AllPhase::SlideIn(phase->trfBinhxit);
}
