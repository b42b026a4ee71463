#pragma once
// The laundry room in three stages: the tidy-up (towels into the cabinet,
// each onto the next free place of its kind), the washing (clothes into the
// machine, powder and softener poured, the door shut, the button) and the
// hanging (each clean piece onto its hook, then the window). The controller
// is the level's one task: it reports once the sunlight is in.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"
#include "game/core/TouchSpriteRenderer.h"

class Level193_DoorTable;
class Level193_DragDropPhase1;

class Level193_AllPhase : public LevelInstance<Level193_AllPhase> {
public:
    std::vector<eng::Vector3> posEndTowel1;
    std::vector<int> layerEndTowel1;
    int currentTowel1 = 0;
    std::vector<eng::Vector3> posEndTowel2;
    std::vector<int> layerEndTowel2;
    int currentTowel2 = 0;
    std::vector<eng::Ref<Level193_DoorTable>> trfDoorTables;
    eng::Ref<eng::Transform> trfSoftenerPhase1, trfSoftenerPhase2, trfPowderPhase1, trfPowderPhase2;
    std::vector<eng::Ref<Level193_DragDropPhase1>> dragDropPhase1;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchAssets;   // clothes still to load
    std::vector<eng::Ref<TouchSpriteRenderer>> touchAsset2s;  // clothes still to hang

    // The next place of a towel kind and the order it takes there; (0, 0, 0)
    // and 0 once the kind has no place left.
    eng::Vector3 GetPosEndTowel1(int& layerEnd) { return Next(posEndTowel1, layerEndTowel1, currentTowel1, layerEnd); }
    eng::Vector3 GetPosEndTowel2(int& layerEnd) { return Next(posEndTowel2, layerEndTowel2, currentTowel2, layerEnd); }
    void NextPhase(Level193_DragDropPhase1* item);
    // Every towel of each kind still to put away has a place of its kind
    // left; otherwise the console says which kind is short.
    bool HasTowelPlaces() const;
    bool IsPhase2() const { return dragDropPhase1.empty(); }
    void AsssetToWashing(TouchSpriteRenderer* touch);
    bool WashingFull() const { return touchAssets.empty(); }
    void AssetToHook(TouchSpriteRenderer* touch);
    bool CheckFullHook() const { return touchAsset2s.empty(); }

private:
    static eng::Vector3 Next(const std::vector<eng::Vector3>& places, const std::vector<int>& layers, int& current,
                             int& layerEnd);
};
