#pragma once
// Scroll reveals: handles pulled along one axis to unroll, peel or wipe a
// picture. The handle only moves toward its end; the picture's material
// shows the revealed share ("_Process", 0 to 1) and a mask sprite follows
// the handle. Near enough to the end, the step's task is done. A pull of
// no length counts as at its end.
//
// ItemDrag_Scroll2: pulled up its local y toward Target (the pointer plus
// PosMouseY); done when the distance left over the pull's length falls
// below Radius (reports IsDoneDrag). Its materials also get "_IndexScroll"
// and "_Space".
// ItemDrag_Scroll_Vek1: the same with `spaceY` added to the handle's local
// y; reports IsDone and then glides the rest of the way by itself.
// ItemDrag_Roll_Lv120: the same measured in local space; its extra sprites
// take the handle's world y as "Process" ("Arrow" 0 from its first drag);
// may vibrate when done.
// ItemDrag_Scroll_Vek: a plain handle sliding from point_Start to point_End;
// done at 90 % (on a drag or on the release).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/IPointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemStep;

// What the three step-drag reveals share: the picture, its mask, the pull.
class ScrollRevealItem : public ItemDrag_Vek {
public:
    eng::Ref<ItemStep> itemStep;
    eng::Ref<eng::GameObject> Target;      // the end of the pull (a sibling)
    eng::Ref<eng::GameObject> pointStart;  // the start of the pull (a sibling)
    float processFirst = 0;                // revealed share at start
    float pointY = 0;                      // highest local y reached
    eng::MaterialPtr marMain;
    eng::Ref<eng::SpriteRenderer> spriteMain;
    eng::MaterialPtr marMask;
    eng::Ref<eng::SpriteRenderer> spriteMask;
    float max = 0;     // the pull's length
    float _sizeY = 0;  // the picture's height
    float localPointZ = 0, localPointZMask = 0;

    void OnDrop() override;

    // The revealed share at `left` of a pull of length `length`: 1 at the
    // end, and for a pull of no length.
    static float Share(float left, float length) { return length > 0 ? 1 - left / length : 1; }
    // Whether the share left is below `radius`; a pull of no length is at its end.
    static bool Near(float left, float length, float radius) { return length > 0 ? left / length < radius : true; }

protected:
    // Set-up steps 1 to 6: private materials, the places, the length and
    // the first share; with `scrollValues` the index and space values too.
    void SetUp(bool scrollValues, int indexMain, float spaceMain, int indexMask, float spaceMask);
    // The handle at the pointer (plus `lift` in y), then pinned to the
    // pull's line at no lower than pointY, plus `spaceY` before the pin.
    void Pull(float lift, float spaceY);
    // "_Process" on both materials and the mask at the handle, for `left`.
    void Show(float left);
    float LeftWorld() const;
    float LeftLocal() const;
};

class ItemDrag_Scroll2 : public ScrollRevealItem {
public:
    float Radius = 0.1f;
    float PosMouseY = 0;
    int indexMainscroll = 0;
    float spaceMain = 2;
    int indexMaskscroll = 1;
    float spaceMask = 2;

    void OnStart() override;
    void OnDrag() override;
};

class ItemDrag_Scroll_Vek1 : public ScrollRevealItem {
public:
    float spaceY = 0;
    float Radius = 0.1f;

    void OnStart() override;
    void OnDrag() override;

private:
    eng::Routine Glide();
};

class ItemDrag_Roll_Lv120 : public ScrollRevealItem {
public:
    float radius = 0.1f;
    float rotateZ = 0;
    int indexMainscroll = 0;
    float spaceMain = 2;
    int indexMaskscroll = 1;
    float spaceMask = 2;
    std::vector<eng::Ref<eng::SpriteRenderer>> sprHideY;
    eng::MaterialPtr marHideY;
    float RotateZ = 0;  // given to the step's object at start
    bool isPlay = false;
    float PosMouseY = 0;
    bool isVibrate = false;

    void OnStart() override;
    void OnDrag() override;
};

class ItemDrag_Scroll_Vek : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr float kDone = 0.9f;

    eng::Ref<ItemStep> itemStep;
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::SpriteRenderer> sprRender;
    float process = 0;  // revealed share; the scene's value is the start
    eng::MaterialPtr mar;
    bool isDone = false;
    eng::Ref<eng::GameObject> point_Start, point_End;
    eng::Vector3 _pointStart{0, 0, 0};
    eng::AudioClipPtr _clipDrag;

    void Start() override;
    void OnMouseDrag() override;
    void OnMouseUp() override { TestDone(); }

private:
    void TestDone();
};
