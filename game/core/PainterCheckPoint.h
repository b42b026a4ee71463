#pragma once
// An invisible point of a painter's grid. It is ticked (explored) once, while
// a painting tool is held, and then tells its callback where it was ticked.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class PainterCheckPoint : public eng::Component {
public:
    // Told the point's world (x, y) when it is ticked.
    using CheckPointValueChangedDelegate = std::function<void(eng::Vector2)>;
    // Asked whether a painting tool is being held.
    using CheckHasPainterDelegate = std::function<bool()>;

    CheckPointValueChangedDelegate OnCheckPointValueChanged;
    CheckHasPainterDelegate OnCheckHasPainter;

    // Ticks the point: nothing when ticked already, or when no tool is held
    // (or nobody answers the question).
    void ExploreNode();
    void ResetCheckPoint() { isExplored = false; }
    bool IsExplored() const { return isExplored; }

private:
    bool isExplored = false;
};
