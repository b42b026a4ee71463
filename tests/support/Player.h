#pragma once
// A player's hands on a running game: presses, drags and holds on objects
// found by name on the live scene, waits on the clock, and the readings a
// player's next move depends on (where an object stands, whether it shows,
// how far a surface is rubbed). The level fixtures are players, and so is
// every player script (PlayerScripts.h): a script's body is a member of a
// Player and reads as the level test it came from.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "support/InputScript.h"
#include "support/TestRuntime.h"

class LevelControl;
class Popup_Win;

namespace eng::test {

// What a rub path may add to its rows: a reach past the box's bottom and
// top, the tool's working point (the finger moves by minus it), a cap on
// the rows.
struct RubReach {
    float marginY = 0;
    eng::Vector2 tip{0, 0};
    size_t rows = SIZE_MAX;
};

// A back-and-forth rub over a box: rows `step` apart from the bottom up
// until they cover it, each reaching `margin` past the box's sides.
std::vector<eng::Vector2> Rows(eng::Vector2 centre, eng::Vector2 size, float step, float margin,
                               const RubReach& reach = {});

class Player {
public:
    Player(TestRuntime& runtime, InputScript& script) : rt(runtime), input(script) {}
    virtual ~Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    LevelControl* level() const;
    bool IsGamePlay() const;
    bool PendingGame() const;

    // ---- moves (each plays its input at once) ----
    void PlayInput() { rt.StepFrames(input.PendingFrames()); }
    void Tap(std::string_view object);
    // Presses the object, moves it onto `target` in `frames` frames, releases.
    void DragOnto(std::string_view object, std::string_view target, int frames = 10);
    // Presses the object, then moves through the world points, `framesPerLeg` each.
    void DragAlong(std::string_view object, const std::vector<eng::Vector2>& path, int framesPerLeg = 5);
    // Drags the object to a world point and holds it there a few frames, so
    // it ends on the point (it follows the finger 0.9 of the way per frame).
    void DragTo(std::string_view name, eng::Vector2 to) { DragAlong(name, {to, to}, 6); }
    void Hold(std::string_view object, float seconds);
    // Waits until the level's scene has run `seconds` of game time since it
    // loaded: a script's first moves may need what the scene brings in on
    // its own first (a level test has often waited for it already).
    void WaitForScene(float seconds) {
        if (rt.SceneSeconds() < seconds) rt.StepSeconds(seconds - rt.SceneSeconds());
    }
    // Steps until the object lies on the screen and has stopped there (it
    // may still be sliding in), at most `seconds`: a mouse cannot take it
    // from off the screen.
    bool ComesToRest(std::string_view name, float seconds);
    // Steps until the level reports its win, at most `seconds` of game time.
    // A failure names what is still open: the tasks not done, the popup
    // holding the level.
    ::testing::AssertionResult PlayUntilWon(float seconds);
    // What holds the level from being won now, readable ("tasks not done:
    // Task2, Task3; popup Popup_Pause holds the level").
    std::string OpenItems() const;

    // ---- readings ----
    // The object of that name; a missing one fails the test.
    eng::GameObject* Object(std::string_view name) const;
    eng::Vector2 At(std::string_view name) const;
    eng::Vector2 Local(std::string_view name) const;
    bool Shown(std::string_view name) const;
    // The world box the object's picture covers, as the player sees it.
    struct Box {
        eng::Vector2 centre, size;
    };
    Box SpriteBox(std::string_view name) const;
    // A rubbing surface's card: how far its scratch point lies from the
    // finger, and its last measured share (0 shown, 1 rubbed away).
    eng::Vector2 Reach(std::string_view card) const;
    float Rubbed(std::string_view card) const;
    // The win popup while it shows.
    Popup_Win* WinPopup() const;
    // With VELTRA_SHOT_DIR set, the window goes there as `name`.png for a
    // person to look at.
    static void KeepPicture(const std::string& name);

    TestRuntime& rt;
    InputScript& input;
};

}  // namespace eng::test
