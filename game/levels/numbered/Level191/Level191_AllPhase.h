#pragma once
// The cabinet level's controller and its one task. One step variable drives
// the whole level: the trash into the bin with both doors open; the spray
// and the towel inside; both doors shut; the spray and the towel on the
// front; both doors open again; then five screens of things put away. Each
// screen after the first comes in a second after the last one is done, and
// the level is won a second after the fifth screen's last thing is placed.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class Level191_Rac;
class Level191_Spray;
class Level191_Towel;
template <int N>
class Level191_Order;
using Level191_Order1 = Level191_Order<1>;
using Level191_Order2 = Level191_Order<2>;
using Level191_Order3 = Level191_Order<3>;
using Level191_Order4 = Level191_Order<4>;
using Level191_Order5 = Level191_Order<5>;

enum class Level191_State {
    Clean_Rac = 0,
    Clean_Inside_Cabinet = 1,
    Clean_Outside_Cabinet = 2,
    Sort_Order_1 = 3,
    Sort_Order_2 = 4,
    Sort_Order_3 = 5,
    Sort_Order_4 = 6,
    Sort_Order_5 = 7,
};

// The free slots of one group of the fourth screen, handed out from the front.
struct Level191_ListPosition {
    std::vector<eng::Vector3> positions;
};

class Level191_AllPhase : public LevelInstance<Level191_AllPhase> {
public:
    using Rubsheet = RubsheetAsset::Rubsheet;
    using Meter = RubsheetAsset::EraseProgress;

    float currentZ = -0.5f;  // the z of the next thing let go outside its slot
    Level191_State state = Level191_State::Clean_Rac;
    std::vector<eng::Ref<Level191_Rac>> racs;
    eng::Ref<TouchSpriteRenderer> trfDoorClose1, trfDoorClose2;
    eng::Ref<TouchSpriteRenderer> trfDoorOpen1, trfDoorOpen2;
    eng::Ref<eng::Transform> trfTrash;
    eng::Ref<eng::Transform> trfCleanAsset;
    eng::Ref<Rubsheet> rubsheetFoamInside;
    eng::Ref<Meter> eraseProgressFoamInside;
    eng::Ref<Rubsheet> rubsheetFoamOutside;
    eng::Ref<Meter> eraseProgressFoamOutside;
    eng::Ref<Level191_Spray> spray;
    eng::Ref<Level191_Towel> towel;
    eng::Ref<eng::Transform> trfDirtyInside;
    std::vector<eng::Ref<eng::Transform>> trfDirtyOutsides;
    eng::Ref<eng::Transform> trfShadow;
    eng::Ref<eng::Transform> trfBasket;
    std::vector<eng::Ref<Level191_Order1>> order1s;
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3, trfPhase4, trfPhase5;
    std::vector<eng::Ref<Level191_Order2>> order2s;
    std::vector<eng::Ref<Level191_Order3>> order3s;
    std::vector<Level191_ListPosition> posOrder4s;
    std::vector<eng::Ref<Level191_Order4>> order4s;
    std::vector<eng::Ref<Level191_Order5>> order5s;

    static constexpr float kSetUp = 1.2f;
    static constexpr eng::Vector3 kFoamAt{0, 1.44f, 0};
    static constexpr eng::Vector2 kFoamBrush{3, 3};
    static constexpr eng::Vector3 kNozzle{-0.9f, 1.04f, 0};
    static constexpr float kAway = 14.5f;
    static constexpr float kMoveTime = 1;
    static constexpr float kScreenWait = 1;  // real time
    static constexpr float kDoneWait = 1;    // real time

    void Start() override;

    void RemoveRac(Level191_Rac* rac);
    void OnActionOpenDoor();
    void OnActionCloseDoor();
    void OnActionDoneSpray();
    void OnActionDoneTowel();
    void RemoveOrder1(Level191_Order1* item);
    void RemoveOrder2(Level191_Order2* item);
    void RemoveOrder3(Level191_Order3* item);
    void RemoveOrder4(Level191_Order4* item);
    void RemoveOrder5(Level191_Order5* item);
    // The next free slot of the group; (0, 0, 0) once the group has none.
    eng::Vector3 GetPosEndOrder4(int ID);

    void NextPhaseCleanInsideCabinet();
    void CleanInsideCabinetDone() { DoorTouches(true); }
    void NextPhaseCleanOutsideCabinet();
    void CleanOutsideCabinetDone();
    void NextPhaseSortOrder();
    void NextPhaseOrder2();

    bool BothOpen() const;
    bool BothClosed() const;
    // The z for a thing let go outside its slot now.
    float NextLooseZ();

private:
    void DoorTouches(bool on) const;
    // The hint moves on, the z restarts and screen `from` gives way to the next.
    void NextScreen(Level191_State to, eng::Transform* from, eng::Transform* next);
    static void Prepare(Rubsheet* sheet, Meter* meter);
};
