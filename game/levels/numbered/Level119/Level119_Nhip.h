#pragma once
// The picker: takes the lumps out one at a time, in list order. Dragged
// with its tip over the first lump it holds it; released holding one, the
// lump fades from the tip and the picker goes back for the next, or, after
// the last, leaves and brings the medicine dropper in.
#include <vector>

#include "game/levels/numbered/Level119/Level119_Tool.h"
#include "game/toolkit/LevelScript.h"

class Level119_Nhip : public Level119_Tool {
public:
    std::vector<eng::Ref<eng::Transform>> trfCuc;       // lumps still in the ear
    std::vector<eng::Ref<eng::Transform>> trfLocalCuc;  // each lump held in the tip
    eng::Ref<eng::Transform> trfCenter;

    static constexpr eng::Vector2 kReach{0.75f, 0.75f};

    void OnDown() override { LevelScript::PickSound(); }
    void OnDrag() override;
    void OnUp() override;

private:
    bool Holding() const;
};
