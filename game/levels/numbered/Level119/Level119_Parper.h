#pragma once
// The two papers: laid on the spot (by their own position) they settle
// there, take their used look and soak up what is under them, then leave
// and bring the next tool in. The first wipes the pus, the second dries
// the dark spots.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/numbered/Level119/Level119_Tool.h"
#include "game/toolkit/LevelScript.h"

class Level119_Parper : public Level119_Tool {
public:
    eng::Vector3 posDrop{0, 0, 0};
    eng::SpritePtr sprOn;                   // the paper once laid
    eng::Ref<eng::SpriteRenderer> render2;  // what it soaks up, faded in
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr float kSoak = 1.0f;

    void Start() override;
    void OnDown() override { LevelScript::PickSound(); }
    void OnUp() override;

protected:
    virtual float Reach() const { return 1.25f; }
    // As the paper settles, before it soaks.
    virtual void Settling();
    // The tool that comes in when the paper leaves.
    virtual eng::Ref<eng::Transform> Next() const;

private:
    void Soak();
};

class Level119_Parper2 : public Level119_Parper {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> renderTham;  // the dark spots

protected:
    float Reach() const override { return 2.0f; }
    void Settling() override;
    eng::Ref<eng::Transform> Next() const override;
};
