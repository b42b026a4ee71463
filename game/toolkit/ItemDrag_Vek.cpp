/*
 * Turns pointer and trigger callbacks into the drag life of one item. Press, drag and release
 * handle sound and the wrong-step report, then pass to the virtual OnDrag and OnDrop; trigger
 * callbacks pass on to OnTrigger and OnExitTrigger during the item's own step. Those hooks share
 * isMove, isDone and the remembered slot, which the release reads to choose between going home and
 * being taken. Variants override the hooks and reuse the protected helpers.
 */
#include "game/toolkit/ItemDrag_Vek.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/ItemDrop_Vek.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"
#include "game/toolkit/TouchList.h"
#include "game/toolkit/ReachArea.h"

void ItemDrag_Vek::Awake() { col = GetComponent<eng::Collider2D>(); }

void ItemDrag_Vek::Start() {
    // Runs the variant's setup first, then takes the spot from which the drag sound measures
    // travel.
    OnStart();
    _pointStart = transform()->position();
}

bool ItemDrag_Vek::InStep() const { return index == StepManager::index; }

void ItemDrag_Vek::OnMouseDown() {
    if (EmojiControl* face = EmojiControl::Instance.get(); face && StepManager::isEmoji && !InStep()) face->OnAngry();
    // A looping clip starts once with the press; a clip that does not loop is triggered by
    // distance in OnMouseDrag.
    if (isLoopSoundDrag) ClipDrag(true);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PickObject();
}

void ItemDrag_Vek::OnMouseDrag() {
    if (!isLoopSoundDrag) ClipDrag(false);
    OnDrag();
}

void ItemDrag_Vek::OnMouseUp() {
    ClipDragOff();
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PutObject();
    // Must come before OnDrop: a successful drop can advance the manager's step, after which a
    // correct release would look like one from the wrong step.
    Error();
    OnDrop();
}

void ItemDrag_Vek::OnTriggerEnter2D(eng::Collider2D& other) {
    // The step test sits here so that overrides of OnTrigger need not repeat it.
    if (InStep()) OnTrigger(other);
}

void ItemDrag_Vek::OnTriggerExit2D(eng::Collider2D& other) {
    if (InStep()) OnExitTrigger(other);
}

void ItemDrag_Vek::OnStart() {
    cam = LevelControl::Instance ? LevelControl::Instance->cam.get() : nullptr;
    point = transform()->localPosition();
    isDone = false;
    isMove = false;
}

void ItemDrag_Vek::FetchCollider() {
    // Covers calls that arrive before Awake has filled col.
    if (!col) col = GetComponent<eng::Collider2D>();
}

void ItemDrag_Vek::SetColliderEnabled(bool on) {
    FetchCollider();
    if (col) col->SetEnabled(on);
}

// Leaves the collider's state untouched, unlike the slot's method of the same name.
void ItemDrag_Vek::OffActive() { FetchCollider(); }

void ItemDrag_Vek::OnActive() { SetColliderEnabled(true); }

void ItemDrag_Vek::ShowTouch(bool held) {
    if (ObjOnTouch) ObjOnTouch->SetActive(held);
    if (ObjOffTouch) ObjOffTouch->SetActive(!held);
    TouchList::SetActive(ObjOnTouchs, held);
    TouchList::SetActive(ObjOffTouchs, !held);
}

void ItemDrag_Vek::FollowPointer() {
    if (!cam) return;
    // Clamping comes before the depth is set, since z is taken from the camera: a camera at z -10
    // puts the item at -9.
    const eng::Vector3 p = ReachArea::Clamp(cam->ScreenToWorldPoint(eng::Input::PointerScreenPos()));
    transform()->SetPosition({p.x, p.y, cam->transform()->position().z + 1});
}

// The tween is local because point was stored as a local position.
void ItemDrag_Vek::MoveHome(float seconds) { eng::Tween::LocalMoveTo(*transform(), point, seconds); }

void ItemDrag_Vek::ReportDone(ItemStep* step) {
    PlayFx(_clipDone);
    OnCipDone();
    // Set before IsDoneDrag, because the step's test reads this flag on its items.
    isDone = true;
    SetColliderEnabled(false);
    if (step) step->IsDoneDrag();
    DoneEvent();
}

