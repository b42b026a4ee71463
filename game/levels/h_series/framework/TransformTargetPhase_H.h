#pragma once
// Sits on a drop target and shows what the target holds once an item was
// dropped on it: the objects are hidden when it starts and shown, in list
// order, by SetActiveItem.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TransformTargetPhase_H : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> _trfItems;

    void Start() override;
    void SetActiveItem();
};
