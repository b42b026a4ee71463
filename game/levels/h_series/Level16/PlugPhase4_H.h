#pragma once
// The plug of a kitchen machine (touch input): let go within `distance`
// (world units) of a free socket it goes in, reports its screen and stays
// there; elsewhere it slides back with the put sound. The blender's plug
// then powers the blender and shows the plugged-in picture; the stove's
// plug (PluginPhase5_H) reports itself and a second item of its screen.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/h_series/framework/ItemPhase.h"
#include "game/toolkit/TransformTargetDrop.h"

class BlenderEngine_H;

class SocketPlug_H : public ItemPhase {
public:
    std::vector<eng::Ref<TransformTargetDrop>> correctForms;  // the socket
    eng::Ref<TouchSpriteRenderer> touch;
    eng::AudioClipPtr clipPlugin;
    eng::Vector2 resetPos{0, 0};
    float distance = 1;  // world units
    bool finish = false;

    void Start() override;

protected:
    // What the plug does once in: its own steps after the common ones.
    void (*pluggedIn)(SocketPlug_H&) = nullptr;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class PlugPhase4_H : public SocketPlug_H {
public:
    eng::Ref<eng::SpriteRenderer> render;  // the loose plug
    eng::Ref<eng::GameObject> _plugin;     // the plug shown in the socket
    eng::Ref<BlenderEngine_H> blenderEngine_H;

    void Start() override;
};

class PluginPhase5_H : public SocketPlug_H {
public:
    eng::Ref<ItemPhase> _itemPhase;

    void Start() override;
};
