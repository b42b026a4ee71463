/*
 * Keeps a few page objects under the visible part of a long strip. Awake saves the full list of
 * pages, SetUp picks those in use and computes the strip's width and scroll limit, and Update
 * turns the scroll position into a first page number and places the objects from there.
 * ItemScroll::init redraws a page only when its number changes, which keeps the per-frame calls
 * cheap.
 */
#include "game/ui/ScrollOptimal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LevelManager.h"
#include "game/ui/TaskLevel.h"

bool ItemScroll::ComingPlace(int shown, float& y) {
    // Also keeps the index below within the table: 7 cells would give 4, one past its end.
    if (shown > 6 || shown < 0) return false;
    static constexpr float kAfter[4] = {492, 176, -138, -454};  // after 0, 1-2, 3-4, 5-6 cells
    y = kAfter[(shown + 1) / 2];
    return true;
}

void ItemScroll::init(int newIndex, int max) {
    if (newIndex == index) return;
    index = newIndex;
    if (txt) txt->SetText(std::to_string(index + 1));
    const int count = LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0;
    const int n = static_cast<int>(taskLevels.size());
    int shown = 0;
    for (int j = 0; j < n; ++j) {
        // With 6 cells a page and 15 levels, page index 2 covers levels 12 to 17 counted from 0,
        // so three cells show and the marker goes to -138.
        const bool active = n * index + j < count;
        if (TaskLevel* cell = taskLevels[static_cast<size_t>(j)].get()) cell->gameObject()->SetActive(active);
        if (active) ++shown;
    }
    if (!rectComing) return;
    float y = 0;
    const bool last = index + 1 == max;
    const bool fits = ComingPlace(shown, y);
    rectComing->gameObject()->SetActive(last && fits);
    if (last && fits) rectComing->SetAnchoredPosition({0, y});
}

// SetUp rebuilds rectTransforms from this copy, so pages dropped for a small maxItem can come back
// later.
void ScrollOptimal::Awake() { rectTransformBases = rectTransforms; }

void ScrollOptimal::OnEnable() { SetUp(); }

void ScrollOptimal::SetUp() {
    rectTransforms.clear();
    for (size_t i = 0; i < rectTransformBases.size(); ++i) {
        eng::RectTransform* page = rectTransformBases[i].get();
        if (!page) continue;
        const bool used = static_cast<int>(i) < maxItem;
        page->gameObject()->SetActive(used);
        if (used) rectTransforms.push_back(rectTransformBases[i]);
    }
    maxWidthContent = leftContent + WidthItem * static_cast<float>(maxItem - 1) +
                      space * static_cast<float>(maxItem - 1) + rightContent;
    if (contents) contents->SetSizeDelta({maxWidthContent, contents->sizeDelta().y});
    // The largest scroll that still leaves every object on a real page. With the default sizes, 10
    // pages and 3 objects, the strip is 3690 wide and the limit 2870, so the first page is at most
    // 7 and the objects cover 7 to 9.
    maxWidthItem = maxWidthContent - rightContent -
                   (WidthItem + space) * static_cast<float>(static_cast<int>(rectTransforms.size()) - 1);
    const size_t pages = std::min(rectTransforms.size(), itemscrolls.size());
    for (size_t i = 0; i < pages; ++i)
        if (ItemScroll* page = itemscrolls[i].get()) {
            // Without this, init would return early for an unchanged number and miss a new maxItem
            // or level count.
            page->index = -1;
            page->init(static_cast<int>(i), maxItem);
        }
}

void ScrollOptimal::Update() {
    if (!contents) return;
    const float x = std::min(std::fabs(contents->anchoredPosition().x), maxWidthItem);
    // A scroll of 900 with the default sizes gives 2, so three objects show pages 2, 3 and 4.
    const int first = static_cast<int>((x - leftContent) / (WidthItem + space));
    // Only the pages in use that have a page component are placed.
    const size_t pages = std::min({rectTransforms.size(), itemscrolls.size(), static_cast<size_t>(std::max(maxItem, 0))});
    for (size_t i = 0; i < pages; ++i) {
        const int page = first + static_cast<int>(i);
        if (eng::RectTransform* rect = rectTransforms[i].get())
            rect->SetAnchoredPosition({leftContent + (WidthItem + space) * static_cast<float>(page), 0});
        if (ItemScroll* item = itemscrolls[i].get()) item->init(page, maxItem);
    }
}
