/*
 * Gives the tools one shared touch cycle and leaves the differences to small virtual methods.
 * Three families build on it: scoops carry layers between two boxes, placed tools turn into an
 * object at their target, and pouring tools move and tilt before they empty. Each family writes
 * its main handler once and asks its subclasses for boxes, gates or angles. The references between
 * tools spell out the order of play, for example coffee, milk, ice, lid and straw in the last
 * phase.
 */
#pragma once
// The coffee level's tools. Each takes the bridge of its own object, lifts
// its pictures to order 20 when pressed, follows the finger, and begins
// every release with the put-down sound. A finished tool switches its own
// component off, and the tools after it wait for that ("disabled means
// done"); a tool used before its turn gets the angry face.
//
// Scoop tools (the shovel and the spoons) move one layer per pass: over
// their source empty they take one, over their drop box full they leave it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "engine/tween/TweenHandle.h"

class Level196_AllPhase;

namespace Level196 {
struct Box {
    // The second vector holds half extents, so {0.5, 0.58} covers an area 1 wide and 1.16 high.
    eng::Vector2 centre, half;
    bool Holds(eng::Vector3 at) const;
};
// Done: the tool's component is off.
inline bool Finished(const eng::Component* c) { return !c || !c->enabled(); }
// May return null, so callers test the result before using it.
Level196_AllPhase* Control();
}  // namespace Level196

// A subclass that overrides Start must call this one, or its touch events are never subscribed.
class Level196_Tool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    // Local position at Start, except in Level196_Phase1_Mixing, which stores a world position
    // here.
    eng::Vector3 posBegin{0, 0, 0};

    void Start() override;

protected:
    // False leaves just the press subscribed: no follow, no put-down sound and no Released.
    virtual bool Drags() const { return true; }
    // Asked only for tools that drag. False lets a tween already running on the transform go on
    // after a press.
    virtual bool StopsTweens() const { return true; }
    virtual void Lifted() {}        // after the pick-up sound and the lift
    virtual void Dragged() {}       // after the follow
    virtual void Released() = 0;    // after the put-down sound
    // The pictures that Orders restacks. Entries may be null, and an empty list leaves the sorting
    // orders untouched.
    virtual std::vector<eng::SpriteRenderer*> Pictures() const { return {render.get()}; }
    // Gives all the pictures the same order, so differences between them are not kept.
    void Orders(int order) const;
    // Home to posBegin (local) in 0.2 s; with `reset` the pictures go back to 0 when there.
    eng::TweenHandle GoHome(bool reset = false);
    void Finish();  // the component off: done
    // Tests the transform's own world position, not the finger or the outline of the picture.
    bool At(const Level196::Box& box) const;

private:
    void OnDown();
};

// ---- scoop tools ----

class Level196_Scoop : public Level196_Tool {
public:
    eng::Ref<eng::SpriteRenderer> renderFore, renderCoffee;
    eng::AudioClipPtr clipInCoffee, clipOutCoffee;

protected:
    // The enabled flag of renderCoffee is the only record of a load, so it must start off for the
    // first scoop to be taken.
    bool Holds() const { return renderCoffee && renderCoffee->enabled(); }
    // While this is false, dragging neither takes nor leaves coffee, though the tool still follows
    // the finger.
    virtual bool Free() const { return true; }
    virtual Level196::Box Source() const = 0;
    virtual Level196::Box Drop() const = 0;
    virtual bool SourceUsed() const = 0;
    virtual void Take() = 0;
    virtual void Leave() = 0;
    // A world point where the tool is put down between passes; posBegin plays no part in it.
    virtual eng::Vector3 Rest() const = 0;
    // Says that the work is over: source used up and nothing on the tool. Finished turns true only
    // later, when a release has led to Away.
    bool Done() const { return SourceUsed() && !Holds(); }
    void Dragged() override;
    std::vector<eng::SpriteRenderer*> Pictures() const override {
        return {render.get(), renderFore.get(), renderCoffee.get()};
    }
    eng::TweenHandle ToRest();
    // Done: its bridge off, it slides away (the move returned), switched off, a love reaction.
    eng::TweenHandle Away();
};

class Level196_Phase1_Shovel : public Level196_Scoop {
protected:
    void Lifted() override;
    Level196::Box Source() const override { return {{-2.63f, 2.69f}, {1.21f, 0.51f}}; }
    Level196::Box Drop() const override { return {{2.61f, 0.92f}, {1.24f, 1.03f}}; }
    bool SourceUsed() const override;
    void Take() override;
    void Leave() override;
    // This point lies inside the source box, which spans x from -3.84 to -1.42 and y from 2.18 to
    // 3.20, so a drag that begins at rest can fill the shovel at once.
    eng::Vector3 Rest() const override { return {-2.42f, 2.53f, 0}; }
    void Released() override;
};

