#pragma once
// The iced coffee over five screens: roast and spoon the coffee, blend it,
// boil the water, brew it through the filter, then build the drink. The
// controller keeps the screen roots, the fill counters and layers of each
// container, runs the blender and the brewing, and moves the screens on.
// It is the level's one task: the straw reports on it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelInstance.h"

using Level196_Renders = std::vector<eng::Ref<eng::SpriteRenderer>>;

class Level196_AllPhase : public LevelInstance<Level196_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3, trfPhase4, trfPhase5;
    int currentCoffeeInBowlPhase1 = 0;
    eng::Ref<eng::SpriteRenderer> renderCoffeeInBowlPhase1;
    std::vector<eng::SpritePtr> sprCoffeeInBowlPhase1s;
    int currentCoffeeInBagPhase1 = 0;
    Level196_Renders renderCoffeeInBagPhase1s;
    int currentCoffeeInPanPhase1 = 0;
    eng::Ref<eng::SpriteRenderer> renderCoffeeInPanPhase1;
    std::vector<eng::SpritePtr> sprCoffeeInPanPhase1s;
    eng::Ref<eng::SpriteRenderer> renderCoffeeInPanPhase1_2;
    eng::Ref<eng::Transform> trfMixingAnimation;
    eng::Ref<eng::Transform> trfSmoke;
    int currentCoffeeInPanPhase1_2 = 0;
    Level196_Renders renderCoffeeInPans;
    int currentCoffeeInBowlPhase2 = 0;
    Level196_Renders renderCoffeeInBowlPhase2s;
    int currentCoffeeInBlenderPhase2 = 0;
    Level196_Renders renderCoffeeInBlenderPhase2s;
    Level196_Renders renderCoffeeInBlenderDownPhase2s;  // one more than the jar's layers
    int currentWaterPhase3 = 0;
    eng::Ref<eng::Transform> trfWaterPhase3;
    int currentCoffeeInFitlerPhase4 = 0;
    Level196_Renders renderCoffeeInFitlerPhase4s;
    eng::Ref<eng::Transform> trfWaterPhase4;
    Level196_Renders renderWaterInFilterPhase4s;
    Level196_Renders renderWaterCoffeeInFilterPhase4s;
    eng::Ref<eng::SpriteRenderer> renderCoffeePaperPhase4;
    Level196_Renders renderWaterCoffeeInGlassPhase4s;  // at least one per filter level

    static constexpr float kAway = 14.5f;
    static constexpr float kWaterFirst = 0.76f, kWaterFull = 1.19f;

    void NextPhase2() { Next(trfPhase1, trfPhase2); }
    void NextPhase3() { Next(trfPhase2, trfPhase3); }
    void NextPhase4() { Next(trfPhase3, trfPhase4); }
    void NextPhase5() { Next(trfPhase4, trfPhase5); }

    void RemoveCoffeeInBagPhase1(float d) { Remove(renderCoffeeInBagPhase1s, currentCoffeeInBagPhase1, d); }
    bool EmptyCoffeeInBagPhase1() const { return Used(renderCoffeeInBagPhase1s, currentCoffeeInBagPhase1); }
    void RemoveCoffeeInPanPhase1(float d) { Remove(renderCoffeeInPans, currentCoffeeInPanPhase1_2, d); }
    bool EmptyCoffeeInPanPhase1() const { return Used(renderCoffeeInPans, currentCoffeeInPanPhase1_2); }
    void RemoveCoffeeInBowlPhase2(float d) { Remove(renderCoffeeInBowlPhase2s, currentCoffeeInBowlPhase2, d); }
    bool EmptyCoffeeInBowlPhase2() const { return Used(renderCoffeeInBowlPhase2s, currentCoffeeInBowlPhase2); }
    void AddCoffeeInBlenderPhase2(float d) { Add(renderCoffeeInBlenderPhase2s, currentCoffeeInBlenderPhase2, d); }
    bool FullCoffeeInBlenderPhase2() const { return Used(renderCoffeeInBlenderPhase2s, currentCoffeeInBlenderPhase2); }
    void AddCoffeeInFilterPhase4(float d) { Add(renderCoffeeInFitlerPhase4s, currentCoffeeInFitlerPhase4, d); }
    bool FullCoffeeInFilterPhase4() const { return Used(renderCoffeeInFitlerPhase4s, currentCoffeeInFitlerPhase4); }
    void AddCoffeeInPanPhase1(float d) { Stage(renderCoffeeInPanPhase1, sprCoffeeInPanPhase1s, currentCoffeeInPanPhase1, d, false); }
    void AddCoffeeInBowlPhase1(float d) { Stage(renderCoffeeInBowlPhase1, sprCoffeeInBowlPhase1s, currentCoffeeInBowlPhase1, d, true); }
    bool FullCoffeeInPan() const { return currentCoffeeInPanPhase1 >= static_cast<int>(sprCoffeeInPanPhase1s.size()); }
    void AddWaterInKettlePhase3(float duration);

    void ActionMixingPhase1(std::function<void()> callback);
    void AnimationPhase2();
    void AnimationPhase4(eng::Transform* trfKettle);

    // The counts the level needs to be winnable; the console names any short.
    bool CountsHold() const;

private:
    void Next(const eng::Ref<eng::Transform>& out, const eng::Ref<eng::Transform>& in);
    static bool Used(const Level196_Renders& list, int counter) { return counter >= static_cast<int>(list.size()); }
    void Remove(Level196_Renders& list, int& counter, float duration);
    void Add(Level196_Renders& list, int& counter, float duration);
    void Stage(eng::Ref<eng::SpriteRenderer>& render, const std::vector<eng::SpritePtr>& sprites, int& counter,
               float duration, bool object);
};

// A line between two moving points, kept up every frame.
class Level196_Line : public eng::Component {
public:
    eng::Ref<eng::Transform> posStartLine, posEndLine;
    eng::Ref<eng::LineRenderer> line;

    void Update() override;
};
