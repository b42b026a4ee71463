#pragma once
// The sink: four dishes washed one after another on one spot, each under
// its own foam surface. A stage machine over `Index` runs it: the liquid
// paints foam on (the dish underneath turns clean), the wiping tool takes
// it off (the sponge for the first dish, the pad for the rest), the dish
// sparkles and, 1.5 s later, the next one slides in from the left while
// the wiping tool leaves and the liquid comes back. After the last dish the
// tools go and the controller's own touch is switched off, which is what
// the sink's screen waits for.
//
// A stage ends only on what its own surface has measured: `progress` means
// nothing until the dish's surface has been readied and measured (1 s after
// the start for the first dish, at once for the others), so a tap can never
// end a stage with nothing painted or wiped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class Level7_Scratch;

class Level7_Phase2 : public eng::Component {
public:
    using Rubsheet = RubsheetAsset::Rubsheet;
    using Meter = RubsheetAsset::EraseProgress;

    eng::Ref<Rubsheet> rubsheet;
    eng::Ref<Meter> eraseProgress;
    std::vector<eng::Ref<Rubsheet>> rubsheets;
    std::vector<eng::Ref<Meter>> eraseProgresses;
    std::vector<eng::Ref<eng::Transform>> trfEffects;
    eng::Ref<Level7_Scratch> buiCoNoi, bongRuaBat, dauRuaBat;
    std::vector<eng::Ref<eng::SpriteRenderer>> renders;
    std::vector<eng::SpritePtr> sprClean;
    eng::Ref<TouchSpriteRenderer> touch;
    int Index = 0;
    float progress = 0;

    static constexpr float kReady = 1;
    static constexpr float kNextDish = 1.5f;
    static constexpr float kSlide = 1;
    static constexpr float kAway = 20;
    static constexpr eng::Vector3 kLiquidTip{0, 2, 0};

    void Start() override;
    void OnDestroy() override;
    void OnChangeScratch();
    void OnProgress(float value) { progress = value; }
    // Whether `progress` is the current surface's own measure.
    bool Measured() const { return measured_; }
    void Done();

private:
    void Listen(Meter* meter);
    void Refill();
    void WipeSetUp(size_t dish, Level7_Scratch* wiper);
    void DishFinish(size_t dish);
    void DishChange(size_t dish, Level7_Scratch* outgoing);
    void EndStep();
    void Gate(bool open);
    bool measured_ = false;
    eng::Ref<Meter> listened_;
    eng::EventToken token_ = 0;
};
