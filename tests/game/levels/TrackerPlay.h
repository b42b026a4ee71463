#pragma once
// The winning inputs of the levels whose pieces are carried a unit above
// the finger onto their places (the outro-tracker levels and the picture
// puzzle), as lists of (piece, place) by object name, and the fixture that
// plays them.
#include <string>
#include <vector>

#include "LevelPlay.h"

namespace levels_test {

struct Placing {
    std::string piece, place;
};
using Placings = std::vector<Placing>;

// Each piece dropped with the finger a unit below its place.
inline const Placings kLevel106Input = {
    {"PieceSky", "PieceSkyPlace"}, {"PieceSun", "PieceSunPlace"},
    {"PieceHill", "PieceHillPlace"}, {"PieceLake", "PieceLakePlace"}};
inline const Placings kLevel126Input = {
    {"BookRed", "BookRedGap"}, {"BookBlue", "BookBlueGap"},
    {"BookGreen", "BookGreenGap"}, {"BookYellow", "BookYellowGap"}};
inline const Placings kLevel136Input = {
    {"PaneRose", "PaneRosePlace"}, {"PaneLeaf", "PaneLeafPlace"},
    {"PaneSea", "PaneSeaPlace"}, {"PaneSand", "PaneSandPlace"}};
inline const Placings kLevel146Input = {
    {"Egg1", "EggBox"}, {"Egg2", "EggBox"}, {"Egg3", "EggBox"}, {"Egg4", "EggBox"}};
inline const Placings kLevel154Input = {{"Hat", "HatPlace"}, {"Nose", "NosePlace"}, {"Scarf", "ScarfPlace"}};

class TrackerPlay : public LevelPlay {
protected:
    // The winning input: every piece onto its place, in list order.
    void Place(const Placings& placings) {
        for (const Placing& p : placings) DragTo(p.piece, At(p.place) - eng::Vector2{0, 1});
    }
};

}  // namespace levels_test
