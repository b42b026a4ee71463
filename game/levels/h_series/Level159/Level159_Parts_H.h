#pragma once
// The vehicle's parts and their places. Each part is dragged a unit above
// the finger onto a free place of its list (the box rule on world
// positions, the first place of the list that is hit), and only while its
// gate holds. A landed part slides onto its place, whose picture shows
// while the part's own hides; it reports to its screen, its touch goes off
// and it writes its flags. A miss, or a hit while the gate is closed, turns
// the part back to its start angle where it was let go, at its start
// depth and sorting order (moved clear of the guide book when let go on
// it).
//
// The order of assembly lies in the level-wide flags of
// Level159_StepBool_H, which live for the whole run and are cleared when
// the level's Level159_StepBool_H starts.
#include <vector>

#include "Level159_Phase_H.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

// A place on the vehicle: its picture hidden until a part lands on it.
// Each place takes one part per play.
class Level159_Target_H : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> render;  // taken when it starts
    bool HasItem = false;

    void Start() override;
    void SetHasItem();
};

class Level159_StepBool_H : public eng::Component {
public:
    static inline bool isDoneStepStick = false;
    static inline bool isDoneStepWheelYellow = false;
    static inline bool isDoneStepWheelBlack = false;
    static inline bool isDoneCircuit = false;
    static inline bool isDoneBattery = false;
    static inline bool isDoneFloor = false;
    static inline bool isDoneWheelCover = false;
    static inline bool isDoneWheelCoverFront = false;
    static inline bool isDoneWing = false;
    static inline bool isDoneEngine = false;
    static inline bool isDoneEngineCover = false;
    static inline bool isDoneGear = false;
    static inline bool isDoneGearCover = false;
    static inline bool isDoneStickWheel = false;
    static inline int stepStickWheel = 0;
    static inline int stepStickCount = 0;
    static inline int stepWheelYellowCount = 0;
    static inline int stepWheelBlackCount = 0;
    static inline int stepCircuitCount = 0;

    // Every flag false and every counter 0.
    void Start() override;
};

// The drag every part shares, over the part's base (a screen item, or a
// level task for the decal and the cover). A member gives its gate, its
// flag updates and its extras.
template <class Base>
class Level159_PartDrag : public Base {
public:
    eng::AudioClipPtr clipPut, clipPick;  // may be none
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrop = 0, LayerDrag = 10;
    std::vector<eng::Ref<Level159_Target_H>> dropTargets;
    float distanceX = 0.5f, distanceY = 0.5f;
    int resetLayer = 0;
    eng::Vector3 posBegin{0, 0, 0};
    float rotateBegin = 0;

    void Start() override;

protected:
    // Whether a hit counts now.
    virtual bool Gate() const { return true; }
    // The flags a landing writes.
    virtual void Landed() {}
    // The end of the press, and the release before the drop test.
    virtual void Pressed() {}
    virtual void Releasing() {}
    // The place hit, or none: the first free place of the list in the box
    // while the gate holds.
    virtual Level159_Target_H* Hit();
    // The landing's reports; a screen item reports to its screen.
    virtual void Report() = 0;
    // Tries the drop; false on a miss.
    virtual bool TryLand();

