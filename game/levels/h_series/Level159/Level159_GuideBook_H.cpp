/*
 * Opens and closes a book by swapping two touch boxes and a pair of animator flags, and works out
 * where a dropped part must go so that the book does not cover it. Opening activates the button
 * from the book; closing starts at the button, which calls the book and then switches its own box
 * off. _isOpen decides which presses count, and Start publishes the book through Instance.
 */
#include "Level159_GuideBook_H.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/core/SoundManager.h"

namespace {
void TapSound(const eng::AudioClipPtr& clip) {
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return;
    if (clip) sound->PlayFx(clip);
    else sound->PickObject();
}
void Switch(const eng::Ref<eng::BoxCollider2D>& box, bool on) {
    if (box) box->SetEnabled(on);
}
}  // namespace

void Level159_GuideBook_H::Start() {
    Instance = this;
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level159_GuideBook_H::OnDown);
    _isOpen = false;
    if (_animator) _animator->SetEnabled(true);
    Switch(_col, true);
}

eng::Vector3 Level159_GuideBook_H::KeptClear(eng::Vector3 at, eng::Vector2 half) const {
    const eng::Vector3 c = transform()->position();
    const eng::Vector2 own = (_col ? _col->size() : eng::Vector2{1, 1}) * 0.5f;
    // The two boxes overlap only when they do so on both axes; touching edges count as clear. With
    // the book at (0, 0) sized 4 by 2 and a part of half size 0.5, a part at (1, 1) passes both
    // tests (1 < 2.5, 1 < 1.5) and goes to (1, -1.6).
    const bool under = std::abs(at.x - c.x) < own.x + half.x && std::abs(at.y - c.y) < own.y + half.y;
    if (!under) return at;
    return {at.x, c.y - own.y - half.y - kClearGap, at.z};
}

void Level159_GuideBook_H::OnDown() {
    TapSound(clipPick);
    if (_isOpen) return;
    PlayAnimationOpen();
    _isOpen = true;
    Switch(_col, false);
    if (_closeBook) _closeBook->OnActive();
}

void Level159_GuideBook_H::OnCloseBook() {
    // A closed book leaves here, so this call cannot switch back on a box that DisableAnim turned
    // off.
    if (!_isOpen) return;
    PlayAnimationClose();
    _isOpen = false;
    Switch(_col, true);
}

void Level159_GuideBook_H::DisableAnim() {
    if (_animator) _animator->SetEnabled(false);
    Switch(_col, false);
}

void Level159_GuideBook_H::PlayAnimationOpen() {
    if (!_animator) return;
    _animator->SetBool("open", true);
    _animator->SetBool("close", false);
}

void Level159_GuideBook_H::PlayAnimationClose() {
    if (!_animator) return;
    _animator->SetBool("close", true);
    _animator->SetBool("open", false);
}

void Level159_CloseBook_H::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level159_CloseBook_H::OnDown);
}

void Level159_CloseBook_H::OnActive() { Switch(_box, true); }

void Level159_CloseBook_H::OnDown() {
    TapSound(clipPick);
    if (!_guide || !_guide->_isOpen) return;
    _guide->OnCloseBook();
    Switch(_box, false);
}
