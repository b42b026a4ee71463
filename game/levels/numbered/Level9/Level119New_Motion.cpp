#include "Level119New_Motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"

namespace Level119New_Motion {

void SlideIn(eng::Transform& t) { eng::Tween::LocalMoveX(t, 0.0f, 1.0f); }
void SlideOut(eng::Transform& t) { eng::Tween::LocalMoveX(t, kOutX, 1.0f); }
void GoHome(eng::Transform& t, const eng::Vector3& rest) { eng::Tween::LocalMoveTo(t, rest, 0.2f); }

void Pick() {
    if (SoundManager::Instance) SoundManager::Instance->PickObject();
}
void Put() {
    if (SoundManager::Instance) SoundManager::Instance->PutObject();
}
void PlayClip(const eng::AudioClipPtr& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
}
void CountMove() {
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
}
void AdvanceHint() {
    if (LevelManager::Instance && LevelManager::Instance->currentLevel) LevelManager::Instance->currentLevel->UpdatePhase();
}
void Show(const eng::Ref<eng::Transform>& t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

bool Within(const eng::Transform& a, const eng::Transform& b, float rx, float ry) {
    const eng::Vector3 p = a.position(), q = b.position();
    return std::fabs(p.x - q.x) <= rx && std::fabs(p.y - q.y) <= ry;
}

bool Remove(std::vector<eng::Ref<TouchSpriteRenderer>>& list, const TouchSpriteRenderer* touch) {
    auto it = std::find_if(list.begin(), list.end(),
                           [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace Level119New_Motion
