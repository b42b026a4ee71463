#pragma once
// The paint pots and the brush. A pot let go with its spout within 3.5 x
// 2.75 of the bowl moves to its pouring place, tips for 0.1 s pouring its
// colour in (game time) and goes back; anywhere else it just goes back. The
// brush let go over the bowl takes the bowl's colour (a colour no region
// still needs, or an empty bowl, is a wrong action) and empties it. Held,
// it paints a region only with that region's colour on it. Each region is
// readied 1 s after the brush's first frame and counts as painted from the
// first release after that with at most 1 % of it bare; with both painted
// the brush is done, the level's task.
#include "Level34_AllPhase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

// Within reach of the bowl: a pot's spout or the brush's tip.
bool Level34_OverBowl(const eng::Transform* point, const eng::Transform* bowl);

class Level34_Color : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfCenter, trfDrop;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr spr1, spr2;
    Level34ColorType Color = Level34ColorType::Red;
    eng::Ref<Level34_AllPhase> Level34;
    eng::Vector2 posBegin{0, 0};
    float rotate = 0;
    float wait = 0.1f;

    static constexpr eng::Vector3 kPour{0.61f, -3.15f, 0};

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void Pour();
    void GoBack();
};

class Level34_Brush : public ItemGame {
public:
    using Rubsheet = RubsheetAsset::Rubsheet;
    using Meter = RubsheetAsset::EraseProgress;

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfCenter, trfDrop;
    eng::Ref<Level34_AllPhase> Level34;
    eng::Ref<eng::Transform> trfOrange, trfBlack;
    eng::Ref<Rubsheet> rubsheetOrange, rubsheetBlack;
    eng::Ref<Meter> eraseProgressOrange, eraseProgressBlack;
    // The paint on the tip, one object per colour.
    eng::Ref<eng::Transform> colorRed, colorYellow, colorBlue, colorOrange, colorGreen, colorPurple, colorBlack;
    Level34ColorType Color = Level34ColorType::None;
    eng::Vector2 posBegin{0, 0};
    // Both start as bare as the regions will be once readied, so a release
    // before that counts nothing painted.
    float progressOrange = 1, progressBlack = 1;

    static constexpr float kReady = 1;
    static constexpr float kPainted = 0.01f;
    static constexpr eng::Vector3 kOrangeAt{0.01f, 0.36f, 0}, kBlackAt{0.01f, 0.936f, 0};

    void Start() override;
    void OnDestroy() override;
    bool Ready() const { return ready_; }

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void Prepare();
    void Tip(Level34ColorType c, bool on);
    bool ready_ = false;
    eng::EventToken orangeToken_ = 0, blackToken_ = 0;
};
