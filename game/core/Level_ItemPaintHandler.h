#pragma once
// A painting tool: dragged over a picture, its head ticks the painter's
// check points, and each ticked point drops a mask piece (from the pool)
// that reveals the painted picture, or, for an erasing tool, hides one mask
// of the tool before it. What moves the tool is another component of its
// object (a free drag item); this one only tells the painter when it is
// held, dragged and let go.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/Level_ItemHandler.h"

class Level_PainterController;

class Level_ItemPaintHandler : public Level_ItemHandler {
public:
    // Masks nearer than this to the head are the ones an eraser hides.
    static constexpr float kHideMaskDistance = 2.0f;

    eng::Ref<eng::GameObject> objMaskPrefab;    // the mask piece's template
    eng::Ref<eng::Transform> transHeadToPaint;  // the head; the tool itself when none
    eng::Ref<Level_ItemPaintHandler> previousPainter;
    bool removeMaskOfPreviousPainter = false;
    bool clearMaskOnDone = false;
    eng::Ref<Level_PainterController> painterController;  // found among the parents
    std::vector<eng::Ref<eng::GameObject>> listMasks;      // the masks this tool dropped
    eng::EventList onPaintDone;

    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const eng::RefRemap& remap) override;

    eng::Vector2 HeadPosition() const;

    void OnTouchDown();
    void OnTouchUp();
    void OnTouchDrag();

    void SpawnObjectMask(eng::Vector2 position);
    // Hides the first of this tool's masks within kHideMaskDistance of the
    // position; at most one.
    void HideMaskAtPosition(eng::Vector2 position);
    void ForceHidePainterMask();
    void FinishPainter();

private:
    eng::EventToken down_ = 0, up_ = 0, drag_ = 0;
};
