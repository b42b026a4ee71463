/*
 * Runs a sheet whose flaps must be tapped open in a set order. A tap reaches the flap's
 * OnMouseDown, which adds the flap to its sheet's list or removes it, takes loose pieces along and
 * starts the Fold routine; the sheet judges the order as flaps are added. They share isTouch as a
 * lock: a fold clears it at the start and sets it at the end, so one flap moves at a time. Flaps
 * get their sheet when the arrival move in Init ends; without one they ignore taps.
 */
#include "game/levels/step_drag/Level80/PaperManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/toolkit/ItemStep.h"

namespace {

void SetOrder(const eng::Ref<eng::SpriteRenderer>& r, int order) {
    if (r) r->SetSortingOrder(order);
}

void SetMaskRange(const eng::Ref<eng::SpriteMask>& mask, bool custom, int front, int back) {
    if (!mask) return;
    // Passing false leaves the flag as it is; it never switches a custom range off.
    mask->isCustomRangeActive = custom || mask->isCustomRangeActive;
    mask->frontSortingOrder = front;
    mask->backSortingOrder = back;
}

}  // namespace

// ---- pieces ----

void ItemSlide_Level80::Start() {
    if (mask) mask->gameObject()->SetActive(false);
    for (auto* r : {sprMain.get(), sprMaskIn.get(), sprMaskOut.get()})
        if (r) r->SetSortingOrder(0);
    SetMaskRange(mask, false, 0, 0);
    isJoin = false;
}

void ItemSlide_Level80::Init(int index) {
    if (mask) {
        mask->gameObject()->SetActive(true);
        mask->isCustomRangeActive = true;
    }
    // index is the sort value of the flap taking the piece. At 6 the piece draws at 4 with its
    // mask range from 3 to 5, below the flap's own 7.
    SetOrder(sprMain, index - 2);
    SetOrder(sprMaskIn, index - 2);
    SetOrder(sprMaskOut, index - 2);
    SetMaskRange(mask, true, index - 1, index - 3);
}

// ---- the sheet ----

void PaperManager::Start() {
    if (isInit) Init();
    for (const auto& flap : itemTouch_Level80s)
        if (flap) flap->ActiveMask(false);
}

void PaperManager::Init() {
    eng::Tween::DelayedCall(timeDelay, [self = eng::Ref<PaperManager>(this)] {
        if (!self) return;
        eng::Tween::ScaleTo(*self->transform(), kScaleIn, kMoveIn);
        eng::Tween::MoveTo(*self->transform(), self->point, kMoveIn).OnComplete([self] {
            if (!self) return;
            self->isTouch = true;
            self->isDone = false;
            for (const auto& flap : self->itemTouch_Level80s)
                if (flap) {
                    flap->paperManager = self.get();
                    flap->Init(0);
                }
            // ActiveMask puts the drawing orders that Init(0) has just set back to 0; the sort
            // value and the custom range flag stay.
            for (const auto& flap : self->itemTouch_Level80s)
                if (flap) flap->ActiveMask(true);
        });
    });
}

void PaperManager::Add(itemTouch_Level80* flap) {
    items.emplace_back(flap);
    for (size_t k = 0; k < items.size(); ++k) {
        if (!items[k]) continue;
        eng::Transform* t = items[k]->transform();
        const eng::Vector3 p = t->localPosition();
        // The first flap opened gets z -0.3, the second -0.6, and their sprites draw at 7 and 8.
        t->SetLocalPosition({p.x, p.y, (static_cast<float>(k) + 1) * -0.3f});
        items[k]->Init(static_cast<int>(k) + 6);
    }
    if (items.empty() || isDone) return;
    // The flap being opened is exempt, because OnMouseDown sets its isOpen only after this call.
    for (const auto& f : itemTouch_Level80s)
        if (f && !f->isOpen && f.get() != flap) return;
    IsDone();
}

void PaperManager::Remove(itemTouch_Level80* flap) {
    flap->Init(0);
    std::erase_if(items, [flap](const eng::Ref<itemTouch_Level80>& f) { return f.get() == flap; });
    // The flaps left close the gap: with three open, removing the second moves the third from sort
    // 8 to 7. Depths are not touched here.
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k]) items[k]->Init(static_cast<int>(k) + 6);
}

void PaperManager::IsDone() {
    // Indexes count from 0 in opening order. Flaps opened as 0, 2, 1 fail at k = 1, and the sheet
    // stays playable.
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k] && items[k]->index != static_cast<int>(k)) return;
    isDone = true;
    if (itemStep) itemStep->IsDone();
    if (NextPaper) {
        NextPaper->gameObject()->SetActive(true);
        NextPaper->Init();
    }
    if (TemMain) {
        eng::Transform* picture = TemMain->transform();
        // Taken off the sheet with its world pose kept, or it would fall away with the sheet
        // below.
        picture->SetParent(nullptr, true);
        eng::Tween::ScaleTo(*picture, picture->localScale() * 1.1f, 1).SetEase(eng::Ease::OutQuad)
            .OnComplete([picture = eng::Ref<eng::GameObject>(TemMain.get()), done = TemDone] {
                if (!picture || !done) return;
                eng::Tween::MoveTo(*picture->transform(), done->transform()->position(), 1);
                eng::Tween::ScaleTo(*picture->transform(), done->transform()->localScale(), 1);
            });
    }
    const float y = transform()->position().y;
    eng::Tween::MoveY(*transform(), y - 20, 1.5f).SetDelay(1).SetEase(eng::Ease::InBack);
}

