/*
 * Runs three slots as separate loops of fill, countdown and refill. Fill claims a free mole and
 * sets the slot's time. Update counts that time down and hides the mole once it drops below zero,
 * while a press comes in through OnUp and counts as a hit. Both ways hand the mole the callback
 * from Refill, which fills the same slot again once the mole is free.
 */
#include "Level141_Hammer.h"

#include "Level141_Mole.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Module.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr const char* kOf = "/40";
}

eng::Ref<Level141_Mole>& Level141_Hammer::Slot(int n) { return n == 1 ? mole1 : n == 2 ? mole2 : mole3; }
float& Level141_Hammer::Timer(int n) { return n == 1 ? time1 : n == 2 ? time2 : time3; }

void Level141_Hammer::Start() {
    LevelScript::ShowCount(txt.get(), Count, kOf);
    LevelScript::FaceCamera(canvas.get());
    eng::Tween::DelayedCall(kFirstFill, [this] {
        for (int n = 1; n <= 3; ++n) Fill(n, 2, 4);
    }).SetLink(*this);
}

void Level141_Hammer::Fill(int n, int minSeconds, int maxSeconds) {
    Level141_Mole* mole = GetMoleHide();
    Slot(n) = mole;
    if (!mole) return;
    mole->OnShow(n);
    Timer(n) = static_cast<float>(Module::EasyRandom(minSeconds, maxSeconds));
}

std::function<void()> Level141_Hammer::Refill(int n) {
    eng::Ref<Level141_Hammer> self(this);
    return [self, n] {
        if (self) self->Fill(n, 4, 6);
    };
}

void Level141_Hammer::Update() {
    if (LevelScript::Paused()) return;  // a mole's time up stands while play is held
    for (int n = 1; n <= 3; ++n) {
        Level141_Mole* mole = Slot(n).get();
        if (!mole || !mole->CanAttack) continue;
        float& t = Timer(n);
        t -= eng::Time::deltaTime();
        // OnHide clears CanAttack, so the check above skips this slot next frame and a timer left
        // below zero hides its mole once.
        if (t < 0) mole->OnHide(Refill(n));
    }
}

void Level141_Hammer::OnUp(Level141_Mole* mole) {
    LevelScript::PutSound();
    if (!mole) return;
    int n = 1;
    while (n <= 3 && Slot(n).get() != mole) ++n;
    // n ends at 4 when no slot holds this mole. CanAttack refuses a mole already hit or leaving,
    // so one appearance scores once.
    if (n > 3 || !mole->CanAttack) return;
    mole->OnHit(Refill(n));
    ++Count;
    LevelScript::ShowCount(txt.get(), Count, kOf);
    if (Count >= kHitsToWin) Done();
}

Level141_Mole* Level141_Hammer::GetMoleHide() const {
    std::vector<Level141_Mole*> free;
    for (const auto& m : anims)
        if (m && !m->IsCheck) free.push_back(m.get());
    if (free.empty()) return nullptr;
    return free[Module::EasyRandom(0, static_cast<int>(free.size()))];
}
