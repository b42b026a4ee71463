#pragma once
// What the pieces of the tracker levels share: touch input and the lifted
// drag (the piece rises one unit at its press and is carried one unit
// above the finger), the held sorting order without a layer change, the
// release's scale and put sound, the box rule against a place (world
// positions, inclusive) and the input switched off once it has landed.
// Each level's piece adds what its landing and its miss do.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class LiftedPiece_H : public ItemGame {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrop = 0;
    int LayerDrag = 10;
    float distanceX = 0.5f, distanceY = 0.5f;
    // Stored at start.
    int resetLayer = 0;
    float rotateBegin = 0;               // z of the local rotation, degrees in [0, 360)
    eng::Vector3 posBegin{0, 0, 0};      // the full local position

    // The scene's values of a piece: its own touch bridge, its sprite, its
    // drop and held orders and the half sizes of its box.
    void SceneValues(eng::SpriteRenderer* sprite, int drop, int drag, eng::Vector2 box) {
        touch = GetComponent<TouchSpriteRenderer>();
        render = sprite;
        LayerDrop = drop;
        LayerDrag = drag;
        distanceX = box.x;
        distanceY = box.y;
    }

protected:
    // Subscribes the press, drag and release and stores the start values.
    template <class T>
    void StartPiece(T& self, void (T::*up)());
    void OnDown();
    void OnDrag();
    // The release's scale and sound; then whether the piece lies in the box
    // around `place`.
    bool Released(const eng::Transform* place);
    void InputOff();
    // The miss that keeps x and y where it was let go: the start order, z
    // back to its start at once, the world rotation back in 0.2 s.
    void MissKeepingPlace();

private:
    void TakeStart();
};

template <class T>
void LiftedPiece_H::StartPiece(T& self, void (T::*up)()) {
    TakeStart();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(static_cast<LiftedPiece_H&>(self), &LiftedPiece_H::OnDown);
    touch->eventOnMouseDrag.Subscribe(static_cast<LiftedPiece_H&>(self), &LiftedPiece_H::OnDrag);
    touch->eventOnMouseUp.Subscribe(self, up);
}
