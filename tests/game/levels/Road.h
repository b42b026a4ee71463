#pragma once
// The road through the whole game as a new player meets it: the game's own
// start on a data folder, then each level the game leads to, won by its
// player script, its win popup left by Next (the popups on the way closed
// by their buttons), or the waiting level's cell tapped when the game goes
// home. The levels and their order come from the scene registry, so a new
// level joins the road with its player script.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "support/Player.h"

class LevelCell;

namespace levels_test {

// Every level scene on the "Level" numbers (numbered, H-series and
// step-drag kinds alike), by number, as the game's transitions take them:
// the numbers up to the highest registered one that have a scene.
std::vector<int> RoadNumbers();
std::string LevelScene(int number);
std::string SpecialScene(int number);

// A level on the road: a numbered one, or a special one.
struct Stop {
    bool special = false;
    int number = 0;
    std::string Scene() const { return special ? SpecialScene(number) : LevelScene(number); }
    bool operator==(const Stop&) const = default;
};
// The stars special level `number` asks for, as the boot sets them.
int SpecialStarsNeeded(int number);
// The road through the home list's rows as the game shows them: each
// numbered level, and after the second level of a row the special level of
// the next row when the stars won by then reach its threshold (every win
// three stars). The road checks each step against the live game.
std::vector<Stop> RoadStops();
// The registered special levels, by number.
std::vector<int> SpecialNumbers();

// What the engine holds alive beside the level scene being played: the
// objects (game objects and components) of every other scene but the kept
// popup copies, the routines of objects outside the level scene, all
// running tweens, and the popup copies kept.
struct EngineCounts {
    size_t objects = 0, tweens = 0, routines = 0, popupCopies = 0;
};
EngineCounts CountsNow();

// The record the road leaves once the levels before `number` are won (the
// first `won` numbers of the road), written as the game writes it: each won
// level 2 with its three stars, the next one open and chosen, the launch
// done today.
void WriteRoadRecord(const std::vector<int>& won, std::optional<int> next, const std::string& firstLaunch);
// The same for a stretch of road with special levels in it: each won
// special level has its first win and three stars.
void WriteRoadRecord(const std::vector<Stop>& won, std::optional<int> next, const std::string& firstLaunch);

class Road : public eng::test::Player {
public:
    using Player::Player;

    // Presses and releases the pointer on the centre of a UI element.
    void TapUi(const eng::Component* element);
    // Closes what may come up at a level's start or on the way out (the win
    // streak, the ad break, the rate popup) by the button a player takes.
    // True when one was closed.
    bool ClosePopupsOnTheWay();
    // Steps until the scene plays and waits for nothing (no transition, no
    // popup, the countdown ready), closing the popups on the way; at most
    // `seconds`. False, with the scene reached, otherwise.
    ::testing::AssertionResult ArriveAt(const std::string& scene, float seconds = 20);
    // Steps until the home screen shows with no transition running.
    ::testing::AssertionResult ArriveHome(float seconds = 20);
    bool HomeShows() const;

    // The level being played now, checked against the record and won by its
    // script: "ChooseLevel" names it, its key says open, no console error
    // since the last check; after the win its key says won.
    void WinLevel(int number);
    // The same for special level `number`: its choice in the record, its
    // first win and stars after.
    void WinSpecial(int number);
    void Win(const Stop& stop) { stop.special ? WinSpecial(stop.number) : WinLevel(stop.number); }
    // The win popup's Next (after the reward's fly-in), with whatever the
    // road meets on the way closed by its button.
    void LeaveByNext();
    // At home: taps the home list's cell of numbered level `number`.
    void TapHomeCell(int number) { TapHomeCell(Stop{false, number}); }
    void TapHomeCell(const Stop& stop);
    // At home: drags the home list until the cell of `stop` shows in view
    // and returns it; none, with a failure naming what the list shows, when
    // it never does.
    const LevelCell* FindHomeCell(const Stop& stop);
    // The special levels the live home list offers now (shown and open).
    std::vector<int> OfferedSpecials() const;
    // Where the game goes after level `number` is won and left by Next,
    // by the next-level rules read off the live home list: the next level's
    // scene, or none for home.
    std::optional<std::string> ExpectedAfter(int number) const;

    // The element's centre lies on the screen, clear of its top and bottom bands.
    bool InView(const eng::Component* element) const;
    // The element's centre on the screen (y up), (-1, -1) without a rectangle.
    static eng::Vector2 ScreenCentre(const eng::Component* element);
    // New console errors since the last look, one a line.
    std::string NewErrors();

    std::vector<std::string> played;
    // The popups ClosePopupsOnTheWay has closed.
    int popupsClosed = 0;

private:
    bool CloseAPopupOnTheWay();
    size_t errorsSeen_ = 0;
};

}  // namespace levels_test
