#pragma once
// The street-food level's tools. Each follows the finger and is tested
// where it is let go (its world position, or its local one for the
// plating pieces). A tool whose requirement's touch is still on is refused:
// the angry face and home again. Home is a 0.2 s return to where it stood,
// sorting order 0.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

// What every tool here starts with: its touch and picture, its home, its
// three handlers subscribed.
class Level165_Tool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};

    static constexpr int kHeld = 3, kPlaced = 2;
    // abs(x) <= 2 and abs(y - 3.73) <= 1.85
    static bool InPot(eng::Vector2 p);

    void Start() override;

protected:
    virtual void OnDown() = 0;
    virtual void OnDrag();
    virtual void OnUp() = 0;
    eng::Vector2 World() const;
    // The requirement is set and still touchable.
    static bool Refused(const eng::Ref<TouchSpriteRenderer>& requirement);
    void SnapBack();
    void SetOrder(int order) const;
};

// Into the pot; the scene's EventDone runs the step's animation.
class Level165_DragDropPhase1 : public Level165_Tool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::EventList EventDone;

protected:
    void OnDown() override;
    void OnUp() override;
    virtual bool InZone(eng::Vector2 p) const { return InPot(p); }
    virtual void OnMiss() { SnapBack(); }
};

// Into the sauce bowl; its shadow hides while it is held.
class Level165_DragDropPhase2 : public Level165_DragDropPhase1 {
public:
    eng::Ref<eng::Transform> trfShadow;

    // abs(x - 2.17) <= 2.1 and abs(y - 5.71) <= 1.59
    static bool InSauce(eng::Vector2 p);

protected:
    void OnDown() override;
    bool InZone(eng::Vector2 p) const override { return InSauce(p); }
    void OnMiss() override;
};

// The chopsticks: their tip picks up the first rice cake of the pot within
// 0.5 of it, which is dropped in the bowl; once every rice cake is in, the
// noodles are picked from the pot and laid in the bowl, and the next
// release ends the screen.
class Level165_ChopstickPhase1 : public Level165_Tool {
public:
    eng::Ref<eng::Transform> trfNoodle;  // on the chopsticks, hidden at first; none once in the bowl
    std::vector<eng::Ref<eng::Transform>> trfTok;       // rice cakes in the pot
    eng::Ref<eng::Transform> trfCenter;                 // the tip
    eng::Ref<eng::Transform> trfNoodleInBowl, trfNoodleInPot;
    std::vector<eng::Ref<eng::Transform>> trfTokInBowl;  // parallel to trfTok
    int Index = 0;
    eng::Ref<eng::Transform> trfCurrentTok;

    static constexpr float kReach = 0.5f, kTilt = 12;
    // abs(x - 3.08) <= 2.75 and abs(y + 2.07) <= 1.5
    static bool InBowl(eng::Vector2 p);

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

// A dimsum piece into the bowl.
class Level165_DimsumPhase2 : public Level165_Tool {
public:
    eng::Ref<eng::Transform> trfDimsumInBowl;

    // abs(x) <= 2.75 and abs(y + 2.07) <= 1.5
    static bool InBowl(eng::Vector2 p);

protected:
    void OnDown() override;
    void OnUp() override;
};

// A piece onto its spot: tested in its parent's space against a box of the
// full `size` around `posCheck`.
class Level165_DragDropPhase3 : public Level165_Tool {
public:
    eng::Vector2 size{0.5f, 0.5f};
    eng::Vector2 posCheck{0, 0};
    eng::Vector3 posEnd{0, 0, 0};
    float beginRorate = 0;

protected:
    void OnDown() override;
    void OnUp() override;
};

// A piece into the box, onto the picture of it there.
class Level165_DragDropPhase3_2 : public Level165_Tool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<eng::Transform> trfEnd;

protected:
    void OnDown() override;
    void OnUp() override;
};

// The cooking button: it cooks once, and only once every pot drop it names
// is done; pressed earlier it is refused.
class Level165_CookButton : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchRequirments;

    void Start() override;

private:
    void OnDown();
};
