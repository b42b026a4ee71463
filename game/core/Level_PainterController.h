#pragma once
// The painter of a picture: a grid of check points under it and a list of
// painting tools, one active at a time. A pass of the active tool ends when
// every point is ticked: the points are unticked for the next pass and
// OnFinishedPaint fires; the scene binds what follows (usually
// ActiveNextPainter, which after paintLoopCount rounds through the tools
// reports the task of this object done, and ChangeMainSprite).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class Level_ItemPaintHandler;
class PainterCheckPoint;

class Level_PainterController : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> mainSpriteRenderer;  // the picture
    eng::Ref<eng::SpriteRenderer> mainSpriteInMask;    // its copy shown inside the masks
    std::vector<eng::SpritePtr> listSprites;           // the pictures, in order
    std::vector<eng::Ref<PainterCheckPoint>> listCheckPoints;
    std::vector<eng::Ref<Level_ItemPaintHandler>> listItemPainter;
    float minDistanceFromLastPoint = 0;
    float minDistanceToNearestCheckPoint = 0.1f;
    int paintLoopCount = 0;
    eng::EventList OnFinishedPaint;

    eng::Ref<Level_ItemPaintHandler> usingPainter;
    eng::Vector2 lastMaskPosition{0, 0};
    bool isPainting = false;
    int painterIndex = 0;
    int paintTurn = 0;
    int mainSpriteIndex = 0;

    // The grid builder's values (authoring).
    eng::Ref<eng::Transform> rootCheckPoint;
    float distanceX = 0, distanceY = 0;
    int totalX = 0, totalY = 0;

    void Start() override;
    void OnDestroy() override;

    void OnDragPainter();
    void OnSpawnItemMask(eng::Vector2 paintPosition);
    void CheckFinishPaint();
    void ActivePainter();
    void ActiveNextPainter();
    void ChangeMainSprite();
    void FinishCurrentPainter();
    void SetUsingPainter(Level_ItemPaintHandler* painter);
    void SetFlagPainter(bool painting) { isPainting = painting; }
    bool CheckIsUsingPainter() const { return isPainting; }
    bool CheckSpawnMask() const;
    // Authoring aid: replaces the check points by a totalX x totalY grid of
    // copies of rootCheckPoint, column by column, and hides the template.
    void SetupListCheckPoints();

private:
    void ShowMainSprite(size_t index);
};
