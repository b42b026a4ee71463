#pragma once
// The music-mix screen: a stage of eight slots, each with a band figure,
// and a tray of band chips, one per stem of the mixer (BandManager).
// Dragging a free chip onto a slot puts its stem into the mix in time with
// the others; the figure takes the stem's skin and loop and the chip greys
// while in use. A filled slot shows a bar of three buttons: mute, solo and
// remove. While the screen is open the game music is off and only the mix
// plays; closing gives the game music back as the setting has it.
//
// Mute and solo live only while the screen is open: the next opening plays
// every mixed stem. The drag hint shows at the first opening only.
//
// The shortcut on the home screen (UIRodizOdo) opens the screen and can be
// dragged along either screen edge.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/Dialog.h"
#include "game/ui/BandManager.h"

namespace eng {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class Popup_RodizOdo;
class SpineAnim;
class TaskBand;
class UIButton;

// A general drag: the object follows the pointer on its canvas, half see-
// through, and reports whether a drop target took it.
class UIDrag : public eng::Component,
               public eng::IPointerDownHandler,
               public eng::IBeginDragHandler,
               public eng::IDragHandler,
               public eng::IEndDragHandler {
public:
    eng::Ref<eng::Canvas> canvas;  // for its scale factor; set by SetCanvas
    eng::Ref<eng::RectTransform> rectTransform;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    bool checkDrop = false;  // a drop target took the last drag
    std::function<void(eng::GameObject*)> onDrop;
    std::function<void()> onDragBegin, onDragEnd, onDragEndFailed;

    static constexpr const char* kNoCanvasLine = "Canvas Null: Please Call Method SetCanvas";

    void Awake() override;
    void SetCanvas(eng::Canvas* c);
    void SetUpEventDrop(std::function<void(eng::GameObject*)> action) { onDrop = std::move(action); }
    void SetUpEventDragBegin(std::function<void()> action) { onDragBegin = std::move(action); }
    void SetUpEventDragEnd(std::function<void()> action) { onDragEnd = std::move(action); }
    void SetUpEventDragEndFailed(std::function<void()> action) { onDragEndFailed = std::move(action); }
    void CallOnDrop(eng::GameObject* drop);

    void OnPointerDown(eng::PointerEventData&) override {}
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    void RemapRefs(const eng::RefRemap& remap) override;
};

// The drop target of a slot: hands the dropped chip on.
class UIDrop : public eng::Component, public eng::IDropHandler {
public:
    std::function<void(TaskBand*)> eventDrop;
    void SetUpEventDrop(std::function<void(TaskBand*)> action) { eventDrop = std::move(action); }
    void OnDrop(eng::PointerEventData& e) override;
};

// One chip of the tray. Free while its icon is white, in use while tinted.
class TaskBand : public eng::Component, public eng::IBeginDragHandler, public eng::IDragHandler {
public:
    // ---- scene data ----
    eng::Ref<eng::Image> imgIcon;
    TypeBand band = TypeBand::None;
    eng::Color colDrop{0.390625f, 0.390625f, 0.390625f, 0.78125f};  // the in-use tint

    // ---- taken on the first frame ----
    eng::Vector2 posBegin;
    eng::Ref<eng::RectTransform> rectTransform;  // the icon's
    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<Popup_RodizOdo> popup;

    void Start() override;
    void Update() override;
    void CallStart(Popup_RodizOdo* screen);
    bool CheckAcitve() const;  // in use
    void SetBand(bool on);     // on: in use
    TypeBand GetBand() const { return band; }

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void TakeParts();
};

// One slot of the stage.
class TaskRodizOdo : public eng::Component {
public:
    static constexpr float kCymbalGap = 3;  // seconds between cymbal hits

    // ---- scene data ----
    eng::Ref<eng::RectTransform> rectControl;  // the button bar, shown while the slot holds a stem
    eng::Ref<UIButton> btnMusic, btnOne, btnStop;
    eng::Ref<eng::Image> imgMusic, imgOne;
    eng::SpritePtr sprOnMusic, sprOffMusic, sprOnOne, sprOffOne;
    eng::Ref<UIDrop> drop;
    eng::Ref<SpineAnim> anim;
    eng::Ref<eng::Text> txtBand;  // the stem's name under the figure; optional

    // ---- state ----
    TypeBand resource = TypeBand::None;
    eng::Ref<Popup_RodizOdo> parent;
    int index = 0;
    float currentTime = 0;  // seconds to the next cymbal hit

    // The figure's skin and loop for a stem ("Idle" when empty,
    // "Cymbals_Idle" for the cymbals).
    static std::string SkinOf(TypeBand band);
    static std::string LoopOf(TypeBand band);

    void Start() override;
    void Update() override;
    void CallStart(TypeBand band, Popup_RodizOdo* popup, int slot);
    void OnDrop(TaskBand* chip);
    void SetBand(TypeBand band);
    void OnMusic();
    void OnOne();
    void OnStop();
    void OnOffMusic(bool on);

    bool MuteIconOn() const;
    bool SoloIconOn() const;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void ShowControl(bool on);
    void ShowFigure(TypeBand band);
    void SetMuteIcon(bool on);
    void SetSoloIcon(bool on);
};

class Popup_RodizOdo : public Dialog {
public:
    static constexpr const char* kNoticeKey = "NoticeRodizOdo";

    Popup_RodizOdo() = default;
    Popup_RodizOdo(const Popup_RodizOdo&) = default;

    // ---- scene data ----
    std::vector<eng::Ref<TaskRodizOdo>> taskRodizOdos;  // slot i mirrors mixer slot i
    std::vector<eng::Ref<TaskBand>> taskBands;
    eng::Ref<UIButton> btnSetting, btnClose;
    UIButton* BackButton() const override;  // the close button
    eng::Ref<eng::RectTransform> rectTut;  // the first-time drag hint

    // ---- state ----
    std::string TimeSpent;  // UTC time of the opening; empty before one

    void Start() override;
    void CallStart();
    // The close button: closes at once.
    void OnHide();
    void OnBackPressed();
    void OnSetting();
    void OneBand(TaskRodizOdo* task, bool on);
    // The chip of the slot's old stem turns free, the dropped one in use.
    void SetBand(TaskBand* task, TypeBand oldBand);
    // The first chip of that stem turns free.
    void OffBand(TypeBand band);
    void OffTutorial();

    void RemapRefs(const eng::RefRemap& remap) override;
};

// The home screen's shortcut to the music-mix screen. It rests on the left
// or right edge of its area (markers rectLeft / rectRight, split at
// rectCenter), can be dragged within rectLeft..rectRight and
// rectBot..rectTop, and slides to the nearer edge when let go.
class UIRodizOdo : public eng::Component,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler,
                   public eng::IPointerClickHandler {
public:
    static constexpr float kSlideTime = 0.2f;

    eng::Ref<eng::RectTransform> rectTop, rectBot, rectLeft, rectRight, rectCenter;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Ref<eng::RectTransform> rectTransform;

    void Start() override;
    // Opens the screen; when it was opened before, an interstitial is asked
    // for first, without waiting for it.
    void OnClick();
    // A tap: opens the screen.
    void OnPointerClick(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void TakeParts();
    void OpenScreen();
    void SlideToSide();
};
