/*
 * Mixes the paint from two pours and shows the result on the gun. No separate state records the
 * first colour: the half-paint objects' active flags are the memory, so hiding or showing them
 * elsewhere would change the mix.
 */
#include "game/levels/numbered/Level122/Level122_Gun.h"

#include "game/levels/numbered/Level122/Level122_AllPhase.h"

namespace {
bool Active(const eng::Ref<eng::Transform>& t) { return t && t->gameObject()->activeSelf(); }
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

bool Level122_Gun::CheckColor(int IndexColor) {
    if (IndexColor == kWrongColor || Checking) return false;
    Checking = true;
    return true;
}

void Level122_Gun::SetColor(int IndexColor) {
    // Ends the claim made when the pour began, letting another bottle in.
    Checking = false;
    auto mixed = [this] {
        if (trfRequirment) trfRequirment->SetActive(true);
        if (trfGreen) Level122_AllPhase::SlideOut(*trfGreen);
    };
    if (IndexColor == 1) {
        // Either order works: brown (1) first shows trfBrown, then yellow (2) finds it active,
        // shows the mix and hides it.
        if (Active(trfYellow)) {
            mixed();
            Show(trfYellow, false);
        } else {
            Show(trfBrown, true);
        }
    } else if (IndexColor == 2) {
        if (Active(trfBrown)) {
            mixed();
            Show(trfBrown, false);
        } else {
            Show(trfYellow, true);
        }
    }
}

void Level122_Gun::Raise(bool held) const {
    for (const auto& r : render)
        if (r) r->SetSortingOrder(held ? kHeldOrder : 0);
}

void Level122_Gun::Effect(bool on) { Show(trfWater, on); }

void Level122_Gun::Finish() {
    HideSurface();
    Leave();
}
