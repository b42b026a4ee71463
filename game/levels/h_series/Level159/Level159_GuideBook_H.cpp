#include "Level159_GuideBook_H.h"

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
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level159_GuideBook_H::OnDown);
    _isOpen = false;
    if (_animator) _animator->SetEnabled(true);
    Switch(_col, true);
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