void ItemDrag_Vek::CountMove() {
    if (LevelManager* manager = LevelManager::Instance.get()) manager->UpdateMoveCount();
}

void ItemDrag_Vek::PlayFx(const eng::AudioClipPtr& clip) {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(clip);
}

void ItemDrag_Vek::OnDrag() {
    // There is no step test here, so an item of another step still follows the pointer.
    if (isDone) return;
    ShowTouch(true);
    FollowPointer();
    isMove = true;
}

void ItemDrag_Vek::OnDrop() {
    // A press and release without a drag frame leaves the item untouched.
    if (!isMove) return;
    isMove = false;
    if (isDone || !InStep()) return;
    ItemDrop_Vek* slot = itemDrop_Vek.get();
    // The slot may have been filled by another item since the contact began, so its flag is tested
    // again at release.
    if (!slot || slot->isDone) {
        MoveHome();
        ShowTouch(false);
        return;
    }
    // The item is closed before the slot is told, because GetItem runs the step's test and can
    // start the next step at once.
    isDone = true;
    SetColliderEnabled(false);
    // Places the item first, so that it already sits on the slot when GetItem sets off the step's
    // reactions.
    slot->SetItem(this);
    slot->GetItem(this);
}

void ItemDrag_Vek::OnTrigger(eng::Collider2D& other) {
    if (isDone) return;
    // Touching a collider that has no slot keeps the slot remembered so far.
    if (auto* slot = other.GetComponent<ItemDrop_Vek>()) itemDrop_Vek = slot;
}

void ItemDrag_Vek::OnExitTrigger(eng::Collider2D&) {
    if (!isDone) itemDrop_Vek.Reset();
}

void ItemDrag_Vek::ClipDrag(bool isLoop) {
    if (!_clipDrag) return;
    SoundManager* sound = SoundManager::Instance.get();
    if (isLoop) {
        if (sound) sound->OnLoopAudio(_clipDrag, true);
        return;
    }
    const eng::Vector3 p = transform()->position();
    const eng::Vector3 d = p - _pointStart;
    // Compares squared lengths, so 4 means 2 units. From the last sounding spot, a move of 1 in x
    // and y gives 2 and stays silent, while 1.5 in both gives 4.5 and plays.
    if (d.x * d.x + d.y * d.y + d.z * d.z <= 4.0f) return;
    _pointStart = p;
    if (sound) sound->OnLoopAudio(_clipDrag, false);
}

void ItemDrag_Vek::ClipDragOff() {
    if (!_clipDrag) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->OffLoopAudio();
}

void ItemDrag_Vek::Error() {
    if (isDone || InStep()) return;
    EmojiControl* face = EmojiControl::Instance.get();
    // No wrong action is counted while the face object is active, nor when there is no face.
    if (!face || face->gameObject()->activeInHierarchy()) return;
    LevelManager* manager = LevelManager::Instance.get();
    LevelControl* level = manager ? manager->currentLevel.get() : nullptr;
    if (level && level->IsReduceLive) level->OnReduceLive();
}

void ItemDrag_Vek::DoneEvent() {
    // Objects are switched before the event lists fire, so handlers see the finished state.
    TouchList::SetActive(itemHides, false);
    TouchList::SetActive(itemShows, true);
    for (auto& list : EventDones) list.Invoke();
}

void ItemDrag_Vek::RemapRefs(const eng::RefRemap& remap) {
    // cam is left out because OnStart fetches it from the level.
    remap.Remap(col);
    remap.Remap(itemDrop_Vek);
    remap.Remap(ObjOnTouch);
    remap.Remap(ObjOnTouchs);
    remap.Remap(ObjOffTouch);
    remap.Remap(ObjOffTouchs);
    remap.Remap(itemHides);
    remap.Remap(itemShows);
}

void ItemDrag_Vek::RegisterMethods(eng::MethodTable& m) {
    m.Add("DoneEvent", &ItemDrag_Vek::DoneEvent);
    m.Add("Init", &ItemDrag_Vek::Init);
}
