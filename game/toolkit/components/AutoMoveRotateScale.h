#pragma once
// Tweens its object to the pose of a target transform (move, rotate and
// scale, each optional with its own time and ease) and reports when every
// started part has arrived; a reset tweens back to the pose the object had
// when the component was last enabled.
//
// Starting again stops the running tweens of the parts the new entry moves,
// without completing them; the interrupted entry never reports, also when
// some of its parts run on to their end, and only the new entry's parts
// count towards its report.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

class ChangeSortingLayer;

struct AutoMoveRotateScaleData {
    eng::Ref<eng::Transform> TargetTransform;
    bool useLocalData = false;  // local position and rotation instead of world ones
    bool ActiveAutoMove = false;
    float MoveDuration = 0.2f;
    eng::Ease MoveEase = eng::Ease::Linear;
    bool ActiveAutoRotate = false;
    float RotateDuration = 0.2f;
    eng::Ease RotateEase = eng::Ease::Linear;
    bool ActiveAutoScale = false;  // always the target's local scale
    float ScaleDuration = 0.2f;
    eng::Ease ScaleEase = eng::Ease::Linear;
    eng::EventList OnComplete;
};

class AutoMoveRotateScale : public eng::Component {
public:
    eng::EventList onResetComplete;
    std::vector<AutoMoveRotateScaleData> autoMoveRotateScaleDatas;

    void OnEnable() override;
    void Start() override;
    void StartAutoMoveRotateScale(int dataIndex);
    void ResetToOriginalState();
    void StopAllTweens();
    void RemapRefs(const eng::RefRemap& remap) override {
        for (auto& d : autoMoveRotateScaleDatas) remap.Remap(d.TargetTransform);
    }
    static void RegisterMethods(eng::MethodTable& m);

private:
    void PartDone(int run, int dataIndex);

    eng::Ref<ChangeSortingLayer> changeSortingLayer;
    eng::Vector3 originalPosition;
    eng::Quaternion originalRotation;
    eng::Vector3 originalScale{1, 1, 1};
    eng::TweenHandle moveTween, rotateTween, scaleTween;
    int remaining_ = 0;
    int run_ = 0;  // which start the running parts belong to
};
