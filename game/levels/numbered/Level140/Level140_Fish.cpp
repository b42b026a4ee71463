/*
 * Runs the mouth of one fish by a countdown. The picture shown is the state itself: the mouth
 * counts as open just while the renderer holds sprOn, and CheckRod reads that for the countdown
 * here and for the rod's catch.
 */
#include "Level140_Fish.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Module.h"
#include "game/toolkit/LevelScript.h"

void Level140_Fish::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    time = Module::EasyRandom(1.0f, 5.0f);
}

void Level140_Fish::Update() {
    if (LevelScript::Paused()) return;  // its mouth keeps its time while play is held
    time -= eng::Time::deltaTime();
    if (time < 0) {
        if (CheckRod()) {
            if (render) render->SetSprite(sprOff);
            time = Module::EasyRandom(1.0f, 5.0f);
        } else {
            if (render) render->SetSprite(sprOn);
            time = kOpenFor;
        }
    }
    // Sets the world angle, which cancels the pond's turn: the fish is carried round without
    // tilting.
    if (eng::Transform* holder = transform()->parent()) holder->SetEulerAngles({0, 0, 0});
}

bool Level140_Fish::CheckRod() const { return render && sprOn && render->sprite() == sprOn; }

void Level140_Fish::SetDone() {
    if (render) {
        render->SetSortingOrder(0);
        render->SetSprite(spr);
    }
    // Stops Update, which would otherwise reopen the mouth and keep resetting the angle of the
    // fish's new parent.
    SetEnabled(false);
}
