#pragma once
// What the scroll-tray level tests share: scrolling a tray by dragging its
// bar between two slots, bringing an item into the bar's view, and placing
// an item on its spot, all through the pointer.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "LevelPlay.h"
#include "game/levels/numbered/common/Level144_Scroll.h"

namespace levels_test {

// A screen of a several-screen tray level: its name, its tray and its items
// in the order they are placed.
struct TrayScreen {
    const char* name;
    const char* tray;
    std::vector<std::string> items;
};

class ScrollTrayPlay : public LevelPlay {
protected:
    static constexpr float kInView = 3.6f;  // an item this far right or less is in the bar's view
    static constexpr float kStroke = 3.5f;

    eng::Transform* Tray(std::string_view tray) const { return Object(tray)->transform(); }
    float TrayX(std::string_view tray) const { return Tray(tray)->localPosition().x; }

    // Drags the tray `dx` sideways in pointer steps of at most `step`: each
    // stroke presses the tray in a gap between two slots (where no item
    // lies) near the middle of the screen and moves at most `kStroke`.
    void ScrollBy(std::string_view tray, float dx, float step = 0.25f) {
        for (float done = 0; std::abs(done) < std::abs(dx);) {
            const float stroke = std::abs(dx - done) < kStroke ? dx - done : (dx < 0 ? -kStroke : kStroke);
            Stroke(tray, stroke, step);
            done += stroke;
        }
    }
    // Scrolls the tray left until the item shows in the bar.
    void BringIntoView(std::string_view tray, std::string_view item) {
        const float over = At(item).x - kInView;
        if (over > 0) ScrollBy(tray, -over);
    }
    // Drags the item out of its tray onto its spot, lets it go and lets
    // the moves end.
    void PlaceOnSpot(std::string_view tray, const std::string& item) {
        BringIntoView(tray, item);
        DragTo(item, At(item + "Spot"));
        rt.StepSeconds(0.3f);
    }
    // Plays the screens in turn: each item onto its spot (its placed
    // picture shows, it leaves the tray), the screen staying until its tray
    // is empty and the next one showing then. Nothing is won before the
    // last item.
    void PlayScreens(const std::vector<TrayScreen>& screens) {
        for (size_t s = 0; s < screens.size(); ++s) {
            const TrayScreen& screen = screens[s];
            ASSERT_TRUE(Shown(screen.name)) << screen.name;
            KeepPicture(screen.name);
            for (size_t i = 0; i < screen.items.size(); ++i) {
                const std::string& item = screen.items[i];
                PlaceOnSpot(screen.tray, item);
                EXPECT_TRUE(Shown(item + "Placed")) << item;
                EXPECT_FALSE(Shown(item)) << item << " left the tray";
                if (i + 1 < screen.items.size()) EXPECT_TRUE(Shown(screen.name)) << "the tray still holds items";
                if (s + 1 < screens.size() || i + 1 < screen.items.size()) EXPECT_TRUE(IsGamePlay()) << item;
            }
            EXPECT_FALSE(Shown(screen.name)) << screen.name << " is finished";
            if (s + 1 < screens.size()) EXPECT_TRUE(Shown(screens[s + 1].name));
        }
    }

private:
    void Stroke(std::string_view tray, float dx, float step) {
        const eng::Transform* t = Tray(tray);
        const float aim = dx < 0 ? 2.0f : -2.0f;  // room on the side the stroke goes to
        eng::Vector3 best = t->TransformPoint({Level144_Scroll::kFirst + Level144_Scroll::kSlot / 2, 0.6f, 0});
        const int count = t->GetComponent<Level144_Scroll>()->GetCount();
        for (int k = 1; k < count; ++k) {
            const eng::Vector3 gap = t->TransformPoint(
                {Level144_Scroll::kFirst + Level144_Scroll::kSlot * (static_cast<float>(k) + 0.5f), 0.6f, 0});
            if (std::abs(gap.x - aim) < std::abs(best.x - aim)) best = gap;
        }
        eng::Vector2 at{best.x, best.y};
        input.Press(at);
        for (float moved = 0; std::abs(moved) < std::abs(dx);) {
            const float d = std::abs(dx - moved) < step ? dx - moved : (dx < 0 ? -step : step);
            moved += d;
            at.x += d;
            input.MoveTo(at);
        }
        input.Release();
        PlayInput();
    }
};

}  // namespace levels_test
