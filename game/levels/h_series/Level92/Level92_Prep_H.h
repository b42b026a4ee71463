#pragma once
// The vegetable kitchen once a vegetable is washed: the peeler scrapes the
// carrot's and the radish's skins (peeled at 70 % of the skin's mask); the
// knife is sharpened once on the sharpener (its clip calls PlaySoundSharp
// and KnifeSharpener, then a shine sweeps over it); the sharp knife on the
// vegetable lying on the board shows that vegetable's cutting clip, whose
// "End" shows the cut vegetable; each cut vegetable onto its place on its
// plate, each scrap into the open bin, and a tap closes the bin, which
// reports itself when no scrap is left outside.
#include <memory>
#include <vector>

#include "Level92_Sink_H.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/MaskPainter.h"

class Level92_KnifePeel_H;
class Level92_Trash_H;

// On a vegetable's skin: the peeler held over it paints its mask clean.
class CleanDirt : public eng::Component {
public:
    static constexpr float kBrush = 0.1f;  // a share of the mask's width
    static constexpr double kDone = 0.7;   // of every texel of the mask

    eng::MaterialPtr dirtMaterial;
    eng::Ref<eng::GameObject> cloth;  // the peeler
    eng::Ref<eng::SpriteRenderer> dirtRenderer;
    int totalPixels = 0, cleanPixels = 0;
    eng::Ref<Level92_Vegetable_H> vegetable;
    bool IsDone = false;

    const MaskPainter* mask() const { return mask_.get(); }
    void ClearMask();
    void PaintMask(float uv_x, float uv_y, float radius);

    void Start() override;
    void Update() override;

private:
    std::unique_ptr<MaskPainter> mask_;
};

class Level92_KnifePeel_H : public eng::Component {
public:
    static constexpr float kRaise = 0.5f;  // the peeler is held this far above the finger

    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<eng::GameObject> clipScratch;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrop = 8, LayerDrag = 22;
    eng::Ref<TouchSpriteRenderer> touch;
    float distanceThamX = 0.8f, distanceThamY = 1.2f;  // world
    eng::Ref<eng::Transform> trfTham;
    eng::Vector2 beginPos{0, 0};
    bool isDragging = false;

    void PlaySound();
    void DisableSound();

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level92_Knife_H : public eng::Component {
public:
    static constexpr float kBackFromSharpener = 0.3f;
    static constexpr float kShineTime = 1.5f;

    eng::AudioClipPtr clipPut, clipPick, clipKnifeSharp, clipCut;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr _knifeBlunt, _knifeSharped, _knifeAction;
    int LayerDrag = 22;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> _trfSharpen;
    float distanceX = 1.2f, distanceY = 0.8f;  // world
    eng::Vector3 _posSharp{0, 0, 0};
    eng::Ref<eng::Transform> _trfTham;
    float distanceThamX = 0.8f, distanceThamY = 1.4f;
    eng::Ref<Level92_Vegetable_H> _trfCarot, _trfCachua, _trfOnion, _trfChilliRed, _trfChilliGreen, _trfRadish;
    float distanceCarotX = 1, distanceCachuaX = 1, distanceOnionX = 1, distanceChiliRedX = 1,
          distanceChiliGreenX = 1, distanceRadishX = 1, distanceVegetableY = 1;
    eng::MaterialPtr material;  // "_ShineLocation"
    eng::Ref<Level92_Thot_H> _thot;
    eng::Ref<eng::GameObject> carotDone, onionDone, radishDone, cachuaDone, redDone, greenDone;
    eng::Ref<eng::SkeletonAnimation> skeleCarot, skeleOnion, skeleRadish, skeleCachua, skeleRedChilli,
        skeleGreenChilli;
    eng::Ref<eng::Animator> animator;  // trigger "sharp"
    eng::Vector2 posBegin{0, 0};
    bool isSharpened = false;
    LV92_VegetableType lV92_VegetableType = LV92_VegetableType::CAROT;

    static void RegisterMethods(eng::MethodTable& m);

    void KnifeSharpener();
    void PlaySoundSharp();
    void PlaySoundCut();
    void UpdateReferent();
    // The vegetable the knife would cut at its place now: the first of the
    // fixed order whose area holds it and that shows.
    Level92_Vegetable_H* VegetableInReach() const;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    eng::SkeletonAnimation* ClipOf(LV92_VegetableType type) const;
    eng::GameObject* DoneOf(LV92_VegetableType type) const;
    void HandleAnimationEvent(eng::TrackEntry& trackEntry, const eng::SkeletonEvent& e);
};

class Level92_Disk_H : public ItemGame {
public:
    bool canPutObject = true;
};
class Level92_DiskNotMove_H : public eng::Component {
public:
    bool canPutObject = true;
};

class Level92_VegetableDone_H : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick, clipDone;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr renderDoneDisk;
    int LayerDrop = 6, LayerDrag = 22;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfDrop;
    float distanceX = 0.8f, distanceY = 0.8f;  // world
    eng::Ref<Level92_Thot_H> _thot;
    eng::Ref<eng::GameObject> psDone;
    eng::Ref<Level92_Disk_H> _diskMove;
    eng::Ref<Level92_DiskNotMove_H> _diskNotMove;

    static void RegisterMethods(eng::MethodTable& m);

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void OnDisk();
    void PlayVFX();
};

class Level92_Shred_H : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;
    std::vector<eng::Ref<eng::SpriteRenderer>> render;
    eng::Ref<TouchSpriteRenderer> touch;
    int LayerDrag = 22;
    eng::Ref<Level92_Trash_H> _trash;
    float distanceX = 1, distanceY = 1;  // world

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// The bin: a tap, at any time, shuts or opens it; shut with no scrap left
// outside, it reports itself.
class Level92_Trash_H : public ItemGame, public eng::IPointerHandler {
public:
    static constexpr float kOpenX = -0.67f;
    static constexpr float kLidTime = 0.5f;

    eng::Ref<eng::GameObject> lidTrash;
    std::vector<eng::Ref<ItemGame>> items;
    bool isOpened = true;

    void AddItem(ItemGame* item);

    void Start() override { isOpened = true; }
    void OnMouseDown() override;
};
