/*
 * Remembers the order found at Awake and later writes either the new or the remembered one.
 * Reading and writing both prefer the sprite, so they address the same renderer while the
 * references stay unchanged.
 */
#include "game/toolkit/components/ChangeSortingLayer.h"

void ChangeSortingLayer::Awake() {
    if (spriteRenderer) defaultSortingOrder_ = spriteRenderer->sortingOrder();
    else if (sortingGroup) defaultSortingOrder_ = sortingGroup->sortingOrder;
}

void ChangeSortingLayer::Apply(int order) {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(order);
    else if (sortingGroup) sortingGroup->sortingOrder = order;
}

void ChangeSortingLayer::UpdateSortingLayer() { Apply(sortingOrderNew); }

// Returns to the order read at Awake, whatever was set since.
void ChangeSortingLayer::ResetSortingLayer() { Apply(defaultSortingOrder_); }

void ChangeSortingLayer::RegisterMethods(eng::MethodTable& m) {
    m.Add("UpdateSortingLayer", &ChangeSortingLayer::UpdateSortingLayer);
    m.Add("ResetSortingLayer", &ChangeSortingLayer::ResetSortingLayer);
}
