#pragma once
// Paper folding. A sheet (PaperManager) comes in `timeDelay` seconds after
// it is told to (scaling to 0.85 and moving to `point` over 1.15 s); only
// then do its flaps take taps. A tap folds a closed flap open with a half
// turn, or an open one shut; no flap of the sheet takes a tap while any of
// them is folding. Pieces on a flap turn with it. Once every flap is open
// and each was opened in its place of the order, the sheet's step is done:
// the next sheet comes in, the picture under the sheet is lifted to its
// place and the sheet drops away. A wrong order is no error: the player
// recloses flaps and opens them again.
//
// A lock group (UnlockPaper_Vek) keeps one flap shut until all the flaps
// of the group are open, and then holds the group open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

class ItemStep;
class itemTouch_Level80;
class UnlockPaper_Vek;

class ItemSlide_Level80 : public eng::Component {
public:
    bool isJoin = false;
    eng::Ref<eng::SpriteRenderer> sprMain, sprMaskIn, sprMaskOut;
    eng::Ref<eng::SpriteMask> mask;

    void Start() override;
    void Init(int index);
};

class PaperManager : public eng::Component {
public:
    static constexpr float kScaleIn = 0.85f, kMoveIn = 1.15f;

    eng::Ref<ItemStep> itemStep;
    eng::Ref<eng::GameObject> TemMain;  // the picture under the sheet
    eng::Ref<eng::GameObject> TemDone;  // where the picture goes
    eng::Ref<PaperManager> NextPaper;
    std::vector<eng::Ref<itemTouch_Level80>> itemTouch_Level80s;
    std::vector<eng::Ref<itemTouch_Level80>> items;  // open flaps, in opening order
    bool isTouch = false;
    bool isDone = false;
    bool isInit = false;
    eng::Vector3 point{0, 0, 0};
    float timeDelay = 2;

    void Start() override;
    void Init();
    void Add(itemTouch_Level80* flap);
    void Remove(itemTouch_Level80* flap);
    void IsDone();
    void ActiveTemp();
};

class itemTouch_Level80 : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr float kDegreesPerStep = 300;  // times the fold's length and the physics step

    int index = 0;
    eng::Ref<PaperManager> paperManager;
    eng::Vector3 targetRotate{1, 0, 0};
    eng::Vector3 FlipRotate{0, 180, 0};
    eng::Vector3 BaseRotate{0, 0, 0};
    bool isActive = false;
    bool isOpen = false;
    std::vector<eng::Ref<ItemSlide_Level80>> itemSlides;
    std::vector<eng::Ref<ItemSlide_Level80>> itemSlidesMask;
    std::vector<eng::Ref<ItemSlide_Level80>> itemInSlides;
    eng::Ref<eng::SpriteRenderer> sprMain, sprMaskIn, sprMaskOut;
    eng::Ref<eng::SpriteMask> mask;
    int indexSort = 0;
    eng::Ref<UnlockPaper_Vek> unlockPaper;

    void Start() override;
    void OnMouseDown() override;
    void Init(int sort);
    void ActiveMask(bool on);
    void IsUnLock(bool on);
    void OnStart(PaperManager* manager);

private:
    eng::Routine Fold(float direction);
    void Hold(ItemSlide_Level80& piece);
};

class UnlockPaper_Vek : public eng::Component {
public:
    std::vector<eng::Ref<itemTouch_Level80>> itemTouch;
    eng::Ref<itemTouch_Level80> itemTouchUnlock;

    void Start() override;
    void IsUnLock();
};