class Level196_Phase1_Mixing;

class Level196_Phase1_Spoon : public Level196_Scoop {
public:
    eng::Ref<eng::Transform> trfIdle, trfMove;
    eng::Ref<Level196_Phase1_Mixing> mixing;

protected:
    // No restacking for this spoon: it changes between trfIdle and trfMove instead.
    std::vector<eng::SpriteRenderer*> Pictures() const override { return {}; }
    void Lifted() override;
    bool Free() const override;
    Level196::Box Source() const override { return {{2.87f, 0.74f}, {1.15f, 0.77f}}; }
    Level196::Box Drop() const override { return {{-2.23f, -2.7f}, {0.9f, 0.84f}}; }
    bool SourceUsed() const override;
    void Take() override;
    void Leave() override;
    eng::Vector3 Rest() const override { return {3.137f, 5.184f, 0}; }
    void Released() override;

private:
    void Idle();
};

class Level196_Phase2_Spoon : public Level196_Scoop {
protected:
    Level196::Box Source() const override { return {{-2.33f, -2.42f}, {1.09f, 0.86f}}; }
    Level196::Box Drop() const override { return {{1.83f, 5.69f}, {1.93f, 1.11f}}; }
    bool SourceUsed() const override;
    void Take() override;
    void Leave() override;
    eng::Vector3 Rest() const override { return {-2.344f, -2.646f, 0}; }
    void Released() override;
};

// ---- phase 1 and 2 ----

class Level196_Phase1_Knob : public Level196_Tool {
public:
    eng::Ref<Level196_Phase1_Shovel> shovel;
    eng::SpritePtr sprOff;
    eng::AudioClipPtr clip;
    eng::Ref<eng::Transform> trfSmoke;

protected:
    // The press does all the work in Lifted; Released is defined only because the base class
    // demands it.
    bool Drags() const override { return false; }
    std::vector<eng::SpriteRenderer*> Pictures() const override { return {}; }
    void Lifted() override;
    void Released() override {}
};

class Level196_Phase1_Mixing : public Level196_Tool {
public:
    eng::Ref<Level196_Phase1_Knob> knob;
    eng::AudioClipPtr clip;
    // Degrees about z while the tool is held; a failed release turns it back to 0.
    static constexpr float kTurn = -30;

    void Start() override;

protected:
    void Lifted() override;
    void Released() override;
};

class Level196_Phase2_Plug : public Level196_Tool {
public:
    eng::AudioClipPtr clip;  // kept for the scene; the plug makes no sound of its own going in
    // World position of the socket, public because the phase 3 plug aims at the same point.
    static constexpr eng::Vector3 kSocket{4.223f, 1.896f, 0};

protected:
    bool StopsTweens() const override { return false; }
    std::vector<eng::SpriteRenderer*> Pictures() const override { return {}; }
    void Released() override;
};

class Level196_Phase2_Button : public Level196_Tool {
public:
    eng::SpritePtr spr;  // kept for the scene; the button does not change its look
    eng::Ref<Level196_Phase2_Plug> plug;
    eng::AudioClipPtr clip;

protected:
    bool Drags() const override { return false; }
    std::vector<eng::SpriteRenderer*> Pictures() const override { return {}; }
    void Lifted() override;
    void Released() override {}
};

// ---- phase 3 ----

class Level196_Phase3_Lib : public Level196_Tool {
public:
    // Changes at the moment of release, before the lid has finished moving. Water needs it false
    // and the phase 3 plug needs it true.
    bool IsClose = false;
    TouchSpriteRenderer* GetTouch() const { return touch.get(); }

protected:
    void Released() override;
};

class Level196_Phase3_Water : public Level196_Tool {
public:
    eng::Ref<Level196_Phase3_Lib> lid;
    eng::Ref<eng::Transform> anim;
    eng::AudioClipPtr clip;
    // Seconds, used both for the rise of the water and for the wait before the tool finishes, so
    // the two end together.
    static constexpr float kPour = 0.75f;

protected:
    void Released() override;
};

class Level196_Phase3_Plug : public Level196_Tool {
public:
    eng::AudioClipPtr clip;
    eng::Ref<eng::Transform> trfSmoke;
    eng::Ref<eng::SpriteRenderer> renderBtn;
    eng::SpritePtr sprBtnOn;
    eng::Ref<Level196_Phase3_Lib> lid;
    // Both must be finished before the plug is accepted. A reference left unset counts as
    // finished.
    eng::Ref<Level196_Phase3_Water> water1, water2;

protected:
    bool StopsTweens() const override { return false; }
    std::vector<eng::SpriteRenderer*> Pictures() const override { return {}; }
    void Released() override;
};

