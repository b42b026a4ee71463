#pragma once
// A requirement item that must visit several targets: while dragged, its
// target is the first of listTransTargets whose centre is closer than
// minDistance to the item's head; each visit to a still transparent target
// fades that target in and counts one. It stays where it was dropped until
// the last count, then settles and reports done.
//
// countTarget is raised to the number of targets on the first frame; when
// it exceeds the targets that start transparent the item never settles.
#include <vector>

#include "game/toolkit/DragDropRequirment.h"

class DragDropRequirementMultiActive : public DragDropRequirment {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> listTransTargets;
    eng::Ref<eng::Transform> transHead;
    float minDistance = 0;
    int countTarget = 0;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void Start() override;
    void OnDrag() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

private:
    eng::Transform* FindNearestTarget() const;
    static bool IsSpriteAtTargetEnabled(const eng::SpriteRenderer& target) { return target.color().a > 0; }
};
