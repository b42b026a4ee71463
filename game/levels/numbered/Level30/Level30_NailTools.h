#pragma once
// The clipper (step 1) and the file (step 2) treat the nails one at a time.
// Either grows to 1.1 while held and follows the finger; released it goes
// home, and out of turn that is a wrong action. In turn the first nail
// still listed whose point lies in a box around the tool's working point is
// treated (clipper: 0.5 x 0.75 each way, file: 1.0 x 0.75, edges included);
// at most one per release. The clipper's cut-off piece falls and fades; the
// file shows its filing for 1 s, during which it can be neither seen nor
// touched. When no nail is left the step ends and the tool goes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

class Level30_NailTool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfCenter;
    std::vector<eng::Ref<eng::Transform>> trfNailOld, trfNailNew;
    eng::Vector2 posBegin{0, 0};
    eng::EventList ClickEvent;

    Level30_NailTool(int step, eng::Vector2 reach) : step_(step), reach_{LevelScript::Reach::Box, reach} {}
    void Start() override;

protected:
    // Treats nail i; the lists still hold it.
    virtual void Treat(size_t i) = 0;
    void Forget(size_t i);
    // The step ends: the index moves on, ClickEvent, the tool goes.
    void EndStep();
    int step_;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    LevelScript::Reach reach_;
};

class Level30_NailClipper : public Level30_NailTool {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> renders;  // the cut-off pieces

    static constexpr float kFall = 2, kFallTime = 0.5f;
    Level30_NailClipper() : Level30_NailTool(1, {0.5f, 0.75f}) {}

protected:
    void Treat(size_t i) override;
};

class Level30_NailFile : public Level30_NailTool {
public:
    eng::Ref<eng::GameObject> trfAnim;

    static constexpr float kFiling = 1;
    Level30_NailFile() : Level30_NailTool(2, {1.0f, 0.75f}) {}

protected:
    void Treat(size_t i) override;
};
