/*
 * Runs the cut as a coroutine: a step callback moves the knife and the cut lines, and a closing
 * callback swaps objects after each pass. The step returns the share it gets from the move, so
 * slices, lines and pass keep to one value.
 */
#include "game/levels/special/SPCLV4/TomatoKnife.h"

#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/SPCLV4/KnifePass.h"
#include "game/toolkit/TouchList.h"

using namespace knife_pass;

void TomatoKnife::Start() { StartCoroutine(Cut()); }

void TomatoKnife::DoneEvent() { End(itemHides, itemShows, EventDones); }

eng::Routine TomatoKnife::Cut() {
    TouchList::SetActive(tomato_0, false);
    TouchList::SetActive(tomato_1, true);
    Line(mar, 0);
    // All four lines start at point_2's x, where the later passes begin, so mar_3 and mar_4 are
    // already in place while pass 1 moves the other two.
    for (const auto* m : {&mar_0, &mar_1, &mar_3, &mar_4}) Line(*m, WorldX(point_2));
    co_await Passes(
        3,
        [this](int pass, float t) {
            if (pass == 0) {
                t = Move(Knife, point_0, point_1, t, time);
                Slices(tomatos, t, 0.2f);
                // This line takes a share from 0 to 1; the other four take a world x.
                Line(mar, t);
            } else {
                t = Move(Knife, point_2, point_3, t, time);
                Line(pass == 1 ? mar_0 : mar_3, WorldX(Knife));
                Line(pass == 1 ? mar_1 : mar_4, WorldX(Knife));
            }
            return t;
        },
        [this](int pass) {
            if (pass == 0) {
                // Shows the whole list whatever share was reached: a sixth slice would be due at
                // 0.2 * 6 = 1.2, beyond the pass's end.
                TouchList::SetActive(tomatos, true);
                Line(mar, 1);
                TouchList::SetActive(Tomato_0, false);
                TouchList::SetActive(Tomato_1, true);
                TouchList::SetActive(Tomato_2, true);
            } else if (pass == 1) {
                TouchList::SetActive(Tomato_2, false);
                TouchList::SetActive(Tomato_3, true);
            } else {
                Finish();
            }
        });
    // Matches the length of the fades that Finish() has just started.
    co_await eng::WaitForSeconds(kFade);
    DoneEvent();
}

void TomatoKnife::Finish() {
    TouchList::SetActive(Knife, false);
    for (const auto& s : On)
        if (s) eng::Tween::FadeTo(*s->material(), 1, kFade);
    for (const auto& s : Off)
        if (s) eng::Tween::FadeTo(*s->material(), 0, kFade);
    TouchList::SetActive(Tomato_1, false);
    TouchList::SetActive(Tomato_3, false);
    TouchList::SetActive(Tomato_5, false);
    TouchList::SetActive(Tomato_4, true);
    TouchList::SetActive(itemHides, false);
    TouchList::SetActive(itemShows, true);
}