// ---- placeholder tools ----

class Level196_Placed : public Level196_Tool {
public:
    // Serves twice: its position is the target of the drop, and the object is then shown in the
    // tool's place.
    eng::Ref<eng::Transform> trfActive;

protected:
    bool StopsTweens() const override { return false; }
    virtual bool Gate() const { return true; }
    // Names the bridge whose box sets the size of the drop zone. The straw answers with touch2
    // instead of its own.
    virtual const TouchSpriteRenderer* Sizer() const { return touch.get(); }
    virtual void Placed();
    // Drops the order to 0 at once, while the lid and the straw override this to stay on top until
    // they are home.
    virtual void Back() { GoHome(false); Orders(0); }
    void Released() override;
};

// Has no gate, so it can be placed at any time; the filter waits for it.
class Level196_Phase4_Glass : public Level196_Placed {};

class Level196_Phase4_Filter : public Level196_Placed {
public:
    eng::Ref<Level196_Phase4_Glass> glass;
    // The resting lean in degrees. The filter is turned upright when lifted and returns to this
    // angle when it goes back.
    static constexpr float kTilt = -51.504f;

protected:
    void Lifted() override;
    bool Gate() const override { return Level196::Finished(glass.get()); }
    void Back() override;
};

class Level196_Phase5_Ice;

class Level196_Phase5_Lid : public Level196_Placed {
public:
    eng::Ref<Level196_Phase5_Ice> ice;

protected:
    // Defined in the source file because Level196_Phase5_Ice is still an incomplete type here and
    // cannot be converted to a component pointer.
    bool Gate() const override;
    void Back() override { GoHome(true); }
};

class Level196_Phase5_Straw : public Level196_Placed {
public:
    eng::Ref<TouchSpriteRenderer> touch2;
    eng::Ref<eng::Transform> trfActive2;
    eng::Ref<Level196_Phase5_Lid> lid;

protected:
    bool Gate() const override { return Level196::Finished(lid.get()); }
    const TouchSpriteRenderer* Sizer() const override { return touch2.get(); }
    void Placed() override;
    void Back() override { GoHome(true); }
};

// ---- phase 4 ----

class Level196_Phase4_Spoon : public Level196_Tool {
public:
    eng::Ref<eng::Transform> trfIdle, trfMove;
    eng::Ref<eng::SpriteRenderer> renderCoffee;
    eng::Ref<Level196_Phase4_Filter> filter;

protected:
    std::vector<eng::SpriteRenderer*> Pictures() const override { return {}; }
    void Lifted() override;
    void Released() override;

private:
    // True turns the bridge on again, needed only after a pour, which had switched it off.
    void HomeIdle(bool touchBack);
};

class Level196_Phase4_Kettle : public Level196_Tool {
public:
    eng::Ref<eng::SpriteRenderer> renderLid;
    eng::Ref<Level196_Phase4_Spoon> spoon;

protected:
    // The lid is a separate picture, so it has to be raised with the kettle or it could sort
    // behind it.
    std::vector<eng::SpriteRenderer*> Pictures() const override { return {render.get(), renderLid.get()}; }
    void Released() override;
};

// ---- phase 5 ----

class Level196_Phase5_Pour : public Level196_Tool {
public:
    eng::Ref<eng::Transform> trfAnim;
    eng::AudioClipPtr clip;

protected:
    virtual bool Gate() const { return true; }
    virtual eng::Vector3 PourAt() const = 0;
    virtual float PourAngle() const = 0;
    // Called when the tilt is complete. An override must lead to Finish if another tool waits for
    // this one.
    virtual void Pour() = 0;
    void Released() override;
};

class Level196_Phase5_Coffee : public Level196_Phase5_Pour {
protected:
    eng::Vector3 PourAt() const override { return {2.23f, 2.38f, 0}; }
    float PourAngle() const override { return 67.79f; }
    void Pour() override;
};

class Level196_Phase5_Milk : public Level196_Phase5_Pour {
public:
    eng::Ref<eng::SpriteRenderer> renderMilk;
    eng::Ref<Level196_Phase5_Coffee> coffee;

protected:
    bool Gate() const override { return Level196::Finished(coffee.get()); }
    eng::Vector3 PourAt() const override { return {2.134f, 2.343f, 0}; }
    float PourAngle() const override { return 103.406f; }
    void Pour() override;
};

class Level196_Phase5_Ice : public Level196_Tool {
public:
    eng::Ref<eng::Transform> trfIce;
    eng::Ref<Level196_Phase5_Milk> milk;

protected:
    void Released() override;
};
