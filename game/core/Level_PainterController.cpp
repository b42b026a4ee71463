/*
 * Drives painting from drag events to a finished pass. A drag explores a check point near the
 * active tool's head, and the callback given to the point in Start leads to OnSpawnItemMask, which
 * lets the tool place or erase a mask and then tests whether the pass is over. A finished pass
 * resets the points, finishes the tool and raises OnFinishedPaint. Moving on to the next tool
 * takes a separate call to ActiveNextPainter.
 */
#include "game/core/Level_PainterController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ItemGame.h"
#include "game/core/Level_ItemPaintHandler.h"
#include "game/core/PainterCheckPoint.h"

void Level_PainterController::Start() {
    for (const auto& point : listCheckPoints) {
        if (!point) continue;
        // The callbacks hold a Ref instead of a bare pointer, so a call arriving after this
        // controller is gone does nothing.
        point->OnCheckPointValueChanged = [self = eng::Ref<Level_PainterController>(this)](eng::Vector2 p) {
            if (Level_PainterController* c = self.get()) c->OnSpawnItemMask(p);
        };
        point->OnCheckHasPainter = [self = eng::Ref<Level_PainterController>(this)] {
            Level_PainterController* c = self.get();
            return c && c->CheckIsUsingPainter();
        };
    }
    isPainting = false;
    paintTurn = 0;
    mainSpriteIndex = 0;
    painterIndex = 0;
    ActivePainter();
    ShowMainSprite(0);
}

void Level_PainterController::OnDestroy() {
    for (const auto& point : listCheckPoints) {
        if (!point) continue;
        point->OnCheckPointValueChanged = nullptr;
        point->OnCheckHasPainter = nullptr;
    }
}

void Level_PainterController::ShowMainSprite(size_t index) {
    // An index past the last picture leaves the current one showing.
    if (index >= listSprites.size()) return;
    if (mainSpriteRenderer) mainSpriteRenderer->SetSprite(listSprites[index]);
    if (mainSpriteInMask) mainSpriteInMask->SetSprite(listSprites[index]);
}

void Level_PainterController::OnDragPainter() {
    if (!usingPainter) return;
    const eng::Vector2 head = usingPainter->HeadPosition();
    for (const auto& point : listCheckPoints) {
        if (!point || point->IsExplored()) continue;
        const eng::Vector3 p = point->transform()->position();
        // The first open point in list order wins, not the nearest. The limit is strict: at 0.1, a
        // point 0.08 away is ticked and one exactly 0.1 away is not.
        if (eng::Vector2::Distance({p.x, p.y}, head) < minDistanceToNearestCheckPoint) {
            point->ExploreNode();
            return;  // at most one point per drag event
        }
    }
}

void Level_PainterController::OnSpawnItemMask(eng::Vector2 paintPosition) {
    lastMaskPosition = paintPosition;
    if (usingPainter) usingPainter->SpawnObjectMask(paintPosition);
    CheckFinishPaint();
}

void Level_PainterController::CheckFinishPaint() {
    // Empty references do not block the end of a pass, and an empty list counts as finished.
    const bool open = std::any_of(listCheckPoints.begin(), listCheckPoints.end(),
                                  [](const eng::Ref<PainterCheckPoint>& p) { return p && !p->IsExplored(); });
    if (open) return;
    eng::Log::Info("Finished paint!");
    // Points are unticked before any listener runs, so a tool activated from OnFinishedPaint
    // starts on an open grid.
    for (const auto& point : listCheckPoints)
        if (point) point->ResetCheckPoint();
    FinishCurrentPainter();
    OnFinishedPaint.Invoke();
}

// If the slot at painterIndex is empty, no tool is in use and drags are ignored.
void Level_PainterController::ActivePainter() {
    usingPainter.Reset();
    for (size_t i = 0; i < listItemPainter.size(); ++i) {
        Level_ItemPaintHandler* painter = listItemPainter[i].get();
        if (!painter) continue;
        const bool active = static_cast<int>(i) == painterIndex;
        painter->gameObject()->SetActive(active);
        if (active) usingPainter = painter;
    }
}

// With two tools and paintLoopCount 2, the first three calls activate tools 1, 0 and 1; the fourth
// raises paintTurn to 2 and reports the task done, leaving the active tool as it was. A
// paintLoopCount of 0 reports done on the first call.
void Level_PainterController::ActiveNextPainter() {
    ++painterIndex;
    if (painterIndex >= static_cast<int>(listItemPainter.size())) {
        painterIndex = 0;
        ++paintTurn;
    }
    if (paintTurn < paintLoopCount) {
        ActivePainter();
        return;
    }
    if (ItemGame* task = GetComponent<ItemGame>()) task->Done();
}

void Level_PainterController::ChangeMainSprite() {
    ++mainSpriteIndex;
    ShowMainSprite(static_cast<size_t>(mainSpriteIndex));
}

void Level_PainterController::FinishCurrentPainter() {
    if (!usingPainter) return;
    isPainting = false;
    usingPainter->FinishPainter();
}

void Level_PainterController::SetUsingPainter(Level_ItemPaintHandler* painter) { usingPainter = painter; }

bool Level_PainterController::CheckSpawnMask() const {
    if (!usingPainter) return false;
    // Measured from the last ticked point, which is recorded even when no tool is in use.
    return eng::Vector2::Distance(usingPainter->HeadPosition(), lastMaskPosition) >= minDistanceFromLastPoint;
}

void Level_PainterController::SetupListCheckPoints() {
    for (const auto& point : listCheckPoints)
        if (point) eng::DestroyImmediate(point->gameObject());
    listCheckPoints.clear();
    if (!rootCheckPoint) return;
    eng::Transform* parent = rootCheckPoint->parent();
    const eng::Vector3 origin = rootCheckPoint->localPosition();
    for (int i = 0; i < totalX; ++i)
        for (int j = 0; j < totalY; ++j) {
            eng::GameObject* copy = eng::Instantiate(*rootCheckPoint->gameObject(), parent);
            // The template is hidden at the end of a build, so copies made in a later build would
            // start inactive without this.
            copy->SetActive(true);
            // Rows run downwards: from origin (1, 5) with distances 2 and 1, the copy at i = 1, j
            // = 2 sits at (3, 3).
            copy->transform()->SetLocalPosition(
                {origin.x + distanceX * static_cast<float>(i), origin.y - distanceY * static_cast<float>(j), origin.z});
            if (auto* point = copy->GetComponent<PainterCheckPoint>()) listCheckPoints.emplace_back(point);
        }
    rootCheckPoint->gameObject()->SetActive(false);
}
