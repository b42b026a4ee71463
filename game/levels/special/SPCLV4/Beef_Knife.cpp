/*
 * Supplies the beef's own work to the shared pass runner: one callback per frame and one per
 * finished pass. Cut first resets the objects and cut lines, and the last closing calls DoneEvent.
 */
#include "game/levels/special/SPCLV4/Beef_Knife.h"

#include "game/levels/special/SPCLV4/KnifePass.h"
#include "game/toolkit/TouchList.h"

using namespace knife_pass;

void Beef_Knife::Start() { On(); }

void Beef_Knife::On() { StartCoroutine(Cut()); }

void Beef_Knife::DoneEvent() { End(itemHides, itemShows, EventDones); }

eng::Routine Beef_Knife::Cut() {
    TouchList::SetActive(Beef_1, true);
    TouchList::SetActive(Beef_0, false);
    Line(mar, 0);
    // These lines start at the second knife's starting x, since its passes feed them world
    // positions, while mar takes a share from 0.
    for (const auto* m : {&mar_0, &mar_1, &mar_2}) Line(*m, WorldX(point_2));
    co_await Passes(
        3,
        [this](int pass, float t) {
            if (pass == 0) {
                t = Move(Knife, point_0, point_1, t, time);
                Slices(beefs_0, t, 0.2f);
                Line(mar, t);
            } else if (pass == 1) {
                t = Move(Knife_0, point_2, point_3, t, time);
                Slices(beefs_1, t, 0.15f);
                Line(mar_0, WorldX(Knife_0));
            } else {
                t = Move(Knife_0, point_2, point_3, t, time);
                Line(mar_1, WorldX(Knife_0));
                Line(mar_2, WorldX(Knife_0));
            }
            return t;
        },
        [this](int pass) {
            if (pass == 0) {
                // Shows the whole list whatever the timing did: a sixth slice would need t 1.2,
                // which the pass may not reach.
                TouchList::SetActive(beefs_0, true);
                TouchList::SetActive(Knife, false);
                TouchList::SetActive(Knife_0, true);
            } else if (pass == 1) {
                // Knife_0 stays visible here because the last pass moves it again.
                TouchList::SetActive(beefs_1, true);
            } else {
                TouchList::SetActive(Knife_0, false);
                DoneEvent();
            }
        });
}
