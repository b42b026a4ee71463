#pragma once
// The winning inputs of the levels whose pieces are carried a unit above
// the finger onto their places (the outro-tracker levels and the picture
// puzzle), as lists of (piece, place) by object name, and the fixture that
// plays them.
#include <string>
#include <vector>

#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "game/core/TouchSpriteRenderer.h"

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
    // Whether the piece has landed: its input is off once it has (a piece
    // gone from the scene counts too).
    bool Landed(const std::string& piece) const {
        const eng::GameObject* go = rt.Find(piece);
        const TouchSpriteRenderer* touch = go ? go->GetComponent<TouchSpriteRenderer>() : nullptr;
        return !touch || !touch->enabled();
    }
    // The winning input: every piece onto its place, in list order. A piece
    // let go over another lies under it and a press takes the one on top,
    // so a second and third round take up the pieces not landed yet.
    void Place(const Placings& placings) {
        for (int round = 0; round < 3; ++round)
            for (const Placing& p : placings)
                if (round == 0 || !Landed(p.piece)) DragTo(p.piece, At(p.place) - eng::Vector2{0, 1});
    }
};

}  // namespace levels_test
