/*
 * Runs the drag of a plug through one shared base, with the ending left to each kind of plug. The
 * base Start subscribes the touch handlers and notes the local start position. A release either
 * slides the plug back there or seats it, marks the socket and calls pluggedIn. The derived Start
 * methods set that pointer, so each screen adds its own reports without a second drag.
 */
#include "PlugPhase4_H.h"

#include "BlenderEngine_H.h"
#include "engine/core/Transform.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/LevelScript.h"

void SocketPlug_H::Start() {
    finish = false;
    DragH::Subscribe(touch.get(), *this, &SocketPlug_H::OnDown, &SocketPlug_H::OnDrag, &SocketPlug_H::OnUp);
    const eng::Vector3 p = transform()->localPosition();
    resetPos = {p.x, p.y};
}

void SocketPlug_H::OnDown() {
    if (finish) return;
    DragH::OnPress(*touch->transform(), {.sound = DragH::Sound::Random, .turnUpright = false});
}

void SocketPlug_H::OnDrag() {
    if (!finish) DragH::Follow(*touch->transform());
}

void SocketPlug_H::OnUp() {
    DragH::OnRelease(*touch->transform(), {.sound = DragH::Sound::None});
    TransformTargetDrop* socket = DragH::CircleRule(*transform(), correctForms, distance, DragH::Space::World);
    if (!socket) {
        finish = false;
        DragH::Fail(*transform(), DragH::Failure::SlidesBack, {.pos = resetPos}, nullptr);
        DragH::PutSound(DragH::Sound::Random);
        return;
    }
    // Plugged in: no put sound, the plug's own clip instead.
    LevelScript::Effect(clipPlugin);
    DragH::SnapOnto(*transform(), *socket->transform(), DragH::Snap::WorldGoal);
    finish = true;
    socket->SetHasItem();
    if (pluggedIn) pluggedIn(*this);
    if (touch) touch->ActiveFalse();
}

void PlugPhase4_H::Start() {
    SocketPlug_H::Start();
    if (_plugin) _plugin->SetActive(false);
    // pluggedIn is a plain function pointer, so the lambda can capture nothing and gets the plug
    // as its argument. The cast holds because the pointer is set on this very object.
    pluggedIn = [](SocketPlug_H& plug) {
        auto& self = static_cast<PlugPhase4_H&>(plug);
        self.Done();
        if (self.blenderEngine_H) self.blenderEngine_H->electricPlugin = true;
        if (self.render) self.render->SetEnabled(false);
        if (self._plugin) self._plugin->SetActive(true);
    };
}

void PluginPhase5_H::Start() {
    SocketPlug_H::Start();
    pluggedIn = [](SocketPlug_H& plug) {
        auto& self = static_cast<PluginPhase5_H&>(plug);
        self.Done();
        if (self._itemPhase) self._itemPhase->Done();
    };
}