    bool InBox(const eng::Transform& goal) const;
    Level159_Target_H* FirstHit(const std::vector<eng::Ref<Level159_Target_H>>& places) const;
    // The landing on `place` (step by step as the class comment says).
    void Land(Level159_Target_H& place);
    void OnUpFalse();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// A part of a screen, reporting to it.
class Level159_ScreenPart : public Level159_PartDrag<Level159_ItemPhase_H> {
protected:
    void Report() override { Done(); }
};

// A part with one look while held and another while lying.
class Level159_TwoLookPart : public Level159_ScreenPart {
public:
    eng::SpritePtr renderTouch, renderDrop;

protected:
    void Pressed() override { Look(renderTouch); }
    void Releasing() override { Look(renderDrop); }
    void Look(const eng::SpritePtr& sprite) {
        if (render && sprite) render->SetSprite(sprite);
    }
};

using Bools = Level159_StepBool_H;

class Level159_Battery_H : public Level159_ScreenPart {
protected:
    void Landed() override { Bools::isDoneBattery = true; }
};

class Level159_Circuit_H : public Level159_TwoLookPart {
public:
    static constexpr int kCircuits = 2;

protected:
    void Landed() override {
        if (++Bools::stepCircuitCount == kCircuits) Bools::isDoneCircuit = true;
    }
};

class Level159_Floor_H : public Level159_ScreenPart {
protected:
    bool Gate() const override { return Bools::isDoneBattery && Bools::isDoneCircuit; }
    void Landed() override { Bools::isDoneFloor = true; }
};

class Level159_Interior_H : public Level159_ScreenPart {
protected:
    bool Gate() const override { return Bools::isDoneFloor; }
};

class Level159_Stick_H : public Level159_ScreenPart {
public:
    static constexpr int kSticks = 3;       // the wheel covers and the engine wait for three
    static constexpr int kWheelSticks = 2;  // the yellow wheels wait for two

protected:
    void Landed() override {
        if (++Bools::stepStickCount == kSticks) Bools::isDoneStepStick = true;
        if (++Bools::stepStickWheel == kWheelSticks) Bools::isDoneStickWheel = true;
    }
};

class Level159_Wheel_H : public Level159_TwoLookPart {
public:
    static constexpr int kWheels = 4;  // of each colour
    bool _isBlackWheel = false;

protected:
    bool Gate() const override { return _isBlackWheel ? Bools::isDoneStepWheelYellow : Bools::isDoneStickWheel; }
    void Landed() override {
        if (_isBlackWheel) {
            if (++Bools::stepWheelBlackCount == kWheels) Bools::isDoneStepWheelBlack = true;
        } else if (++Bools::stepWheelYellowCount == kWheels) {
            Bools::isDoneStepWheelYellow = true;
        }
    }
};

class Level159_WheelCover_H : public Level159_ScreenPart {
public:
    bool _isFront = false;

protected:
    bool Gate() const override { return Bools::isDoneStepStick; }
    void Landed() override {
        Bools::isDoneWheelCover = true;
        if (_isFront) Bools::isDoneWheelCoverFront = true;
    }
};

class Level159_Wing_H : public Level159_ScreenPart {
protected:
    bool Gate() const override { return Bools::isDoneWheelCoverFront; }
    void Landed() override { Bools::isDoneWing = true; }
};

// The places of dropTargets first, at any time; then those of
// dropWingTargets, only once the wing is on.
class Level159_WheelSmall_H : public Level159_ScreenPart {
public:
    std::vector<eng::Ref<Level159_Target_H>> dropWingTargets;

protected:
    Level159_Target_H* Hit() override {
        if (Level159_Target_H* place = FirstHit(dropTargets)) return place;
        return Bools::isDoneWing ? FirstHit(dropWingTargets) : nullptr;
    }
};

class Level159_Engine_H : public Level159_ScreenPart {
protected:
    bool Gate() const override { return Bools::isDoneStepStick && Bools::isDoneWing; }
    void Landed() override { Bools::isDoneEngine = true; }
};

class Level159_EngineCover_H : public Level159_ScreenPart {
protected:
    bool Gate() const override { return Bools::isDoneEngine; }
    void Landed() override { Bools::isDoneEngineCover = true; }
};

// One gear per play: once one has landed every other is refused.
class Level159_Gear_H : public Level159_ScreenPart {
protected:
    bool Gate() const override { return !Bools::isDoneGear; }
    void Landed() override { Bools::isDoneGear = true; }
};

// Picked up once the gear is on, it hides `_gear` (whether it then lands
// or not); it takes its lying look back on release only while no gear is
// on.
class Level159_GearCover_H : public Level159_ScreenPart {
public:
    eng::SpritePtr renderTouch, renderDrop;
    eng::Ref<eng::GameObject> _gear;

protected:
    bool Gate() const override { return Bools::isDoneGear; }
    void Landed() override { Bools::isDoneGearCover = true; }
    void Pressed() override;
    void Releasing() override;
};

// A level task: it reports its screen's share, then itself to the level.
class Level159_Decal_H : public Level159_PartDrag<ItemGame> {
public:
    eng::Ref<Level159_ItemPhase_H> itemPhase;

protected:
    void Report() override;
};

// A level task with one place, trfTarget, taken without any test of what
// it holds; the cover stays in sight on it.
class Level159_Cover_H : public Level159_PartDrag<ItemGame> {
public:
    eng::Ref<eng::Transform> trfTarget;
    eng::Ref<Level159_ItemPhase_H> itemPhase;

protected:
    void Report() override;
    bool TryLand() override;
};
