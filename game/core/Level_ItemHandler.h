#pragma once
// Base of level scripts that react when any touch sprite of the scene is
// switched off: on its first frame it listens to the touch bridge's notice
// (PhaseHandler::CheckTouchDisable) and hands each notice to
// OnCheckTouchDisable; it stops listening when destroyed. A subclass that
// overrides Start or OnDestroy calls this base's first.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class TouchSpriteRenderer;

class Level_ItemHandler : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // the object's own touch bridge

    void Start() override;
    void OnDisable() override {}
    void OnDestroy() override;
    void RemapRefs(const eng::RefRemap& remap) override;

    // The touch sprite that was switched off (or whose object is going
    // away); nothing here.
    virtual void OnCheckTouchDisable(TouchSpriteRenderer* touch) {}

protected:
    // Whether `t` is this handler's own bridge and is switched off (a
    // bridge whose object is only deactivated is still on).
    bool IsOwnTouchOff(const TouchSpriteRenderer* t) const;

private:
    eng::EventToken token_ = 0;
};
