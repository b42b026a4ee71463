/*
 * Keeps three views of one mix in step: the mixer's stems, the figures in the slots and the grey
 * or white chips in the tray. On opening, slots and chips are drawn from what BandManager already
 * holds. From then on a drop runs from UIDrop to TaskRodizOdo::OnDrop, which updates the tray
 * through the popup and the sound through the mixer; mute, solo and remove start at the slot.
 * UIDrag is a general drag helper, and UIRodizOdo is the draggable shortcut that opens the screen.
 * Drags convert pointer pixels into canvas units through MoveBy.
 */
#include "game/ui/Popup_RodizOdo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/DialogManager.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "game/core/SpineAnim.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/Popup_Setting.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraLogShowInterstitial.h"

using CorvanexVeltra::ActionShowUITracking;
using CorvanexVeltra::AppSpentTimeTypeTracking;
using CorvanexVeltra::OpenByTracking;
using L = CorvanexVeltra::LocationTracking;
using S = CorvanexVeltra::ScreenTracking;

namespace {

eng::CanvasGroup* GroupOf(eng::Component* c) {
    auto* group = c->gameObject()->GetComponent<eng::CanvasGroup>();
    return group ? group : c->gameObject()->AddComponent<eng::CanvasGroup>();
}

// A missing canvas or a scale of zero or less counts as 1, which keeps the division in MoveBy
// defined.
float ScaleOf(const eng::Canvas* canvas) {
    const float scale = canvas ? canvas->scaleFactor() : 1;
    return scale > 0 ? scale : 1;
}

// A pointer move of 30 pixels on a canvas scaled by 1.5 shifts the rect by 20 units, so it stays
// under the finger.
void MoveBy(eng::RectTransform& rect, eng::Vector2 screenDelta, const eng::Canvas* canvas) {
    rect.SetAnchoredPosition(rect.anchoredPosition() + screenDelta / ScaleOf(canvas));
}

void PostShowUI(ActionShowUITracking action) {
    CorVeltraTracking::LogEventShowUI(OpenByTracking::user, "popup_mixmusic", action, L::outgame, S::outgame,
                                      "mixmusic");
}

}  // namespace

// ---- UIDrag ----

void UIDrag::Awake() {
    if (!rectTransform) rectTransform = gameObject()->GetComponent<eng::RectTransform>();
    if (!canvasGroup) canvasGroup = GroupOf(this);
}

void UIDrag::SetCanvas(eng::Canvas* c) { canvas = c; }

void UIDrag::CallOnDrop(eng::GameObject* drop) {
    // OnEndDrag reads this flag, so the drop has to be reported before the drag ends; otherwise
    // the drag counts as failed.
    checkDrop = true;
    if (onDrop) onDrop(drop);
}

void UIDrag::OnBeginDrag(eng::PointerEventData&) {
    checkDrop = false;
    if (canvasGroup) {
        canvasGroup->alpha = 0.6f;
        // With raycasts on, the dragged object would itself lie under the pointer and keep the
        // drop target from being hit.
        canvasGroup->blocksRaycasts = false;
    }
    if (onDragBegin) onDragBegin();
}

void UIDrag::OnDrag(eng::PointerEventData& e) {
    if (!canvas) {
        eng::Log::Error(kNoCanvasLine);
        return;
    }
    if (rectTransform) MoveBy(*rectTransform, e.delta, canvas.get());
}

void UIDrag::OnEndDrag(eng::PointerEventData&) {
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
    if (onDragEnd) onDragEnd();
    if (!checkDrop && onDragEndFailed) onDragEndFailed();
}

void UIDrag::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(canvas);
    remap.Remap(rectTransform);
    remap.Remap(canvasGroup);
}

// ---- UIDrop ----

void UIDrop::OnDrop(eng::PointerEventData& e) {
    eng::GameObject* dragged = e.pointerDrag.get();
    if (!dragged) return;
    // The chip is null when the dragged object has no TaskBand; TaskRodizOdo::OnDrop ignores that
    // case.
    if (eventDrop) eventDrop(dragged->GetComponent<TaskBand>());
    if (auto* drag = dragged->GetComponent<UIDrag>()) drag->CallOnDrop(gameObject());
}

// ---- TaskBand ----

void TaskBand::TakeParts() {
    // The rest position is read together with the rect and only once, so a later call can't take a
    // half-dragged position for the place to return to.
    if (!rectTransform && imgIcon) {
        rectTransform = imgIcon->gameObject()->GetComponent<eng::RectTransform>();
        if (rectTransform) posBegin = rectTransform->anchoredPosition();
    }
    if (!canvasGroup) canvasGroup = GroupOf(this);
    if (!canvas && DialogManager::Instance) canvas = DialogManager::Instance->canvas;
}

void TaskBand::Start() { TakeParts(); }

