/*
 * Runs one step from activation to its final report. Init hands the step and its index to slots
 * and items, and OnActive opens them. Slots and items report back through IsDone and IsDoneDrag,
 * which both lead to Finish. Finish runs the reactions once, asks the manager to move on and calls
 * Done, at once or after a delay. A finish that comes before the step is current is kept and
 * replayed by OnActive.
 */
#include "game/toolkit/ItemStep.h"

#include "engine/core/Transform.h"
#include "game/core/EmojiControl.h"
#include "game/toolkit/ItemDrag_Vek.h"
#include "game/toolkit/ItemDrop_Vek.h"
#include "game/toolkit/ItemMove_Vek.h"
#include "game/toolkit/StepManager.h"
#include "game/toolkit/TouchList.h"

void ItemStep::Init(int i) {
    index = i;
    for (const auto& drop : itemDrop_Veks)
        if (drop) drop->itemStep = this;
    for (const auto& drag : itemDrag_Veks)
        if (drag) drag->Init(i);
}

void ItemStep::OnActive() {
    if (anim && anim->valid()) {
        if (isAnimStep) {
            anim->state().SetAnimation(0, nameAnimStep, false);
            // isOnCompleteAnim also records the subscription, so a second activation does not
            // subscribe again and OnDestroy knows there is one to remove.
            if (!isOnCompleteAnim)
                completeToken_ = anim->state().OnComplete.Subscribe(*this, [this](eng::TrackEntry& e) { OnAnimationComplete(e); });
            isOnCompleteAnim = true;
        } else {
            anim->state().SetAnimation(0, nameAnim, true);
        }
    }
    for (const auto& drop : itemDrop_Veks)
        if (drop) drop->OnActive();
    for (const auto& drag : itemDrag_Veks) {
        if (!drag) continue;
        // The object is switched on before the item's own OnActive runs.
        drag->gameObject()->SetActive(true);
        drag->OnActive();
    }
    // Replays a finish that was held back; it comes last so that slots and items are already open
    // when the reactions run.
    if (pending_) {
        pending_ = false;
        Finish(pendingDelayed_);
    }
}

void ItemStep::OffActive() {
    for (const auto& drop : itemDrop_Veks)
        if (drop) drop->OffActive();
    for (const auto& drag : itemDrag_Veks)
        if (drag) drag->OffActive();
}

void ItemStep::IsDone() {
    // Empty entries are skipped, so a step without slots passes this test at once.
    for (const auto& drop : itemDrop_Veks)
        if (drop && !drop->isDone) return;
    Finish(true);
}

void ItemStep::IsDoneDrag() {
    for (const auto& drag : itemDrag_Veks)
        if (drag && !drag->isDone) return;
    // A delay of 0 asks for an immediate report, even on the last step.
    Finish(StepManager::delayTimeComplete != 0);
}

void ItemStep::Finish(bool delayedReport) {
    // Both tests can succeed for the same step, and this guard keeps the manager from advancing
    // twice.
    if (finished_) return;
    StepManager* manager = StepManager::Instance.get();
    // Moving on from here would advance a different step, so the result is stored until this one
    // is activated. Without a manager there is no order to keep.
    if (manager && index != StepManager::index) {
        pending_ = true;
        pendingDelayed_ = delayedReport;
        return;
    }
    // Set before the event lists fire, because a handler that calls IsDone again would otherwise
    // re-enter this code.
    finished_ = true;
    if (temMove_On) temMove_On->OnActive();
    if (temMove_Off) temMove_Off->OffActive();
    if (EmojiControl* face = EmojiControl::Instance.get(); face && StepManager::isEmojiDone) face->OnLove();
    TouchList::SetActive(itemHides, false);
    TouchList::SetActive(itemShows, true);
    for (auto& list : EventDones) list.Invoke();
    // Without a manager the step counts as the last one.
    const bool last = !manager || manager->Next();
    if (!last || !delayedReport) {
        Done();
        return;
    }
    // The last step waits for the manager's delay, at least until a later
    // frame, so the finishing clip and reactions run before the win.
    if (gameObject()->activeInHierarchy())
        StartCoroutine(ReportLater(StepManager::delayTimeComplete));
    else
        Done();
}

eng::Routine ItemStep::ReportLater(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    Done();
}

// Restacks the listed items by local z, leaving x and y alone, and puts the given item at the
// lowest z. With items A, B and C and B dropped, A gets 0, C gets -0.02, k is 2 and B gets -0.03.
float ItemStep::SortPoint(ItemDrag_Vek* item) {
    eng::Transform* t = item->transform();
    if (items.empty()) return t->localPosition().z;
    int k = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        eng::GameObject* o = items[i].get();
        // The dropped item keeps its place in the list but is not counted, as its z is set after
        // the loop.
        if (!o || o == item->gameObject()) continue;
        ++k;
        eng::Vector3 p = o->transform()->localPosition();
        o->transform()->SetLocalPosition({p.x, p.y, -0.01f * static_cast<float>(i)});
    }
    const float z = -0.01f * static_cast<float>(k + 1);
    eng::Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, z});
    return z;
}

void ItemStep::OnAnimationComplete(eng::TrackEntry&) {
    // Follows the one-shot step animation with the looping one.
    if (anim && anim->valid()) anim->state().SetAnimation(0, nameAnim, true);
}

void ItemStep::OnDestroy() {
    if (anim && anim->valid() && isAnimStep && isOnCompleteAnim) anim->state().OnComplete.Unsubscribe(completeToken_);
    isOnCompleteAnim = false;
}

void ItemStep::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(itemDrop_Veks);
    remap.Remap(itemDrag_Veks);
    remap.Remap(temMove_On);
    remap.Remap(temMove_Off);
    remap.Remap(items);
    remap.Remap(itemHides);
    remap.Remap(itemShows);
    remap.Remap(anim);
}

void ItemStep::RegisterMethods(eng::MethodTable& m) {
    m.Add("IsDone", &ItemStep::IsDone);
    m.Add("IsDoneDrag", &ItemStep::IsDoneDrag);
}
