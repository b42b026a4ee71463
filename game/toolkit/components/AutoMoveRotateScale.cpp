/*
 * Runs up to three tweens, one per part of the pose, and counts their completions to report once.
 * Each valid start, reset or stop raises run_, and each part's callback carries the number it was
 * started under, so late callbacks from an earlier run are ignored. The pose recorded on enable
 * serves the reset, which reports through its own list and not through PartDone.
 */
#include "game/toolkit/components/AutoMoveRotateScale.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/components/ChangeSortingLayer.h"

namespace {
constexpr float kResetDuration = 0.2f;
}

void AutoMoveRotateScale::OnEnable() {
    // Enabling the component while the object is displaced makes that displaced pose the new
    // original.
    originalPosition = transform()->localPosition();
    originalRotation = transform()->localRotation();
    originalScale = transform()->localScale();
}

void AutoMoveRotateScale::Start() { changeSortingLayer = GetComponent<ChangeSortingLayer>(); }

void AutoMoveRotateScale::PartDone(int run, int dataIndex) {
    // A part of an interrupted start (one that a later start did not stop,
    // because the later entry moves other parts) counts for nothing.
    if (run != run_) return;
    // With move and rotate started, remaining_ is 2: the first arrival leaves 1, the second leaves
    // 0 and fires. The index is tested again because the list may have shrunk meanwhile.
    if (--remaining_ == 0 && dataIndex < static_cast<int>(autoMoveRotateScaleDatas.size()))
        autoMoveRotateScaleDatas[dataIndex].OnComplete.Invoke();
}

void AutoMoveRotateScale::StartAutoMoveRotateScale(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(autoMoveRotateScaleDatas.size())) return;
    const AutoMoveRotateScaleData& d = autoMoveRotateScaleDatas[dataIndex];
    const int run = ++run_;
    // Set before any tween starts, so a part that finishes early cannot bring the count to zero
    // while others are still to start. With no part chosen nothing counts down, and OnComplete is
    // not called.
    remaining_ = int(d.ActiveAutoMove) + int(d.ActiveAutoRotate) + int(d.ActiveAutoScale);
    if (!d.TargetTransform) return;
    eng::Transform& self = *transform();
    const eng::Transform& target = *d.TargetTransform;
    auto done = [ref = eng::Ref<AutoMoveRotateScale>(this), run, dataIndex] {
        if (ref) ref->PartDone(run, dataIndex);
    };
    if (d.ActiveAutoMove) {
        moveTween.Kill();
        moveTween = (d.useLocalData ? eng::Tween::LocalMoveTo(self, target.localPosition(), d.MoveDuration)
                                    : eng::Tween::MoveTo(self, target.position(), d.MoveDuration))
                        .SetEase(d.MoveEase)
                        .OnComplete(done);
    }
    if (d.ActiveAutoRotate) {
        rotateTween.Kill();
        rotateTween = (d.useLocalData ? eng::Tween::LocalRotateTo(self, target.localEulerAngles(), d.RotateDuration)
                                      : eng::Tween::RotateTo(self, target.eulerAngles(), d.RotateDuration))
                          .SetEase(d.RotateEase)
                          .OnComplete(done);
    }
    if (d.ActiveAutoScale) {
        scaleTween.Kill();
        scaleTween = eng::Tween::ScaleTo(self, target.localScale(), d.ScaleDuration).SetEase(d.ScaleEase).OnComplete(done);
    }
}

void AutoMoveRotateScale::ResetToOriginalState() {
    // Makes the callbacks of running parts stale, so an interrupted entry cannot report during or
    // after the reset.
    ++run_;
    eng::Transform& self = *transform();
    moveTween.Kill();
    moveTween = eng::Tween::LocalMoveTo(self, originalPosition, kResetDuration).SetEase(eng::Ease::Linear);
    rotateTween.Kill();
    rotateTween = eng::Tween::LocalRotateTo(self, originalRotation.eulerAngles(), kResetDuration).SetEase(eng::Ease::Linear);
    scaleTween.Kill();
    // All three tweens get the same duration, so the scale tween alone reports the end.
    scaleTween = eng::Tween::ScaleTo(self, originalScale, kResetDuration)
                     .SetEase(eng::Ease::Linear)
                     .OnComplete([ref = eng::Ref<AutoMoveRotateScale>(this)] {
                         if (!ref) return;
                         ref->onResetComplete.Invoke();
                         // Tested again because a listener may have destroyed this component. The
                         // sorting order is restored only now, so the object keeps its current
                         // order on the way back.
                         if (ref && ref->changeSortingLayer) ref->changeSortingLayer->ResetSortingLayer();
                     });
}

void AutoMoveRotateScale::StopAllTweens() {
    ++run_;
    moveTween.Kill();
    rotateTween.Kill();
    scaleTween.Kill();
}

void AutoMoveRotateScale::RegisterMethods(eng::MethodTable& m) {
    m.Add("StartAutoMoveRotateScale", &AutoMoveRotateScale::StartAutoMoveRotateScale);
    m.Add("ResetToOriginalState", &AutoMoveRotateScale::ResetToOriginalState);
    m.Add("StopAllTweens", &AutoMoveRotateScale::StopAllTweens);
}
