#pragma once
// A host for routines of plain objects that are not components: one
// persistent object, made when first asked for (and again once it was
// destroyed), that survives scene loads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"

namespace Veltra {

class RoutineRunner final : public eng::Component {
public:
    static RoutineRunner& Instance();

private:
    static inline eng::Ref<RoutineRunner> _instance;
    static inline const int teardown_ = eng::ResetAtTeardown(_instance);
};

}  // namespace Veltra
