/*
 * Start waits one second and moves the bag to y -6; the end of that move calls Spill. Spill plans
 * the whole sequence at once, as one delayed flight per item and a delayed exit of the bag, all
 * timed from the same moment.
 */
#include "game/toolkit/PackStorageItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "sdk/analytics/VeltraFirebase.h"

void PackStorageItem::Start() {
    ablv1_ = Veltra::VeltraFirebase::remote.GetRemoteInt("ablv1", 0);
    eng::Tween::DelayedCall(1.0f, [this] {
        eng::Tween::MoveY(*transform(), -6.0f, 1.5f).SetEase(eng::Ease::OutBack).OnComplete([this] { Spill(); });
    }).SetLink(*this);
}

void PackStorageItem::Spill() {
    const bool fixed = ablv1_ == 0;
    // A fixed landing needs a point per item: an item without one stays in
    // the bag's place instead of reading past the list.
    if (fixed && trfBag.size() < itemsInBag.size())
        eng::Log::Warning("PackStorageItem " + name() + ": " + std::to_string(itemsInBag.size()) + " items but " +
                          std::to_string(trfBag.size()) + " landing points; the items without one stay put");
    const float frame = eng::Time::deltaTime();
    for (size_t i = 0; i < itemsInBag.size(); ++i) {
        eng::Transform* item = itemsInBag[i].get();
        // A skipped item still uses up its index, so its time slot stays empty and the later items
        // keep their times.
        if (!item) continue;
        item->SetLocalScale({1, 1, 1});
        eng::Vector3 to;
        if (!fixed) {
            const float x = Module::EasyRandom(-3.5f, 3.5f);
            const float y = Module::EasyRandom(-4.0f, 6.0f);
            // z drops by 0.01 per index, so overlapping items lie at different depths: item 3
            // lands at -0.03.
            to = {x, y, static_cast<float>(i) * -0.01f};
        } else if (i < trfBag.size()) {
            to = trfBag[i];
        } else {
            continue;
        }
        eng::Tween::DelayedCall(static_cast<float>(i) * kItemGap + frame, [item, to] {
            eng::Tween::MoveTo(*item, to, 0.25f).SetEase(eng::Ease::OutCubic).OnComplete([] {
                if (SoundManager::Instance) SoundManager::Instance->PutObject();
            });
        }).SetLink(*item->gameObject());
    }
    // With 8 items the last one leaves at 7 * 0.125 = 0.875 s and the bag at 1 s, while that
    // item's 0.25 s flight is still running.
    eng::Tween::DelayedCall(static_cast<float>(itemsInBag.size()) * kItemGap + frame, [this] {
        eng::Tween::MoveY(*transform(), -16.76f, 0.75f).SetEase(eng::Ease::InBack);
    }).SetLink(*this);
}