void TaskBand::CallStart(Popup_RodizOdo* screen) {
    TakeParts();
    popup = screen;
    SetBand(BandManager::Instance && BandManager::Instance->CheckBandUsing(band));
}

// The icon's colour is the only record of use. colDrop therefore must not be plain white, or a
// used chip would read as free.
bool TaskBand::CheckAcitve() const { return imgIcon && !(imgIcon->color == eng::Color::white()); }

void TaskBand::SetBand(bool on) {
    if (imgIcon) imgIcon->color = on ? colDrop : eng::Color::white();
}

void TaskBand::OnBeginDrag(eng::PointerEventData&) {
    if (CheckAcitve()) return;
    if (popup) popup->OffTutorial();
    // The slot under the finger must receive the drop, not the chip.
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void TaskBand::OnDrag(eng::PointerEventData& e) {
    if (CheckAcitve() || !rectTransform) return;
    MoveBy(*rectTransform, e.delta, canvas.get());
}

void TaskBand::Update() {
    // The class has no end-drag handler, so each chip watches for the pointer's release itself:
    // whatever the outcome of the drag, the icon returns to posBegin and takes raycasts again. A
    // chip that wasn't dragged is already there.
    if (!eng::Input::PrimaryUp()) return;
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    if (rectTransform) rectTransform->SetAnchoredPosition(posBegin);
}

void TaskBand::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(imgIcon);
    remap.Remap(rectTransform);
    remap.Remap(canvasGroup);
    remap.Remap(canvas);
    remap.Remap(popup);
}

// ---- TaskRodizOdo ----

std::string TaskRodizOdo::SkinOf(TypeBand band) {
    return band == TypeBand::None ? "Idle" : BandManager::NameOf(band);
}

std::string TaskRodizOdo::LoopOf(TypeBand band) {
    // The cymbals rest in a loop of their own, because the plain name is the single hit that
    // Update plays.
    if (band == TypeBand::Cymbals) return std::string(BandManager::NameOf(band)) + "_Idle";
    return SkinOf(band);
}

void TaskRodizOdo::Start() {
    if (btnMusic) btnMusic->SetUpEvent([this] { OnMusic(); });
    if (btnOne) btnOne->SetUpEvent([this] { OnOne(); });
    if (btnStop) btnStop->SetUpEvent([this] { OnStop(); });
    if (drop) drop->SetUpEventDrop([this](TaskBand* chip) { OnDrop(chip); });
}

void TaskRodizOdo::ShowControl(bool on) { ui::SetShown(rectControl.get(), on); }

void TaskRodizOdo::SetMuteIcon(bool on) {
    if (imgMusic) imgMusic->sprite = on ? sprOnMusic : sprOffMusic;
}

void TaskRodizOdo::SetSoloIcon(bool on) {
    if (imgOne) imgOne->sprite = on ? sprOnOne : sprOffOne;
}

// On means the stem is heard. The sprite itself holds the state, so sprOnMusic and sprOffMusic
// must differ for OnMusic to toggle.
bool TaskRodizOdo::MuteIconOn() const { return imgMusic && imgMusic->sprite == sprOnMusic; }
bool TaskRodizOdo::SoloIconOn() const { return imgOne && imgOne->sprite == sprOnOne; }

// Caption and cymbal timer come before the check of anim, so a slot without a figure still gets
// them. The first hit follows kCymbalGap seconds after the stem is placed.
void TaskRodizOdo::ShowFigure(TypeBand band) {
    if (txtBand) txtBand->SetText(BandManager::CaptionOf(band));
    if (band == TypeBand::Cymbals) currentTime = kCymbalGap;
    if (!anim) return;
    anim->SetSkinUI(SkinOf(band));
    anim->Play(LoopOf(band), true, 1);
}

// Only draws what the mixer already holds; no stem is started here. Mute and solo icons go back to
// their defaults, whatever the last opening left.
void TaskRodizOdo::CallStart(TypeBand band, Popup_RodizOdo* popup, int slot) {
    parent = popup;
    resource = band;
    index = slot;
    ShowControl(band != TypeBand::None);
    SetMuteIcon(true);
    SetSoloIcon(false);
    ShowFigure(band);
}

void TaskRodizOdo::OnDrop(TaskBand* chip) {
    if (!chip || chip->CheckAcitve()) return;
    // The tray needs the old stem, so this runs before SetBand overwrites resource. Dropping a
    // free chip on a slot that holds the cymbals turns the cymbals chip white and the dropped one
    // grey, then swaps the sound.
    if (parent) parent->SetBand(chip, resource);
    SetBand(chip->GetBand());
    SetMuteIcon(true);
    SetSoloIcon(false);
    ShowFigure(resource);
}

