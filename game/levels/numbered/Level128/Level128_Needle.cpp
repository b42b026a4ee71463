/*
 * Turns the needle's touch events into play. Dragging moves the needle and drops pieces out of the
 * controller's lists; releasing tests whether the current stage's lists are empty. Index ties the
 * two together: it picks the piece lists to search and the screen to slide, and it moves on only
 * in OnUp, so a stage cleared in mid-drag stays up until the needle is let go.
 */
#include "game/levels/numbered/Level128/Level128_Needle.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level128/Level128_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr float kDropSeconds = 1.0f;
constexpr float kBackSeconds = 0.2f;
}  // namespace

void Level128_Needle::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    posBegin = transform()->localPosition();
    Index = 0;
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level128_Needle::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level128_Needle::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level128_Needle::OnUp);
}

void Level128_Needle::OnDown() {
    LevelScript::PickSound();
}

void Level128_Needle::OnDrag() {
    LevelScript::Follow(*transform());
    Level128_AllPhase* phase = Level128_AllPhase::Instance.get();
    // Index stays past the last stage once the level is done, so a later drag has to stop here.
    if (!phase || !trfCenter || Index < 0 || Index >= static_cast<int>(phase->level128Pieces.size())) return;
    const eng::Vector3 tip = trfCenter->position();
    // Only the tip's own quadrant is searched: with the tip at x = 0.1, a piece at x = -0.2 is not
    // found, though it is just 0.3 away.
    auto& list = phase->level128Pieces[static_cast<size_t>(Index)].Quadrant({tip.x, tip.y});
    const auto it = LevelScript::FirstWithin(list, {tip.x, tip.y}, {.half = {kReach, kReach}},
                                             [](const auto& piece) { return piece.pos; });
    if (it == list.end()) return;
    if (it->trf) eng::Tween::LocalMoveTo(*it->trf, {0, kDropY, 0}, kDropSeconds);
    // Taken off the list as the fall begins, so a falling piece can't be hit again and the stage
    // can count as cleared before it lands.
    list.erase(it);
    LevelScript::PutSound();
}

void Level128_Needle::OnUp() {
    eng::Tween::LocalMoveTo(*transform(), posBegin, kBackSeconds);
    Level128_AllPhase* phase = Level128_AllPhase::Instance.get();
    if (!phase || Index < 0 || Index >= static_cast<int>(phase->level128Pieces.size())) return;
    if (!phase->level128Pieces[static_cast<size_t>(Index)].Empty()) return;
    ++Index;
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
    const int screens = static_cast<int>(phase->trfPieces.size());
    // With three screens Index reaches 1 and 2 on the first two clears and 3 on the last, which
    // ends the level.
    if (Index >= screens) {
        phase->Done();
        return;
    }
    // The counter names the stage out of three, as the level was made.
    if (phase->txt) phase->txt->SetText(std::to_string(Index + 1) + "/3");
    LevelScript::Slide(phase->trfPieces[static_cast<size_t>(Index - 1)].get(),
                       phase->trfPieces[static_cast<size_t>(Index)].get(), LevelScript::kSlideRightLocal);
}