void PaperManager::ActiveTemp() {
    if (TemMain) TemMain->SetActive(true);
}

// ---- flaps ----

void itemTouch_Level80::Start() { BaseRotate = transform()->localEulerAngles(); }

void itemTouch_Level80::Init(int sort) {
    if (mask) mask->isCustomRangeActive = true;
    indexSort = sort;
    SetOrder(sprMain, sort + 1);
    SetOrder(sprMaskIn, sort + 1);
    SetOrder(sprMaskOut, sort + 1);
    SetMaskRange(mask, true, sort + 2, sort);
}

void itemTouch_Level80::ActiveMask(bool on) {
    if (mask) mask->gameObject()->SetActive(on);
    SetOrder(sprMain, 0);
    SetOrder(sprMaskIn, 0);
    SetOrder(sprMaskOut, 0);
    SetMaskRange(mask, false, 0, 0);
}

void itemTouch_Level80::IsUnLock(bool on) {
    if (auto* col = GetComponent<eng::Collider2D>()) col->SetEnabled(on);
}

void itemTouch_Level80::OnStart(PaperManager* manager) {
    paperManager = manager;
    Init(0);
}

void itemTouch_Level80::Hold(ItemSlide_Level80& piece) {
    piece.transform()->SetParent(transform(), true);
    const eng::Vector3 p = piece.transform()->position();
    piece.transform()->SetPosition({p.x, p.y, transform()->position().z});
}

void itemTouch_Level80::OnMouseDown() {
    PaperManager* sheet = paperManager.get();
    if (isActive || !sheet || !sheet->isTouch || sheet->isDone) return;
    isActive = true;
    if (!isOpen) {
        // Add comes first: it sets the flap's sort value and depth, which the pieces below take
        // over.
        sheet->Add(this);
        isOpen = true;
        for (const auto& piece : itemSlides) {
            if (!piece) continue;
            if (!piece->isJoin) {
                piece->isJoin = true;
                piece->Init(indexSort);
            }
            Hold(*piece);
        }
        // These pieces go to whichever flap opens while they are free. itemInSlides remembers the
        // ones taken here, so shutting this flap frees none of them that another holds.
        for (const auto& piece : itemSlidesMask) {
            if (!piece || piece->isJoin) continue;
            piece->isJoin = true;
            piece->Init(indexSort);
            Hold(*piece);
            itemInSlides.push_back(piece);
        }
        StartCoroutine(Fold(1));
    } else {
        isOpen = false;
        for (auto* list : {&itemSlides, &itemInSlides})
            for (const auto& piece : *list) {
                if (!piece) continue;
                piece->isJoin = false;
                Hold(*piece);
            }
        itemInSlides.clear();
        StartCoroutine(Fold(-1));
        sheet->Remove(this);
    }
    if (unlockPaper) unlockPaper->IsUnLock();
}

eng::Routine itemTouch_Level80::Fold(float direction) {
    eng::Ref<PaperManager> sheet = paperManager;
    if (sheet) sheet->isTouch = false;
    float turned = 0;
    while (isActive) {
        const eng::Vector3 v = targetRotate * direction;
        const float length = v.magnitude();
        const eng::Vector3 n = length > 0.00001f ? v / length : eng::Vector3{0, 0, 0};
        // The axis lies in the sheet's plane, at right angles to the fold: targetRotate (-1, 0, 0)
        // gives (0, 1, 0), and direction -1 reverses it.
        const eng::Vector3 axis = eng::Vector3::Cross(n, {0, 0, 1});
        // A fixed turn per frame: the fold's speed follows the frame rate.
        const float step = length * kDegreesPerStep * eng::Time::fixedDeltaTime();
        transform()->Rotate(axis, step, eng::Space::World);
        turned += std::abs(step);
        // A zero step would never add up to 180, so it ends the fold too instead of leaving taps
        // locked.
        if (turned >= 180 || step == 0) isActive = false;
        co_await eng::NextFrame{};
    }
    // The last step may overshoot: at 7 degrees a frame the sum would end at 182. The exact end
    // pose is set here.
    transform()->SetLocalEulerAngles(isOpen ? FlipRotate : BaseRotate);
    // The order was judged at the tap, but the picture waits until the last flap has finished
    // turning.
    if (sheet && sheet->isDone) sheet->ActiveTemp();
    if (sheet) sheet->isTouch = true;
}

// ---- lock groups ----

void UnlockPaper_Vek::Start() {
    if (itemTouchUnlock) itemTouchUnlock->IsUnLock(false);
}

void UnlockPaper_Vek::IsUnLock() {
    bool all = true;
    for (const auto& flap : itemTouch)
        if (flap && !flap->isOpen) all = false;
    // Once the whole group is open its own flaps lock as the other one unlocks, so they can't be
    // folded back over it. An empty group counts as open.
    for (const auto& flap : itemTouch)
        if (flap) flap->IsUnLock(!all);
    if (itemTouchUnlock) itemTouchUnlock->IsUnLock(all);
}