void TaskRodizOdo::SetBand(TypeBand band) {
    BandManager* mixer = BandManager::Instance.get();
    if (resource != TypeBand::None && mixer) mixer->StopBand(resource, index);
    resource = band;
    ShowControl(true);
    if (mixer) mixer->PlayBand(band, index);
}

void TaskRodizOdo::OnMusic() {
    const bool on = !MuteIconOn();
    SetMuteIcon(on);
    if (BandManager::Instance) BandManager::Instance->PlayBandLocal(resource, on);
}

void TaskRodizOdo::OnOne() {
    const bool on = !SoloIconOn();
    SetSoloIcon(on);
    if (parent) parent->OneBand(this, on);
}

void TaskRodizOdo::OnOffMusic(bool on) {
    if (resource == TypeBand::None) return;
    SetMuteIcon(on);
    if (BandManager::Instance) BandManager::Instance->PlayBandLocal(resource, on);
}

void TaskRodizOdo::OnStop() {
    // Mixer and tray are told first, while resource still names the stem; the slot is emptied
    // after that.
    if (BandManager::Instance) BandManager::Instance->StopBand(resource, index);
    if (parent) parent->OffBand(resource);
    resource = TypeBand::None;
    ShowControl(false);
    ShowFigure(TypeBand::None);
}

void TaskRodizOdo::Update() {
    if (!rectControl || !rectControl->gameObject()->activeSelf() || resource != TypeBand::Cymbals) return;
    currentTime -= eng::Time::deltaTime();
    if (currentTime > 0) return;
    // Restarts at the full gap: a frame that overshoots by 0.02 seconds isn't made up, so hits
    // come slightly more than 3 seconds apart.
    currentTime = kCymbalGap;
    if (!anim) return;
    // The slot may have changed its stem by the end of the hit: the rest
    // loop comes back only while it still holds the cymbals.
    eng::Ref<TaskRodizOdo> self(this);
    anim->Play(BandManager::NameOf(TypeBand::Cymbals), false, 1, [self] {
        TaskRodizOdo* slot = self.get();
        if (slot && slot->resource == TypeBand::Cymbals && slot->anim)
            slot->anim->Play(LoopOf(TypeBand::Cymbals), true, 1);
    });
}

void TaskRodizOdo::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(rectControl);
    remap.Remap(btnMusic);
    remap.Remap(btnOne);
    remap.Remap(btnStop);
    remap.Remap(imgMusic);
    remap.Remap(imgOne);
    remap.Remap(drop);
    remap.Remap(anim);
    remap.Remap(txtBand);
    remap.Remap(parent);
}

// ---- Popup_RodizOdo ----

void Popup_RodizOdo::Start() {
    if (btnSetting) btnSetting->SetUpEvent([this] { OnSetting(); });
    if (btnClose) btnClose->SetUpEvent([this] { OnHide(); });
}

void Popup_RodizOdo::RemapRefs(const eng::RefRemap& remap) {
    for (auto& t : taskRodizOdos) remap.Remap(t);
    for (auto& t : taskBands) remap.Remap(t);
    remap.Remap(btnSetting);
    remap.Remap(btnClose);
    remap.Remap(rectTut);
}

void Popup_RodizOdo::CallStart() {
    // The hint depends on the key as it was before this opening, so it is read before the next
    // line writes 1.
    ui::SetShown(rectTut.get(), eng::PlayerPrefs::GetInt(kNoticeKey, 0) == 0);
    eng::PlayerPrefs::SetInt(kNoticeKey, 1);
    if (UIMainMenu::Instance) UIMainMenu::Instance->SetNotice();

    BandManager* mixer = BandManager::Instance.get();
    if (mixer) {
        mixer->Play();
        mixer->OnEventMusic();
    }
    if (SoundManager::Instance) SoundManager::Instance->OnMusic(false);

    for (size_t i = 0; i < taskRodizOdos.size(); ++i)
        if (TaskRodizOdo* slot = taskRodizOdos[i].get()) {
            const int index = static_cast<int>(i);
            slot->CallStart(mixer ? mixer->GetBandByIndex(index) : TypeBand::None, this, index);
        }
    for (auto& chip : taskBands)
        if (chip) chip->CallStart(this);

    TimeSpent = Module::NowUtcText();
    PostShowUI(ActionShowUITracking::open);
}

void Popup_RodizOdo::OnHide() { OnBackPressed(); }

void Popup_RodizOdo::OnBackPressed() {
    if (SoundManager::Instance) SoundManager::Instance->OnMusic(GameConfig::Data.VolumeMusic);
    if (BandManager::Instance) BandManager::Instance->Stop();
    // Copied out first because the closing may take the popup and its members with it; nothing
    // after the close touches the object.
    const std::string opened = TimeSpent;
    if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_RodizOdo>();
    CorVeltraTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking::outgame, "mixmusic", L::outgame, S::outgame,
                                            "mixmusic", Module::GetTimeTotalSecond(opened, Module::NowUtcText()));
    PostShowUI(ActionShowUITracking::close);
}

