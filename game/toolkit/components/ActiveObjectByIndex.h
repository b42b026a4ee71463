#pragma once
// Shows one object of a list at a time (or, without hideLastObject, switches
// the chosen one on and leaves the rest) and steps through the list: on past
// the end (None, the last object stays shown), round again (Restart) or back
// and forth (Yoyo, which bounces from its own next value, so after the last
// object it alternates between the last two).
//
// A list too short for its stepping rule (none for Restart, fewer than two
// for Yoyo) changes nothing; so does an index outside the list, except that
// with hideLastObject it hides every object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

enum class ActiveObjectLoopType { None = 0, Restart = 1, Yoyo = 2 };

class ActiveObjectByIndex : public eng::Component {
public:
    bool activeAtStart = true;
    bool hideLastObject = true;
    ActiveObjectLoopType loopType = ActiveObjectLoopType::None;
    std::vector<eng::Ref<eng::GameObject>> objects;

    int activeIndex() const { return activeIndex_; }

    void Start() override;
    void UpdateActiveObject();
    void ActiveObjectAtIndex(int i);
    void ActiveNextObject();
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(objects); }
    static void RegisterMethods(eng::MethodTable& m);

private:
    int activeIndex_ = -1;
};
