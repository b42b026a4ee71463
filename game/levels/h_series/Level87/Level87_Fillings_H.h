#pragma once
// The fillings of the kimbap level's first screen, one at a time on the
// board: a filling dragged onto the board; a skinned one scraped by the
// small knife until 40 % of its skin's mask is clean, which shows its peel;
// the peel into the bin, which a tap opens and shuts; the big knife onto
// the clean filling shows that filling's cutting clip (it plays as it
// shows, raises "Cut" at each cut and "End" once, and leaves the cut
// filling on the board); the cut filling onto its plate. With the carrot
// and the cucumber on their plates, those plates slide away and the plates
// of the sausage and the egg slide in with them. Peels and cut fillings are
// items of the first screen and tasks the cooker waits for.
#include <memory>
#include <vector>

#include "Level87_PhaseKit_H.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/MaskPainter.h"

class Level87_ElectricCooker_H;
class Level87_DiskPhase1_H;
class Level87_SmallKnife_H;
class Level87_Trash_H;

// The fillings, in this screen's own order.
enum class Lv87_TypeFood { CAROT = 0, DUACHUOT = 1, XUCXICH = 2, TRUNG = 3 };

class Level87_ThotPhase1_H;

class Level87_Food_H : public eng::Component {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> renderPeel;  // may be none: no skin
    eng::Ref<eng::SpriteRenderer> renderClean;
    int LayerDrag = 10;
    int LayerDrop = 0;  // kept by the scene; nothing reads it
    eng::Ref<eng::Transform> trfDrop;
    eng::Ref<Level87_ThotPhase1_H> trfThot;
    float distanceX = 1.5f, distanceY = 1.2f;  // local
    float rotateZ = 0;
    Lv87_TypeFood type = Lv87_TypeFood::CAROT;
    bool canScrub = false;
    bool canSlice = false;  // set by the scene for a filling without skin

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level87_ThotPhase1_H : public eng::Component {
public:
    eng::Ref<Level87_Food_H> _food;
    bool HasItem = false;

    void SetFood(Level87_Food_H* kb) {
        _food = kb;
        HasItem = true;
    }
    void SetEmpty() {
        _food = nullptr;
        HasItem = false;
    }
};

// On a filling's skin: scraping paints its mask clean under the scraper.
class Level87_CleanPeel_H : public eng::Component {
public:
    static constexpr float kBrush = 0.1f;   // a share of the mask's width
    static constexpr double kDone = 0.4;    // of every texel of the mask

    eng::MaterialPtr dirtMaterial;  // draws the skin where the mask is black
    eng::Ref<eng::SpriteRenderer> dirtRenderer;
    eng::Ref<eng::GameObject> cloth;  // the scraper
    eng::Ref<Level87_Food_H> food;
    eng::Ref<eng::GameObject> peel;
    int totalPixels = 0, cleanPixels = 0;
    bool IsDone = false;

    const MaskPainter* mask() const { return mask_.get(); }

    void Start() override;
    void Update() override;

private:
    void ClearMask();
    std::unique_ptr<MaskPainter> mask_;
};

class Level87_SmallKnife_H : public eng::Component {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    int LayerDrag = 20;
    eng::Ref<eng::GameObject> clipScratch;
    eng::Ref<eng::Transform> trfTham;
    float distanceThamX = 1, distanceThamY = 1.5f;  // world
    eng::Ref<Level87_ThotPhase1_H> _thotPhase1;
    bool isDragging = false;
    DragH::StartValues start;

    void PlaySound();
    void DisableSound();

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level87_Peel_H : public Level87_ItemPhase_H {
public:
    eng::AudioClipPtr clipPick, clipPut;
    std::vector<eng::Ref<eng::SpriteRenderer>> render;
    eng::Ref<TouchSpriteRenderer> touch;
    int LayerDrag = 20, LayerDrop = 5;
    eng::Ref<Level87_Trash_H> _trash;
    float distanceX = 1.2f, distanceY = 1.2f;  // world
    eng::Ref<Level87_ElectricCooker_H> _electricCooker;
    eng::Ref<eng::Animator> animator;

    static void RegisterMethods(eng::MethodTable& m);

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void DisableAnim();
};

// The bin: a tap, at any time, opens or shuts its lid.
class Level87_Trash_H : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr float kOpenY = 0.77f;
    static constexpr float kLidTime = 0.5f;

    eng::Ref<eng::GameObject> lidTrash;
    eng::Ref<eng::GameObject> signClosed;  // shown while the lid is down
    bool isOpened = false;
    std::vector<eng::Ref<Level87_ItemPhase_H>> items;  // kept by the scene; nothing reads it
    eng::AudioClipPtr clipPick, clipPut;              // not played

    void AddItem(Level87_ItemPhase_H* item);

    void Start() override { isOpened = false; }
    void OnMouseDown() override;
};

class Level87_Knife_H : public eng::Component {
public:
    eng::AudioClipPtr clipPick, clipPut, clipCut;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr renderTouch, renderDrop;
    eng::Ref<TouchSpriteRenderer> touch;
    int LayerDrag = 20;
    int LayerDrop = 0;  // kept by the scene; nothing reads it
    eng::Ref<eng::Transform> trfBegin;
    eng::Ref<eng::Transform> trfDrop;  // the filling on the board, taken at each press
    float distanceX = 1, distanceY = 1;  // local
    eng::Ref<Level87_ThotPhase1_H> _thot;
    eng::Ref<eng::SkeletonAnimation> animCarot, animDuachuot, animXucxich, animTrung;
    DragH::StartValues start;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void GoBack();
    eng::SkeletonAnimation* AnimOf(Lv87_TypeFood type) const;
    void HandleAnimationEvent(eng::TrackEntry& trackEntry, const eng::SkeletonEvent& e);
};

// The cut filling a cutting clip leaves on the board; dragged at any time
// by the engine's own input on its collider.
class Level87_FoodSlicePhase1_H : public Level87_ItemPhase_H, public eng::IPointerHandler {
public:
    static constexpr float kOnPlateAngle = -90;
    static constexpr float kReportDelay = 0.2f;  // real seconds after landing

    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::SkeletonAnimation> skeleton;
    int LayerDrag = 20, LayerDrop = 6;
    eng::Ref<eng::Transform> trfDrop;  // its plate
    eng::Vector2 posDrop{0, 0};        // its place on the plate
    float distanceX = 1.5f, distanceY = 1.2f;  // local
    eng::Ref<eng::Collider2D> col;
    eng::Ref<Level87_ThotPhase1_H> _thot;
    eng::Ref<Level87_DiskPhase1_H> _disk;
    eng::Ref<Level87_ElectricCooker_H> _electricCooker;
    bool isDone = false;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void SetOrder(int order);
};

class Level87_DiskPhase1_H : public eng::Component {
public:
    static constexpr float kAwayBy = 15;
    static constexpr float kAwayTime = 1.0f, kInTime = 1.2f;
    static constexpr float kRightX = 2.12f, kLeftX = -2.297f;

    eng::Ref<Level87_FoodSlicePhase1_H> carot, duachuot, xucxich, egg;
    eng::Ref<eng::GameObject> _eggNotSlice, _xuxichNotSlice;
    eng::Ref<eng::GameObject> disk1, disk2, disk3, disk4;

    void TrackDoneDisk();
};
