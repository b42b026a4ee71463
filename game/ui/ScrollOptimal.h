#pragma once
// A horizontal page list that recycles its pages: a few page objects slide
// along a wide content strip and each is renumbered to the page it covers,
// so any number of pages scrolls with a handful of objects.
//   ScrollOptimal  sizes the strip for maxItem pages when enabled, then every
//                  frame places the pages from the first one in view and
//                  renumbers them
//   ItemScroll     one page: its number, a fixed row of numbered-level cells
//                  (only the cells whose level exists show) and, on the last
//                  page, a coming-soon marker placed after its last cell
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng
class TaskLevel;

class ItemScroll : public eng::Component {
public:
    std::vector<eng::Ref<TaskLevel>> taskLevels;
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::RectTransform> rectComing;
    int index = -1;  // the page shown

    // Shows page `index` of `max`; nothing when it already shows it.
    void init(int index, int max);
    void BtnClick() {}
    // Where the coming-soon marker sits after `shown` cells; none when it
    // does not fit on the page.
    static bool ComingPlace(int shown, float& y);
};

class ScrollOptimal : public eng::Component {
public:
    float WidthItem = 410;
    float leftContent = 0, rightContent = 0, space = 0;
    int maxItem = 0;
    eng::Ref<eng::RectTransform> contents;
    std::vector<eng::Ref<eng::RectTransform>> rectTransforms, rectTransformBases;
    std::vector<eng::Ref<ItemScroll>> itemscrolls;  // parallel to the rectangles
    float maxWidthContent = 0, maxWidthItem = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Repeats the enable-time set-up.
    void Cheat() { SetUp(); }

private:
    void SetUp();
};