void Popup_RodizOdo::OnSetting() {
    Popup_Setting::Show();
    CorVeltraTracking::LogEventClickIconShortcut(L::outgame, S::outgame, "mixmusic", "settings");
}

void Popup_RodizOdo::OneBand(TaskRodizOdo* task, bool on) {
    // Solo on for slot 2 gives true to slot 2 and false to the others. Solo off gives true to
    // every slot, so stems muted by hand are heard again too.
    for (auto& slot : taskRodizOdos)
        if (slot) slot->OnOffMusic(on ? slot.get() == task : true);
}

void Popup_RodizOdo::SetBand(TaskBand* task, TypeBand oldBand) {
    // Freed before the new chip is marked: if both had the same stem, the other order could free
    // the one just marked.
    OffBand(oldBand);
    if (task) task->SetBand(true);
}

// TypeBand::None, passed for an empty slot, matches no chip that has a stem, so the tray stays as
// it is.
void Popup_RodizOdo::OffBand(TypeBand band) {
    for (auto& chip : taskBands)
        if (chip && chip->GetBand() == band) {
            chip->SetBand(false);
            return;
        }
}

void Popup_RodizOdo::OffTutorial() { ui::SetShown(rectTut.get(), false); }

// ---- UIRodizOdo ----

void UIRodizOdo::TakeParts() {
    if (!canvasGroup) canvasGroup = GroupOf(this);
    if (!rectTransform) rectTransform = gameObject()->GetComponent<eng::RectTransform>();
    // It moves on the canvas it sits on, so that canvas's scale turns
    // pointer pixels into its units.
    if (!canvas) canvas = gameObject()->GetComponentInParent<eng::Canvas>();
}

void UIRodizOdo::Start() {
    TakeParts();
    SlideToSide();
}

void UIRodizOdo::SlideToSide() {
    if (!rectLeft || !rectRight || !rectCenter) return;
    eng::Transform& t = *transform();
    // The side is judged by the centre marker alone, and exactly on it counts as left. Only x is
    // moved, so the height the player chose stays.
    const float x = t.position().x > rectCenter->transform()->position().x ? rectRight->transform()->position().x
                                                                          : rectLeft->transform()->position().x;
    eng::Tween::MoveX(t, x, kSlideTime);
}

void UIRodizOdo::OnBeginDrag(eng::PointerEventData&) {
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void UIRodizOdo::OnDrag(eng::PointerEventData& e) {
    if (!rectTransform) return;
    // The move is made in canvas units and then limited in world positions, the space the markers
    // are compared in. If one of the four markers is missing, the drag has no limits.
    MoveBy(*rectTransform, e.delta, canvas.get());
    if (!rectLeft || !rectRight || !rectTop || !rectBot) return;
    eng::Vector3 p = transform()->position();
    const float left = rectLeft->transform()->position().x, right = rectRight->transform()->position().x;
    const float bot = rectBot->transform()->position().y, top = rectTop->transform()->position().y;
    // With edges at 0 and 10, an x of 12 becomes 10 and an x of -1 becomes 0.
    p.x = p.x < left ? left : (p.x > right ? right : p.x);
    p.y = p.y < bot ? bot : (p.y > top ? top : p.y);
    transform()->SetPosition(p);
}

void UIRodizOdo::OnEndDrag(eng::PointerEventData&) {
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    SlideToSide();
}

void UIRodizOdo::OpenScreen() {
    if (DialogManager::Instance)
        if (auto* screen = DialogManager::Instance->OpenDialog<Popup_RodizOdo>()) screen->CallStart();
    CorVeltraTracking::LogEventClickIconShortcut(L::outgame, S::home, "home", "mixmusic");
}

void UIRodizOdo::OnPointerClick(eng::PointerEventData&) { OpenScreen(); }

void UIRodizOdo::OnClick() {
    // The key is read before OpenScreen, since the popup's CallStart sets it to 1; read
    // afterwards, the first opening would ask for an ad too.
    if (eng::PlayerPrefs::GetInt(Popup_RodizOdo::kNoticeKey, 0) == 1)
        VeltraCorvaneAdsManager::ShowInterstitial(
            [] {}, std::make_shared<Veltra::VeltraLogShowInterstitial>(
                       CorVeltraTracking::LogEventShowInterstitial(L::outgame, S::outgame, "home")));
    OpenScreen();
}

void UIRodizOdo::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(rectTop);
    remap.Remap(rectBot);
    remap.Remap(rectLeft);
    remap.Remap(rectRight);
    remap.Remap(rectCenter);
    remap.Remap(canvas);
    remap.Remap(canvasGroup);
    remap.Remap(rectTransform);
}

UIButton* Popup_RodizOdo::BackButton() const { return btnClose.get(); }
