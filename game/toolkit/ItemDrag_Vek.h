#pragma once
// The item a player drags in a step scene, base of every step-drag variant.
// It takes press, drag and release straight from its own 2D collider, learns
// of drop slots through trigger contacts, and counts only while its step is
// the manager's current one. It does not look at the level's play state: a
// report it causes while a popup is up is held by the level controller and
// applied once play resumes.
//
// Its collider stays enabled for the whole level, so an item of a later step
// can still be pressed and dragged: the press may show the angry face, the
// release may count as a wrong action, and the drop never counts.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/Contacts.h"

namespace eng {
class Camera;
class Collider2D;
}  // namespace eng

class ItemDrop_Vek;
class ItemStep;

class ItemDrag_Vek : public eng::Component, public eng::IPointerHandler, public eng::ITriggerHandler {
public:
    eng::Ref<eng::Collider2D> col;
    eng::Ref<eng::Camera> cam;
    eng::Vector3 point{0, 0, 0};  // home, local
    bool isDone = false;
    bool isMove = false;  // dragged since the last release
    eng::Ref<ItemDrop_Vek> itemDrop_Vek;
    int index = 0;  // the item's step
    eng::Ref<eng::GameObject> ObjOnTouch;
    std::vector<eng::Ref<eng::GameObject>> ObjOnTouchs;
    eng::Ref<eng::GameObject> ObjOffTouch;
    std::vector<eng::Ref<eng::GameObject>> ObjOffTouchs;
    bool isLoopSoundDrag = false;
    eng::AudioClipPtr _clipDrag;
    eng::AudioClipPtr _clipDone;
    std::vector<eng::AudioClipPtr> _clipDones, _clipErrors;
    std::vector<eng::EventList> EventDones;
    std::vector<eng::Ref<eng::GameObject>> itemHides;
    std::vector<eng::Ref<eng::GameObject>> itemShows;
    eng::Vector3 _pointStart{0, 0, 0};

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    virtual void OnStart();
    virtual void OffActive();
    virtual void OnActive();
    virtual void OnDrag();
    virtual void OnDrop();
    virtual void OnTrigger(eng::Collider2D& other);
    virtual void OnExitTrigger(eng::Collider2D& other);

    void ClipDrag(bool isLoop);
    void ClipDragOff();
    // The wrong-step report of a release (see the class comment).
    void Error();
    void DoneEvent();
    void Init(int i) { index = i; }
    void OnCipDone() {}
    void OnClipError() {}

    // The item's step is the current one.
    bool InStep() const;

    void RemapRefs(const eng::RefRemap& remap) override;
    static void RegisterMethods(eng::MethodTable& m);

protected:
    void FetchCollider();
    void SetColliderEnabled(bool on);
    // The touch objects as while dragged (held) or at rest.
    void ShowTouch(bool held);
    // The item's world x and y at the pointer, z one unit in front of the camera.
    void FollowPointer();
    void MoveHome(float seconds = 0.2f);
    // A finished item's report, in this order: its done sound, the hook,
    // done, collider off, the step's drag test, the done lists.
    void ReportDone(ItemStep* step);
    void CountMove();
    static void PlayFx(const eng::AudioClipPtr& clip);
};
