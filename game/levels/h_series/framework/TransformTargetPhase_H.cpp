/*
 * Hides the listed items at start and shows them on SetActiveItem, skipping empty entries.
 */
#include "TransformTargetPhase_H.h"

void TransformTargetPhase_H::Start() {
    for (const auto& item : _trfItems)
        if (item) item->SetActive(false);
}

void TransformTargetPhase_H::SetActiveItem() {
    for (const auto& item : _trfItems)
        if (item) item->SetActive(true);
}
