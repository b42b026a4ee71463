#pragma once
// The chain's loose pieces (screen 3's items, screen 4's organs): picked up,
// carried, and on any release they leave the screen and tell the
// controller.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TouchSpriteRenderer;

class Level119New_DragDrop : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame

    void Start() override;

protected:
    virtual void Pressed();
    virtual void Removed(TouchSpriteRenderer* bridge) = 0;

private:
    void OnDrag();
    void OnUp();
};

// An item of screen 3.
class Level119New_DragDropPhase3 : public Level119New_DragDrop {
protected:
    void Removed(TouchSpriteRenderer* bridge) override;
};

// An organ of screen 4: it also grows as it is picked up.
class Level119New_DragDropPhase4 : public Level119New_DragDrop {
protected:
    void Pressed() override;
    void Removed(TouchSpriteRenderer* bridge) override;
};
