#pragma once
// The pan's tools. Each is picked up (order 2), follows the finger and is
// tested where it is let go: first its gate, which reads whether certain
// objects of the scene show (what earlier steps' animations left behind),
// then its zone. Refused: the angry face and back home; missed: back home;
// home is a 0.2 s return, the order falling to 0 when it ends. A success
// switches the tool's touch off, shows its animation object and hides the
// tool; the oil pours first, the skimmer stays and hides the egg in the
// pan instead, and the toppings report to the controller.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

class TouchSpriteRenderer;

class Level168_Tool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;     // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;    // found on the first frame
    eng::Vector3 posBegin{0, 0, 0};          // local position on the first frame
    eng::Ref<eng::Transform> trfAnimation;   // the step's animation, shown on success

    // abs(x - 0.16) <= 2 and abs(y - 4.5) <= 2.4
    static bool InPan(eng::Vector2 p);
    static constexpr int kHeldOrder = 2;

    void Start() override;

protected:
    virtual bool Gate() const { return true; }
    virtual bool InZone(eng::Vector2 p) const { return InPan(p); }
    // The common success: touch off, animation shown, the tool hidden.
    virtual void Success();
    virtual eng::SpriteRenderer* Render2() const { return nullptr; }
    static bool Showing(const eng::Ref<eng::Transform>& t) { return t && t->gameObject()->activeInHierarchy(); }
    void ShowAnimation() const;
    void SetOrder(int order) const;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void SnapBack();
};

// The bowl of beaten egg: it goes in once the egg is beaten, the fire is
// lit and the oil has poured.
class Level168_Bat : public Level168_Tool {
public:
    eng::Ref<eng::SpriteRenderer> render2;
    eng::Ref<eng::Transform> trfEgg, trfButton, trfOil;

protected:
    bool Gate() const override { return Showing(trfEgg) && Showing(trfButton) && !Showing(trfOil); }
    eng::SpriteRenderer* Render2() const override { return render2.get(); }
};

// The bowl of water: only into an empty pan.
class Level168_Bat2 : public Level168_Tool {
public:
    eng::Ref<eng::SpriteRenderer> render2;
    eng::Ref<eng::Transform> trfEgg;

protected:
    bool Gate() const override { return !Showing(trfEgg); }
    eng::SpriteRenderer* Render2() const override { return render2.get(); }
};

// The egg beater, onto its bowl: a box centred 1 unit above the target.
class Level168_Egg_Beater : public Level168_Tool {
public:
    eng::Ref<eng::Transform> trfEnd;

protected:
    bool InZone(eng::Vector2 p) const override;
};

class Level168_Noodle : public Level168_Tool {
public:
    eng::Ref<eng::Transform> trfButton;

protected:
    bool Gate() const override { return Showing(trfButton); }
};

// The oil tilts over the pan and pours; its touch is off from the start of
// the pour, so it cannot be taken back mid-way.
class Level168_Oil : public Level168_Tool {
public:
    static constexpr eng::Vector3 kPour{-3.07f, 6.13f, 0};
    static constexpr float kTilt = -45;

protected:
    void Success() override;
};

class Level168_Topping : public Level168_Tool {
public:
    eng::Ref<eng::Transform> trfEgg;

protected:
    bool Gate() const override { return !Showing(trfEgg); }
    void Success() override;
};

// A phase-3 topping, into the serving bowl's zone.
class Level168_Topping2 : public Level168_Tool {
protected:
    bool InZone(eng::Vector2 p) const override;
    void Success() override;
};

// The skimmer lifts the cooked egg out; the phase ends a second later.
class Level168_Vot : public Level168_Tool {
public:
    eng::Ref<eng::Transform> trfEgg, trfEggInPan;

protected:
    bool Gate() const override { return Showing(trfEgg); }
    void Success() override;
};
