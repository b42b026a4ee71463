// The band mixer with its ten stems, the music-mix screen and its shortcut
// on the home screen.
#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/BootLayout.h"
#include "game/core/DialogManager.h"
#include "game/core/SpineAnim.h"
#include "game/core/UIButton.h"
#include "game/ui/BandManager.h"
#include "game/ui/Popup_RodizOdo.h"
#include "game/ui/Popup_Setting.h"

namespace boot {

namespace {

using eng::Color;
using eng::Image;
using eng::RectTransform;
using eng::Vector2;

// The stems' clips, in TypeBand order (assets/audio/stem_music_*.wav).
const char* const kStemClips[BandManager::kStems] = {
    "stem_music_mic_1", "stem_music_mic_2", "stem_music_drum",      "stem_music_guitar", "stem_music_bass",
    "stem_music_cymbals", "stem_music_violin", "stem_music_saxophone", "stem_music_mic_3",  "stem_music_mic_4"};

// The colours follow the stems' order, and the index is not checked, so it must lie between 0 and
// kStems - 1. A stem added without a colour still compiles: the array is sized by kStems and the
// last entry would be a default colour.
Color StemColor(int stem) {
    static const Color kColors[BandManager::kStems] = {
        kPink, Color::FromBytes(200, 90, 220), kRed, kOrange, Color::FromBytes(120, 80, 60),
        kYellow, Color::FromBytes(160, 60, 60), Color::FromBytes(230, 170, 40), kBlue, kGreen};
    return kColors[stem];
}

void BuildMixer() {
    auto object = kit::Make("BandManager").Keep();
    auto* mixer = object.Add<BandManager>();
    eng::AudioClips::Expect({std::begin(kStemClips), std::end(kStemClips)}, "BandManager");
    // The sources are added in the order of the clip table, so the position in sourceBands is the
    // TypeBand value; reordering the table would make a chip sound another instrument.
    for (const char* clip : kStemClips) {
        eng::AudioSource* source = Channel(clip, object);
        source->clip = eng::AudioClips::Get(clip);
        // A stem repeats until it is stopped, but none starts here, since Channel turns off
        // playing on awake.
        source->loop = true;
        mixer->sourceBands.emplace_back(source);
    }
}

// The figure's skeleton: a skin per stem and "Idle", each stem's loop,
// the cymbals' resting loop and their one-second hit.
std::shared_ptr<eng::SkeletonData> FigureData() {
    // The data is made in code with a single bone, so the clips carry names and lengths but no
    // movement. That is enough for the code that picks skins and animations by name.
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "RodizOdo";
    data->AddBone("root", "", 0, 0);
    data->AddSkin("Idle");
    data->AddAnimation("Idle", 1);
    for (int i = 0; i < BandManager::kStems; ++i) {
        // The same name serves as skin and as animation, and it comes from NameOf, so code that
        // uses NameOf finds both.
        const std::string name = BandManager::NameOf(static_cast<TypeBand>(i));
        data->AddSkin(name);
        data->AddAnimation(name, 2);
    }
    data->AddAnimation("Cymbals_Idle", 2);
    data->AddAnimation("Cymbals", 1);
    return data;
}

// Builds one singer's place: the backing that takes the drop, the figure, the band's name and the
// bar of three small buttons. The skeleton data is shared between the slots, while each slot has
// its own skeleton component to play it.
TaskRodizOdo* Slot(RectTransform* stage, int i, const std::shared_ptr<eng::SkeletonData>& figure) {
    using namespace kit;
    // Four slots to a row, by integer division: i = 5 is column 1, row 1, which gives x = -180 +
    // 120 = -60 and y = 215 - 205 = 10.
    const Vector2 at{-180 + 120 * static_cast<float>(i % 4), 215 - 205 * static_cast<float>(i / 4)};
    Image* back = MakeImage(stage, "Slot" + std::to_string(i), {.pos = at, .size = {112, 190}}, kCard);
    back->sprite = Rounded(kCard, {1.12f, 1.9f});
    RectTransform* rect = RectOf(back);
    auto* slot = back->gameObject()->AddComponent<TaskRodizOdo>();
    // The drop target is on the backing, which still takes the pointer; the figure in front of it
    // does not, so a drop on the singer also counts for the slot.
    slot->drop = back->gameObject()->AddComponent<UIDrop>();

    Image* body = MakeImage(rect, "Figure", {.pos = {0, 30}, .size = {80, 80}}, kGrey);
    body->sprite = Disc(kGrey, 0.8f);
    body->raycastTarget = false;
    auto* skeleton = body->gameObject()->AddComponent<eng::SkeletonGraphic>(figure);
    skeleton->ui = true;
    // Both the skin and the animation named here must exist in FigureData, which adds them under
    // this very name.
    skeleton->initialSkinName = "Idle";
    skeleton->animationName = "Idle";
    skeleton->loop = true;
    slot->anim = body->gameObject()->AddComponent<SpineAnim>();
    slot->anim->boneUI = skeleton;
    slot->txtBand = Value(rect, "txtBand", {.pos = {0, -25}, .size = {112, 30}}, kReadable);

    RectTransform* bar = Panel(rect, "rectControl", {.pos = {0, -68}, .size = {108, 40}});
    slot->rectControl = bar;
    // Each pair holds the looks of one toggle. The slot keeps them so that it can swap the picture
    // when the state changes.
    slot->sprOnMusic = Disc(kGreen, 0.34f);
    slot->sprOffMusic = Disc(kGrey, 0.34f);
    slot->sprOnOne = Disc(kYellow, 0.34f);
    slot->sprOffOne = Disc(kGrey, 0.34f);
    // The buttons are 34 wide and 36 apart, so only 2 units separate them within the 108 of the
    // bar.
    slot->btnMusic = GameButton(bar, "btnMusic", {.pos = {-36, 0}, .size = {34, 34}}, Color::white());
    slot->imgMusic = slot->btnMusic->gameObject()->GetComponent<Image>();
    slot->imgMusic->sprite = slot->sprOnMusic;
    MakeText(RectOf(slot->btnMusic.get()), "Text", "M", kStretch, kReadable, Color::white());
    slot->btnOne = GameButton(bar, "btnOne", {.pos = {0, 0}, .size = {34, 34}}, Color::white());
    slot->imgOne = slot->btnOne->gameObject()->GetComponent<Image>();
    // This toggle starts in its off look, whereas the music one starts on.
    slot->imgOne->sprite = slot->sprOffOne;
    MakeText(RectOf(slot->btnOne.get()), "Text", "S", kStretch, kReadable, Color::white());
    slot->btnStop = GameButton(bar, "btnStop", {.pos = {36, 0}, .size = {34, 34}}, Color::white());
    slot->btnStop->gameObject()->GetComponent<Image>()->sprite = Disc(kRed, 0.34f);
    MakeText(RectOf(slot->btnStop.get()), "Text", "X", kStretch, kReadable, Color::white());
    // Hidden last, once its buttons are in place; rectControl is the slot's handle for showing it.
    bar->gameObject()->SetActive(false);
    return slot;
}

TaskBand* Chip(RectTransform* tray, int stem) {
    using namespace kit;
    // Five chips to a row: stem 7 is column 2, row 1, so it lies at x = 0, y = 55 - 110 = -55.
    const Vector2 at{-200 + 100 * static_cast<float>(stem % 5), 55 - 110 * static_cast<float>(stem / 5)};
    RectTransform* rect = Panel(tray, std::string("Chip_") + BandManager::NameOf(static_cast<TypeBand>(stem)),
                                {.pos = at, .size = {90, 100}});
    auto* chip = rect->gameObject()->AddComponent<TaskBand>();
    // The number becomes the TypeBand directly, so the tray's order is the order of the clips and
    // colours above.
    chip->band = static_cast<TypeBand>(stem);
    MakeText(rect, "Name", BandManager::CaptionOf(chip->band), {.pos = {0, -38}, .size = {100, 28}}, kReadable, kInk);
    // The icon is drawn last so that it passes over the other chips.
    Image* icon = MakeImage(rect, "imgIcon", {.pos = {0, 10}, .size = {72, 72}}, Color::white());
    icon->sprite = Disc(StemColor(stem), 0.72f);
    chip->imgIcon = icon;
    return chip;
}

void BuildScreen(Popup_RodizOdo* screen) {
    using namespace kit;
    // A full-screen frame made by hand, without the hide animator that PopupFrame would add.
    auto* rect = screen->gameObject()->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    MakeImage(rect, "Dim", kStretch, kDim);
    // Clear of the banner's band along the bottom.
    RectTransform* card = RectOf(MakeImage(rect, "Card", {.pos = {0, 50}, .size = {520, 840}}, kPaper));
    Label(card, "Title", "Music mix", {.pos = {0, 385}, .size = {360, 60}}, 40);
    screen->btnSetting = GameButton(card, "btnSetting", {.pos = {205, 385}, .size = {70, 70}}, kBlue);
    screen->btnSetting->gameObject()->GetComponent<Image>()->sprite = Disc(Color::white(), 0.7f);
    MakeText(RectOf(screen->btnSetting.get()), "Text", "*", kStretch, 40, Color::white());

    RectTransform* stage = Panel(card, "Stage", {.pos = {0, 40}, .size = {500, 420}});
    // One skeleton for all the slots, made once before the loop.
    const auto figure = FigureData();
    for (int i = 0; i < BandManager::kSlots; ++i) screen->taskRodizOdos.emplace_back(Slot(stage, i, figure));

    // Made after the stage, so an icon dragged up from the tray is drawn over the slots instead of
    // passing behind them.
    RectTransform* tray = Panel(card, "Tray", {.pos = {0, -230}, .size = {500, 230}});
    MakeImage(tray, "Back", kStretch, Color(0.9f, 0.86f, 0.78f));
    for (int i = 0; i < BandManager::kStems; ++i) screen->taskBands.emplace_back(Chip(tray, i));

    // The strip lies at -117 to -67, between the lower slots, which end at -45, and the upper
    // chips, which begin at -125.
    Image* hint = MakeImage(card, "rectTut", {.pos = {0, -92}, .size = {440, 50}}, kYellow);
    hint->sprite = Rounded(kYellow, {4.4f, 0.5f});
    // It is in the path of a drag from the tray to the stage, so it must not catch the pointer.
    hint->raycastTarget = false;
    Label(RectOf(hint), "Text", "Drag a band onto a singer", kStretch, 24);
    screen->rectTut = RectOf(hint);

    screen->btnClose = GameButton(card, "btnClose", {.pos = {0, -382}, .size = {220, 60}}, kOrange, "Close", 30);
}

// The shortcut sits in the home screen's bottom bar, between the settings
// and the jump to the newest level, on either side of the middle: there it
// covers no level cell, and a drag slides it along the bar only.
void BuildShortcut() {
    using namespace kit;
    // The home screen is found by its object's name and has to exist by now. Without it the
    // shortcut is simply left out, while the mixer and the screen stay.
    eng::GameObject* home = eng::GameObject::Find("UIMainMenu");
    if (!home) return;
    RectTransform* root = Root(home->GetComponent<eng::Canvas>());
    // The anchor is the bottom middle of the canvas, so kHomeBottomBarY counts up from the bottom
    // edge.
    RectTransform* area = Panel(root, "rectRodizOdo",
                                {.pos = {0, kHomeBottomBarY}, .size = {1080, kHomeBottomBar}, .anchor = {0.5f, 0}});
    auto marker = [area](const char* name, Vector2 at) { return Panel(area, name, {.pos = at, .size = {1, 1}}); };
    // At 170 from the middle the 140-unit shortcut covers 100 to 240 on its side, which leaves the
    // 200 units in the middle free.
    constexpr float kSide = 170;
    Image* look = MakeImage(area, "UIRodizOdo", {.pos = {kSide, 0}, .size = {140, 140}}, Color::white());
    look->sprite = Disc(kPink, 1.4f);
    Label(RectOf(look), "Caption", "Mix", kStretch, kHomeReadable, Color::white());
    auto* shortcut = look->gameObject()->AddComponent<UIRodizOdo>();
    // The markers are bare points for the shortcut to measure by. Left and right are the two
    // resting places; top and bottom share one height, which leaves no room to move up or down.
    shortcut->rectLeft = marker("rectLeft", {-kSide, 0});
    shortcut->rectRight = marker("rectRight", {kSide, 0});
    shortcut->rectCenter = marker("rectCenter", {0, 0});
    shortcut->rectTop = marker("rectTop", {0, 0});
    shortcut->rectBot = marker("rectBot", {0, 0});
}

}  // namespace

void BuildMusicMix(DialogManager* popups) {
    BuildMixer();
    BuildScreen(kit::PopupTemplate<Popup_RodizOdo>(popups, "Popup_RodizOdo"));
    BuildShortcut();
    // The settings popup keeps the game music silent while the mix screen
    // shows, and lets the band hear the music switch.
    Popup_Setting::musicMixShowing = [] {
        // The dialog is looked up at every call and not captured, because it may not exist yet
        // when this is set. Without a manager or a dialog the answer is no.
        DialogManager* dm = DialogManager::Instance.get();
        Popup_RodizOdo* mix = dm ? dm->GetDialog<Popup_RodizOdo>() : nullptr;
        // A dialog that exists but is hidden, itself or through a parent, does not count as
        // showing.
        return mix && mix->gameObject()->activeInHierarchy();
    };
    Popup_Setting::onBandMusic = [] {
        // The callback is static and can be called when there is no band, so the instance is
        // tested first.
        if (BandManager::Instance) BandManager::Instance->OnEventMusic();
    };
}

}  // namespace boot
