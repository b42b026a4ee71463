/*
 * Each press takes the front entry of trfCloths, shows that sock at the bag's centre and tweens it
 * to the spot its Level88_Socks_H recorded, so the list doubles as the count of presses left.
 */
#include "Level88_Bag_H.h"

#include "Level88_Socks_H.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/levels/h_series/framework/Delays_H.h"

namespace {
void Play(const eng::AudioClipPtr& clip) {
    if (clip && SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
}
}  // namespace

void Level88_Bag_H::Start() {
    DelayH::After(*this, kArriveAfter, [](Level88_Bag_H& bag) {
        eng::Tween::MoveX(*bag.transform(), 0, kMoveSeconds).SetEase(eng::Ease::OutBack);
        Play(bag.clipThrow);
    });
}

void Level88_Bag_H::OnMouseDown() {
    // Returning before KillTarget also keeps a late press from stopping the bag's flight away.
    if (trfCloths.empty()) return;
    // Lowered before use: from a posZ of 0 the first sock lands at z -0.01 and the fourth at
    // -0.04.
    posZ -= kStepZ;
    eng::Transform& bag = *transform();
    eng::Tween::KillTarget(&bag);
    eng::Tween::ScaleTo(bag, 1.1f, 0.1f).OnComplete([self = eng::Ref<eng::Transform>(&bag)] {
        if (eng::Transform* t = self.get()) eng::Tween::ScaleTo(*t, 1.0f, 0.1f);
    });

    eng::Transform* sock = trfCloths.front().get();
    // Removed before the null check below, so a null entry still uses up one press.
    trfCloths.erase(trfCloths.begin());
    if (trfCloths.empty()) {
        eng::Tween::MoveX(bag, kLeaveX, kMoveSeconds).SetEase(eng::Ease::InBack);
        Play(clipThrow2);
    }
    if (SoundManager::Instance) SoundManager::Instance->PutObject();
    if (!sock) return;

    auto* socks = sock->GetComponent<Level88_Socks_H>();
    sock->SetLocalPosition(trfCenter ? trfCenter->position() : bag.position());
    if (auto* sprite = sock->GetComponent<eng::SpriteRenderer>()) sprite->SetEnabled(true);
    if (auto* box = sock->GetComponent<eng::BoxCollider2D>()) box->SetEnabled(true);
    const eng::Vector3 spot = socks ? socks->posBegin : sock->localPosition();
    eng::Tween::LocalMoveTo(*sock, {spot.x, spot.y, posZ}, kFlySeconds);
    if (socks && socks->render) socks->render->SetSortingOrder(socks->resetLayerDrop);
}
