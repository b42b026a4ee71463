// "Level160": the cake, in three frames on one screen. The dough: the flour
// bag poured three times into the bowl, three eggs, the milk, then the
// beater into the bowl and the screen held while it beats. The baking: the
// bowl onto the mold, the mold into the griller, the window shut, Start, and
// the baked mold out onto the cake stand. The decorating: vanilla cream
// painted on with its bag, the chocolate band, the vanilla dollops, eight
// strawberries, the candy, three ribbons and the candle; then the closing
// scene wins the level. The level has no task: the closing scene reports
// the completion.
#include <memory>
#include <string>
#include <vector>

#include "Level160_Audio.h"
#include "Level160_Core.h"
#include "Level160_Frame1.h"
#include "Level160_Frame2.h"
#include "Level160_Frame3.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelCtrl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/NameTag.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/RubsheetManager.h"

namespace {

using namespace kit;
using namespace Level160;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

constexpr auto kCircle = PlaceholderShape::Circle, kRound = PlaceholderShape::RoundedRectangle,
               kEllipse = PlaceholderShape::Ellipse, kRect = PlaceholderShape::Rectangle;

const Color kFlourWhite = Color::FromBytes(245, 240, 225), kEggShell = Color::FromBytes(250, 235, 200),
            kYolk = Color::FromBytes(250, 200, 60), kMilkBlue = Color::FromBytes(120, 170, 230),
            kSteel = Color::FromBytes(150, 160, 175), kBowl = Color::FromBytes(120, 185, 210),
            kDough = Color::FromBytes(240, 215, 150), kMold = Color::FromBytes(200, 110, 70),
            kBaked = Color::FromBytes(190, 130, 60), kGriller = Color::FromBytes(90, 90, 105),
            kTowel = Color::FromBytes(220, 90, 90), kVanilla = Color::FromBytes(255, 245, 215),
            kChoco = Color::FromBytes(110, 65, 40), kBerry = Color::FromBytes(225, 45, 60),
            kCandy = Color::FromBytes(120, 200, 120), kRibbon = Color::FromBytes(180, 110, 220),
            kCandle = Color::FromBytes(250, 220, 90), kTray = Color::FromBytes(200, 170, 130),
            kPlate = Color::FromBytes(235, 235, 240), kLightOff = Color::FromBytes(70, 70, 70),
            kLightOn = Color::FromBytes(255, 90, 60);

// The scene's drag settings: the defaults, with the target reach of a
// phone screen.
constexpr float kReach = 1.6f;

// Frame 1: the bowl and what goes into it.
constexpr Vector2 kBowlAt{0, -3.2f};
constexpr Vector2 kBowlSize{3.8f, 2.4f};
// Frame 2: the mold rises to here; the griller stands here once it is in.
constexpr Vector2 kMoldAt{0, -1.8f};
constexpr Vector2 kMoldSize{3.2f, 1.8f};
constexpr Vector2 kGrillerAt{0, 3.0f};
constexpr float kSlideX = 20;  // where the griller, the cake stand and the tray wait
// Frame 3: the cake stand, and the tray of decorations (TrayCache puts it at y 4.17).
constexpr Vector2 kCakeAt{0, -3.4f};
constexpr Vector2 kCakeSize{4.4f, 2.6f};
constexpr float kTrayY = TrayCache::kY;
constexpr float kStandY = -0.6f;  // the bags' stands, either side of the cake

// The places on the cake are laid out in two rows of four, so another count needs a new layout
// there as well as a longer row on the tray.
constexpr int kStrawberries = 8;
constexpr int kRibbons = 3;
constexpr int kDollops = 5;

// Makes a picture that belongs to no object yet, for components that swap sprites while the level
// runs. The caption is empty unless given.
eng::SpritePtr Pic(Vector2 size, Color c, PlaceholderShape shape = kRound, std::string_view caption = "") {
    return eng::Placeholder::MakeSprite(caption, size, shape, c);
}
eng::Collider2D* ColliderOf(eng::GameObject* go) { return go->GetComponent<eng::Collider2D>(); }

// A pour or crack clip: idle until the trigger, then `clip` seconds with its
// events, then idle again.
eng::Animator* Clip(ObjectBuilder& object, const char* trigger, float clip,
                    const std::vector<std::pair<float, std::function<void()>>>& events) {
    // Event times are seconds from the start of the clip, so they have to lie within its length.
    // The trigger leads from idle to play, and play falls back to idle by itself, which makes the
    // clip ready for the next pour.
    auto* anim = object.Add<eng::Animator>();
    anim->AddState("idle", 1.0f, true);
    eng::AnimatorState& state = anim->AddState("play", clip);
    for (const auto& [at, call] : events) state.AddEvent(at, call);
    state.Then("idle");
    anim->AddTransition("idle", "play").Trigger(trigger);
    return anim;
}
// A short tilt of the object, to show a pour.
std::function<void()> Tilt(eng::Transform* t, float degrees, float seconds) {
    // The returned function runs long after this call, when the clip reaches its event. It
    // therefore holds a reference it can test instead of the bare pointer, and the tween is linked
    // to the object it turns.
    eng::Ref<eng::Transform> ref(t);
    return [ref, degrees, seconds] {
        if (ref) eng::Tween::LocalRotateTo(*ref, {0, 0, degrees}, seconds).SetLink(*ref->gameObject());
    };
}

// Every item shares these.
template <class T>
T* Item(ObjectBuilder object, eng::Transform* target) {
    // The box comes first, so callers can fetch the collider from the same object as soon as this
    // returns. The target may be null: the bowl and the mold get theirs once it has been built,
    // and the strawberries choose from a list of places.
    object.Box();
    T* item = object.Add<T>();
    item->targetPosition = target;
    return item;
}

// Builds the three frames in one go and parks what comes later outside the view: the mold far
// below, the griller and the tray at x 20. Parents are made before their children, and a reference
// to something built further down stays empty until that object exists.
void BuildLevel160(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(250, 232, 215);
    FaceAt({4.4f, 6.6f}, 1.0f);
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1.5f, .IsReduceLive = false}, cam);
    Make("LevelCtrl", level).Add<LevelCtrl>()->cam = cam;

    // ---- the level's managers ----
    auto* steps = Make("LevelStateManager", level).Add<LevelStateManager>();
    auto config = std::make_shared<DraggableConfig>();
    // The reach is the one setting changed here; the rest of the configuration keeps its defaults.
    config->DistanceThreshold = kReach;
    Make("DraggableManager", level).Add<DraggableManager>()->sharedConfig = config;
    auto sound = Make("AudioManager", level);
    auto* audio = sound.Add<Audio::AudioManager>();
    auto* source = sound.Add<eng::AudioSource>();
    // The source has no clip of its own to start with; it is there for the audio manager to play
    // through.
    source->playOnAwake = false;
    audio->audioSource_Sound = source;
    auto clips = std::make_shared<Audio::SO_AudioSettings>();
    using eng::AudioClips;
    clips->audioClip_GiuDoVat = AudioClips::Get("pick_object");
    clips->audioClip_ThaDoVat = AudioClips::Get("put_object");
    clips->audioClip_QuetKem = AudioClips::Get("put_object_soft");
    clips->audioClip_Milk = AudioClips::Get("pour_water");
    clips->audioClip_GrillerLoading = AudioClips::Get("cook_sizzle");
    clips->audioClip_GrillerDone = AudioClips::Get("soft_chime");
    clips->audioClip_Flour = AudioClips::Get("pick_object_soft");
    clips->audioClip_EggBeater = AudioClips::Get("blender_whirr");
    clips->audioClip_BreakEgg = AudioClips::Get("knife_slice");
    clips->audioClip_DROP_MIXFLOUR = AudioClips::Get("finish_sparkle");
    audio->audioSettings = clips;

    // ---- the backdrop: the kitchen, and the party the closing scene brings down ----
    auto backdrop = Make("BackGround", level).At(0, 0);
    Make("Kitchen", backdrop).Look(Flat({10.8f, 19.2f}, Color::FromBytes(250, 232, 215), -30));
    Make("Counter", backdrop).At(0, -6.4f).Look(Flat({10.8f, 6.4f}, Color::FromBytes(215, 180, 150), -29));
    // The party hangs on the backdrop at the opposite of kBackgroundY, so the two offsets cancel
    // out and it stands at y 0 when the backdrop itself has moved to kBackgroundY.
    Make("Party", backdrop).At(0, -Components::Frame3::DoneGame::kBackgroundY)
        .Look(Flat({10.8f, 19.2f}, Color::FromBytes(255, 215, 230), -30));

    // ===== frame 1: the dough =====
    auto bowlObj = Make("Bowl", level).At(kBowlAt).Look(Flat({.size = kBowlSize, .shape = kEllipse, .color = kBowl,
                                                               .order = 2}));
    // The bowl's target lies on the mold, which is built in frame 2, so it is left null here and
    // set there.
    auto* bowl = Item<BowlBack>(bowlObj, nullptr);
    bowl->collider = ColliderOf(bowlObj);
    bowl->collider->SetEnabled(false);  // taken only once the dough is beaten
    auto* bowlMover = bowlObj.Add<MoveOutManager>();
    bowl->shadow = Make("BowlShadow", bowlObj).At(0, -1.25f)
                       .Look(Flat({3.4f, 0.5f}, Color(0, 0, 0, 0.2f), 0, kEllipse)).go();
    auto towelObj = Make("Towel", bowlObj).At(0, -1.3f).Look(Flat({4.8f, 0.7f}, kTowel, 1));
    auto* towelMover = towelObj.Add<MoveOutManager>();
    // The shared drop target for the flour, the eggs, the milk and the beater. It sits 0.6 above
    // the bowl's middle, at world y -2.6 while the bowl is at its starting place.
    auto bowlTarget = Make("BowlTarget", bowlObj).At(0, 0.6f);
    auto flourDrop = Make("FlourDrop", bowlObj).At(0, 0.25f);
    // Added without a picture: the bowl shows no flour until a pour puts one of the three heap
    // sprites here.
    flourDrop.Add<eng::SpriteRenderer>()->SetSortingOrder(3);
    auto eggBreak = Make("EggBreak", bowlObj).At(0.6f, 0.3f);
    eggBreak.Add<eng::SpriteRenderer>()->SetSortingOrder(4);
    auto milkDrop = Make("MilkDrop", bowlObj).At(-0.6f, 0.3f).Look(Flat({1.2f, 0.5f}, kMilkBlue, 4, kEllipse)).Hidden();
    auto dough = Make("Dough", bowlObj).At(0, 0.3f).Look(Flat({3.0f, 0.9f}, kDough, 5, kEllipse));
    // Made invisible through its alpha and not by hiding the object, so the object stays active
    // and a colour change is enough to bring the dough up.
    dough.sprite()->SetColor(Color(1, 1, 1, 0));
    auto* mask = dough.Add<eng::SpriteMask>();
    // The mask takes the dough's own sprite, so its outline matches the dough exactly; a different
    // dough shape carries over by itself.
    mask->SetSprite(dough.sprite()->sprite());
    auto fore = Make("BowlFore", bowlObj).At(0, -0.65f)
                    .Look({.size = {3.8f, 1.1f}, .shape = kEllipse, .color = kBowl, .label = "Bowl", .order = 6});
    // The front of the bowl is drawn at order 6, over the flour at 3, the egg and milk at 4 and
    // the dough at 5, so they appear to lie inside.
    bowl->spriteFlour = dough.sprite();
    bowl->bowl_fore = fore.sprite();

    // The flour bag and its pour.
    auto flourGroup = Make("FlourGroup", level);
    // The mover sits on the group and not on the bag, because the bag's own position is changed by
    // dragging and pouring. The mixing step receives this mover to clear the flour away.
    auto* flourMover = flourGroup.Add<MoveOutManager>();
    auto flourObj = Make("Flour", flourGroup).At(-3.4f, 1.8f)
                        .Look({.size = {1.5f, 1.9f}, .color = kFlourWhite, .label = "Flour", .order = 3});
    auto* flour = Item<Flour>(flourObj, bowlTarget);
    flour->positionToAnimation = Make("FlourPour", level).At(-1.4f, -0.9f).transform();
    for (int i = 0; i < 3; ++i) {
        // The heap grows with each pour: 1.2 by 0.35, then 1.8 by 0.5, then 2.4 by 0.65. The list
        // order is therefore the pouring order.
        const float w = 1.2f + 0.6f * static_cast<float>(i);
        flour->listFlourSpriteRenderer.push_back(Pic({w, 0.35f + 0.15f * static_cast<float>(i)}, kFlourWhite, kEllipse));
    }
    // This renderer was added directly and not through Look, so the component is looked up on the
    // object in case the builder has no sprite to give.
    flour->targetSpriteFlourDrop = flourDrop.sprite() ? flourDrop.sprite() : flourDrop.go()->GetComponent<eng::SpriteRenderer>();
    flour->flourCollider = ColliderOf(flourObj);
    flour->currentSpriteRenderer = flourObj.sprite();
    flour->spriteNoFlour = flourObj.sprite()->sprite();
    // The same size as the bag's present picture, so swapping the two does not make the bag jump
    // or change its outline.
    flour->spriteFlour = Pic({1.5f, 1.9f}, Color::FromBytes(255, 250, 240), kRound, "Flour");
    auto* eventFlour = flourObj.Add<EventFlour>();
    eventFlour->flour = flour;
    {
        eng::Ref<EventFlour> ev(eventFlour);
        // The bag tips to -110 degrees by 0.3 s, stays there until 0.55, is upright again at 0.75
        // and changes its picture at 0.8, just before the clip ends at 0.9. Lengthening a tilt
        // means moving the events after it.
        flour->animator = Clip(flourObj, "Action", 0.9f,
                               {{0.0f, Tilt(flourObj, -110, 0.3f)},
                                {0.55f, Tilt(flourObj, 0, 0.2f)},
                                {0.8f, [ev] { if (ev) ev->ChangeSpriteFlour(); }}});
    }

    // The eggs, the bowl's broken egg and its crack.
    auto eggGroup = Make("EggGroup", level);
    auto* eggMover = eggGroup.Add<MoveOutManager>();
    auto* eggManager = Make("EggManager", level).Add<EggManager>();
    // The landing place is 1.0 straight above the broken egg's picture and is a child of the bowl,
    // so it keeps that distance wherever the bowl goes. The spawner below uses the same transform.
    eggManager->positionToAnimation = Make("EggLanding", bowlObj).At(0.6f, 1.3f).transform();
    auto* spawn = eggBreak.Add<EggSpawn>();
    spawn->spriteRenderer = eggBreak.go()->GetComponent<eng::SpriteRenderer>();
    spawn->spawnEggPosition = eggManager->positionToAnimation;
    spawn->spawnParent = bowlObj.transform();
    // One picture for each egg, 0.35 wider every time: 0.7, 1.05, 1.4. Tying the loop to kEggs
    // keeps the pictures and the eggs equal in number.
    for (int i = 0; i < Egg::kEggs; ++i)
        spawn->eggSprites.push_back(Pic({0.7f + 0.35f * static_cast<float>(i), 0.55f}, kYolk, kEllipse));
    {
        eng::Ref<EggSpawn> s(spawn);
        // The crack starts with the clip and the egg follows at 0.35 s, inside the clip's 0.6.
        // Both calls test their reference, since the spawner could be gone by then.
        spawn->animator = Clip(eggBreak, "Spawn", 0.6f,
                               {{0.0f, [s] { if (s) s->StartSpawn(); }}, {0.35f, [s] { if (s) s->SpawnEgg(); }}});
    }
    // The eggs share one manager and one spawner, which is how the picture in the bowl can follow
    // the number of eggs broken so far and not a single egg.
    for (int i = 0; i < Egg::kEggs; ++i) {
        const std::string n = std::to_string(i + 1);
        auto eggObj = Make("Egg" + n, eggGroup).At(1.4f + 1.35f * static_cast<float>(i), 2.4f)
                          .Look({.size = {0.9f, 1.15f}, .shape = kEllipse, .color = kEggShell, .label = "Egg", .order = 3});
        auto* egg = Item<Egg>(eggObj, bowlTarget);
        egg->eggManager = eggManager;
        egg->currentSpriteEgg = eggObj.sprite();
        egg->eggSpawn = spawn;
        egg->eggCollider = ColliderOf(eggObj);
        // The left half goes into the list before the right one, so index 0 is the left shell.
        // Both are children of the egg, hidden while it is whole.
        for (float side : {-0.3f, 0.3f})
            egg->listEggSpriteRenderer.push_back(
                Make("Egg" + n + (side < 0 ? "ShellLeft" : "ShellRight"), eggObj).At(side, -0.1f)
                    .Look(Flat({0.5f, 0.6f}, kEggShell, 4, kEllipse)).Hidden().sprite());
    }

    // The milk and its pour.
    auto milkObj = Make("Milk", level).At(3.8f, -0.4f)
                       .Look({.size = {1.3f, 2.1f}, .color = kMilkBlue, .label = "Milk", .order = 3});
    auto* milk = Item<Milk>(milkObj, bowlTarget);
    milk->positionToAnimation = Make("MilkPour", level).At(1.6f, -0.9f).transform();
    milk->targetMilkFlourDrop = milkDrop.sprite();
    // Opposite in sign to the flour's -110 degrees, because the milk pours from the right of the
    // bowl and the flour from the left.
    milk->targetRotation = {0, 0, 75};
    milk->milkCollider = ColliderOf(milkObj);
    auto* waterDrop = milkObj.Add<EventWaterDrop>();
    waterDrop->milk = milk;
    {
        eng::Ref<EventWaterDrop> ev(waterDrop);
        // This clip has no tilt event, unlike the flour's: the turn is handed to the milk itself
        // as targetRotation, and the clip adds just the drop at 0.6 s.
        milk->animator = Clip(milkObj, "Action", 1.0f, {{0.6f, [ev] { if (ev) ev->Action(); }}});
    }

    // The beater, its beating place and its path round the bowl.
    auto beaterObj = Make("EggBeater", level).At(-3.8f, -1.2f)
                         .Look({.size = {1.0f, 2.2f}, .color = kSteel, .label = "Beater", .order = 3});
    auto* beater = Item<EggBeater>(beaterObj, bowlTarget);
    // This place and the path points below belong to the level and not to the bowl, so they are in
    // level coordinates and would have to be moved along with kBowlAt.
    beater->positionToAnimation = Make("BeaterPlace", level).At(0, -2.2f).transform();
    beater->eggBeaterSprite = Pic({1.0f, 2.2f}, Color::FromBytes(190, 200, 215), kRound, "Beater");
    beater->currentSpriteEggBeater = beaterObj.sprite();
    beater->eggBeaterCollider = ColliderOf(beaterObj);
    // The points run left, bottom, right, top, which makes a flat loop round x 0. They are added
    // to the beater in this order, so reordering them changes the stroke.
    const Vector2 path[] = {{-0.7f, -2.0f}, {0, -2.35f}, {0.7f, -2.0f}, {0, -1.8f}};
    for (size_t i = 0; i < std::size(path); ++i)
        beater->paths.emplace_back(Make("BeatPath" + std::to_string(i + 1), level).At(path[i]).transform());
    beaterObj.Add<EventEggBeater>()->eggBeater = beater;

    // ===== frame 2: the baking =====
    auto moldObj = Make("BakingMold", level).At(kMoldAt.x, kMoldAt.y - 14.25f)
                       .Look({.size = kMoldSize, .shape = kRound, .color = kMold, .label = "", .order = 2});
    // Like the bowl, the mold is made before its target exists; the slot in the griller is
    // assigned further down.
    auto* mold = Item<BakingMold>(moldObj, nullptr);
    mold->collider = ColliderOf(moldObj);
    mold->collider->SetEnabled(false);  // taken once the bowl has poured
    // The mold starts at y -16.05, which is 14.25 below kMoldAt, and the mixing step holds this
    // mover to bring it up for the baking.
    auto* moldMover = moldObj.Add<MoveOutManager>();
    auto moldDough = Make("MoldDough", moldObj).At(0, 0.25f).Look(Flat({2.6f, 0.8f}, kDough, 3, kEllipse));
    moldDough.sprite()->SetColor(Color(1, 1, 1, 0));
    auto moldFront = Make("MoldFront", moldObj).At(0, -0.55f).Look(Flat({3.2f, 0.7f}, kMold, 4));
    mold->currentSpriteRenderer = moldObj.sprite();
    // Keeps the size of the raw mold, so baking changes the colour and not the outline.
    mold->cookSprite = Pic(kMoldSize, kBaked);
    mold->mixFlourSpriteRenderer = moldDough.sprite();
    mold->frontSpriteRenderer = moldFront.sprite();
    auto moldTarget = Make("MoldTarget", moldObj).At(0, 1.5f);
    // The mark is kept by reference because the bowl's clip has to switch it off in the middle of
    // the pour.
    eng::Ref<eng::GameObject> bowlMark(ShowsWhatItTakes(moldTarget, *bowlObj.go())->gameObject());
    // Fills in the target left null when the bowl was made. It is 1.5 above the mold's middle, so
    // the bowl is let go over the mold and not on it.
    bowl->targetPosition = moldTarget.transform();
    bowl->positionToAnimation = Make("BowlPour", moldObj).At(0.5f, 2.2f).transform();
    bowl->bakingMold = mold;
    auto* eventBowl = bowlObj.Add<EventBowlBack>();
    eventBowl->srBakingMold = moldObj.sprite();
    eventBowl->srBakingMoldEx = moldDough.sprite();
    eventBowl->moveOutManager = bowlMover;
    eventBowl->Towel = towelMover;
    {
        eng::Ref<EventBowlBack> ev(eventBowl);
        eng::Ref<BowlBack> b(bowl);
        // The tilt is over at 0.3 s. At 0.4 the mark goes and the dough appears in the mold, and
        // at 0.6 the bowl takes its own next step, so the dough never shows before the bowl has
        // tipped.
        bowl->animator = Clip(bowlObj, "Action", 1.0f,
                              {{0.0f, Tilt(bowlObj, 35, 0.3f)},
                               {0.4f, [ev, bowlMark] {
                                    if (bowlMark) bowlMark->SetActive(false);  // the dough is in: no more mark
                                    if (ev) ev->SpawnFlour();
                                }},
                               {0.6f, [b] { if (b) b->Action(); }}});
    }

    // The griller, waiting to the right.
    auto griller = Make("Griller", level).At(kGrillerAt.x + kSlideX, kGrillerAt.y);
    // The slot, the window, the button, the lights and the stand's target are children of the
    // griller, so this one mover brings them in and takes them away together.
    auto* grillerMover = griller.Add<MoveOutManager>();
    eventBowl->microwaveOven = grillerMover;
    auto* grillerState = griller.Add<GrillerBackState>();
    auto open = Make("GrillerOpen", griller).Look(Flat({5.0f, 3.6f}, kGriller, -2));
    Make("GrillerCavity", open).At(-0.6f, -0.1f).Look(Flat({3.6f, 2.6f}, Color::FromBytes(40, 40, 45), -1));
    auto shut = Make("GrillerClosed", griller).Hidden();
    Make("GrillerBody", shut).Look(Flat({5.0f, 3.6f}, kGriller, -2));
    Make("GrillerDoor", shut).At(-0.6f, -0.1f).Look(Flat({3.6f, 2.6f}, Color(0.55f, 0.75f, 0.85f, 0.55f), 12));
    // The open and the shut griller are two separate groups under one parent, and the state
    // component switches between them. The level begins with the open one showing.
    grillerState->openGriller = open.go();
    grillerState->closeGriller = shut.go();
    auto slot = Make("GrillerSlot", griller).At(-0.6f, -0.2f);
    ShowsWhatItTakes(slot, *moldObj.go());
    // The slot is where the mold has to be dropped; the place it then settles at is a separate
    // point, 0.1 lower.
    mold->targetPosition = slot.transform();
    mold->positionToAnimation = Make("GrillerInside", griller).At(-0.6f, -0.3f).transform();

    // The window has no picture to take its size from, so the box is given one: 3.6 by 2.6, the
    // same as the cavity and the door.
    auto windowObj = Make("GrillerWindow", griller).At(-0.6f, -0.1f).Box(Vector2{3.6f, 2.6f});
    auto* window = windowObj.Add<WindowGriller>();
    window->collider = ColliderOf(windowObj);
    window->collider->SetEnabled(false);  // taken once the mold is in
    window->grillerBackState = grillerState;
    mold->colliderWinDowGriller = window->collider;

    auto startObj = Make("StartButton", griller).At(1.85f, 0.95f)
                        .Look({.size = {1.2f, 1.0f}, .color = Color::FromBytes(90, 190, 90), .label = "Start",
                               .order = 13})
                        .Box();
    auto* start = startObj.Add<StartCooking>();
    start->collider = ColliderOf(startObj);
    // Off from the beginning, so that cooking cannot be started ahead of its turn. The window gets
    // this component next, as the step that comes before it.
    start->collider->SetEnabled(false);
    window->startCooking = start;

    auto* transition = griller.Add<TransitionBakingMold>();
    // The transition's target and resting place are still missing here; they depend on the cake
    // stand and are set in frame 3.
    transition->bakingMold = mold;
    window->transitionBakingMold = transition;

    auto controls = Make("GrillerControls", griller);
    auto* back = controls.Add<GrillerBack>();
    back->grillerBackState = grillerState;
    back->bakingMold = mold;
    back->btnGriller = Make("GrillerDial", controls).At(1.85f, -0.35f)
                           .Look(Flat({0.8f, 0.8f}, kSteel, 13, kCircle)).transform();
    // A child of the dial, so it turns along with it; on the plain round dial this mark is what
    // makes the turning visible.
    Make("GrillerDialMark", back->btnGriller.get()).At(0, 0.25f).Look(Flat({0.12f, 0.35f}, kLightOff, 14, kRect));
    // Both lamp pictures are 0.24 across, like the four lights they are swapped into.
    back->spriteOn = Pic({0.24f, 0.24f}, kLightOn, kCircle);
    back->spriteOff = Pic({0.24f, 0.24f}, kLightOff, kCircle);
    for (int i = 0; i < 4; ++i)
        back->listSpriteRenderers.emplace_back(
            Make("GrillerLight" + std::to_string(i + 1), controls).At(1.4f + 0.3f * static_cast<float>(i), -1.2f)
                .Look(Flat({0.24f, 0.24f}, kLightOff, 13, kCircle)).sprite());
    start->grillerBack = back;

    // The smoke rises from the open griller (its column is turned over: each
    // puff moves down its own axis).
    auto smoke = Make("Smoke", griller).At(-0.6f, 1.2f).Rotate(180);
    // The half turn also swaps left and right: the first puff, at local x -1.2, shows on the right
    // at +1.2 from the column. The row is symmetrical, so its overall width stays where it was.
    auto* smokeCake = smoke.Add<SmokeCake>();
    for (int i = 0; i < 4; ++i)
        smokeCake->spriteRenderers.emplace_back(
            Make("Smoke" + std::to_string(i + 1), smoke).At(-1.2f + 0.8f * static_cast<float>(i), 0)
                .Look(Flat({0.8f, 0.8f}, Color(1, 1, 1, 0), 15, kCircle)).sprite());
    back->smokeCake = smokeCake;
    // The controls and the mold refer to the same smoke, so they act on one set of four puffs.
    mold->smokeCake = smokeCake;

    // ===== frame 3: the cake stand, its creams and toppings =====
    auto cake = Make("Cake", level).At(kCakeAt.x, kCakeAt.y)
                    .Look(Flat({.size = kCakeSize, .shape = kRound, .color = kPlate, .order = 1}));
    auto* sole = cake.Add<SoleInitNextFrame>();
    auto* soleMover = cake.Add<MoveOutManager>();
    back->sole = soleMover;
    sole->currentSpriteRenderer = cake.sprite();
    sole->startSprite = Pic(kCakeSize, kPlate, kRound, "");
    // The stand and the baked cake are one object that changes its picture, which is why both
    // sprites have the full kCakeSize and the toppings keep their places on it.
    sole->CakeSoleSprite = Pic(kCakeSize, kBaked, kRound, "");
    sole->bakingMold = mold;
    sole->Griller = grillerMover;
    mold->soleInitNextFrame = sole;
    // The baked mold is let go over the stand; its mark leaves with the griller.
    auto soleTarget = Make("StandTarget", griller).At(kCakeAt.x - kGrillerAt.x, kCakeAt.y + 0.9f - kGrillerAt.y);
    ShowsWhatItTakes(soleTarget, *moldObj.go());
    // A child of the griller, so its place is measured from kGrillerAt: -3.4 + 0.9 - 3.0 gives
    // local y -5.5, or world -2.5 once the griller stands at y 3. Moving the griller's stop
    // without kGrillerAt would shift it.
    transition->targetPosition = soleTarget.transform();
    transition->positionToAnimation = Make("StandRest", griller).At(kCakeAt.x - kGrillerAt.x, kCakeAt.y + 1.0f - kGrillerAt.y).transform();

    // The cream surfaces, wiped away until the bags paint them back; made
    // before the bags, so they are set up before a bag switches them off.
    const auto cream = [&](const char* name, Vector3 at, Vector2 size, Color c, int order) {
        Scratch s = ScratchSurface(cake, cam, {.name = name, .at = at, .size = size, .color = c, .order = order,
                                               .brushWorld = 1.0f, .startsWiped = true});
        // Goes with startsWiped: the surface begins empty and rubbing brings the cream back. In
        // Erase mode there would be nothing left to rub away.
        s.sheet->gameObject()->GetComponent<RubsheetAsset::RubsheetManager>()->Mode =
            RubsheetAsset::Rubsheet::ScratchMode::Restore;
        s.sheet->gameObject()->AddComponent<CreamCard>();
        // The whole result is returned because the bags need two parts of it, the sheet for its
        // input and the meter for the progress.
        return s;
    };
    const Scratch vani = cream("VaniCream", {0, 0.3f, 0}, {3.6f, 1.4f}, kVanilla, 5);
    // Drawn one order above the vanilla, as the two overlap: the vanilla reaches from y -0.4 to
    // 1.0 and the chocolate from 0.5 to 1.1.
    const Scratch choco = cream("ChocoCream", {0, 0.8f, 0}, {3.6f, 0.6f}, kChoco, 6);
    const auto managerOf = [](const Scratch& s) { return s.sheet->gameObject()->GetComponent<RubsheetAsset::RubsheetManager>(); };

    std::vector<eng::Ref<eng::SpriteRenderer>> dollops;
    for (int i = 0; i < kDollops; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vector2 at{-1.6f + 0.8f * static_cast<float>(i), 1.35f};
        // A faint mark and the dollop itself lie at the same spot, at orders 7 and 8. The mark
        // shows where cream belongs, and the dollop covers it once its alpha is raised.
        Make("DollopMark" + n, cake).At(at).Look(Flat({0.6f, 0.45f}, Faint(kVanilla, 0.5f), 7, kEllipse));
        auto d = Make("Dollop" + n, cake).At(at).Look(Flat({0.6f, 0.45f}, kVanilla, 8, kEllipse));
        d.sprite()->SetColor(Color(1, 1, 1, 0));
        dollops.emplace_back(d.sprite());
    }

    std::vector<eng::Ref<PosFinalStrawberry>> places;
    for (int i = 0; i < kStrawberries; ++i) {
        const std::string n = std::to_string(i + 1);
        // The column comes from i % 4 and the row from i < 4. Number 5 falls in the second column
        // of the upper row, at (-0.5, 0.85).
        const Vector2 at{-1.5f + static_cast<float>(i % 4), i < 4 ? 0.0f : 0.85f};
        auto place = Make("StrawberryPlace" + n, cake).At(at).Look(Flat({0.5f, 0.5f}, Faint(kBerry, 0.3f), 7, kCircle));
        auto* p = place.Add<PosFinalStrawberry>();
        // Order 9 puts a placed strawberry over the creams and the dollops, which end at 8, and
        // under the candy and ribbons at 10.
        p->sortingOrder = 9;
        places.emplace_back(p);
    }
    auto candySpot = Make("CandySpot", cake).At(0, 1.85f);
    // The picture is an object apart from the spot, so the drop target stays active while the
    // candy on the cake is hidden.
    auto candyOnCake = Make("CandyOnCake", cake).At(0, 1.85f).Look(Flat({1.4f, 0.5f}, kCandy, 10)).Hidden();
    auto candleSpot = Make("CandleSpot", cake).At(0, 2.45f);
    auto candleOnCake = Make("CandleOnCake", cake).At(0, 2.45f).Look(Flat({0.35f, 1.0f}, kCandle, 11, kRect)).Hidden();

    // The tray of decorations, waiting to the right.
    auto trayObj = Make("Tray", level).At(kSlideX, kTrayY).Look(Flat({10.6f, 3.6f}, kTray, -5));
    auto* tray = trayObj.Add<TrayCache>();
    tray->x = static_cast<int>(kSlideX);
    auto* trayMover = trayObj.Add<MoveOutManager>();
    sole->Tray = trayMover;
    // The stand gets the tray twice, as a mover and as the cache of its items, since the two
    // components on that object do different work.
    sole->trayCache = tray;

    // The two piping bags share one bridge, moved to the chocolate surface
    // once the vanilla is done.
    auto* bridge = Make("CreamBridge", level).Add<CratchManager>();
    // Starts on the vanilla surface. The switcher below holds both managers and this bridge, which
    // is what it needs to change over.
    bridge->rubsheetManager = managerOf(vani);
    auto* switcher = Make("CreamSwitch", level).Add<TransitionScrath>();
    switcher->rubsheetManagerVani = managerOf(vani);
    switcher->rubsheetManagerUp = managerOf(choco);
    switcher->scratchManager = bridge;
    const auto bag = [&](const char* name, const char* caption, float x, Color c, PipingType type, const Scratch& surface,
                         float standX) {
        auto obj = Make(name, trayObj).At(x, 0.9f).Look({.size = {0.9f, 1.5f}, .color = c, .label = caption, .order = 3});
        auto stand = Make(std::string(name) + "Stand", trayObj).At(standX, kStandY - kTrayY);
        auto* b = Item<PipingMove>(obj, stand);
        ShowsWhatItTakes(stand, *obj.go());
        // The stand serves as both the drop target and the place the bag settles. It belongs to
        // the tray, so its height is written as kStandY less kTrayY: -0.6 - 4.17 = -4.77.
        b->positionToAnimation = stand.transform();
        b->animationCollider = ColliderOf(obj);
        b->scratchManager = bridge;
        b->eraseProgress = surface.meter;
        b->pipingType = type;
        auto tip = Make(std::string(name) + "Tip", obj).At(0, -0.95f).Look(Flat({0.3f, 0.3f}, c, 4, kCircle));
        b->revealCheckTransform = tip.transform();
        // The sheet follows the bag's tip and not the finger, so cream appears under the nozzle,
        // 0.95 below the bag's middle. The same tip is used for the reveal check.
        surface.sheet->trfInput = tip.transform();
        tray->items.emplace_back(b);
        return b;
    };
    auto* vaniBag = bag("VaniBag", "Vanilla", -4.3f, kVanilla, PipingType::Vani, vani, -4.2f);
    bag("ChocoBag", "Choco", -3.1f, kChoco, PipingType::Socola, choco, 4.2f);
    // The dollops belong to the vanilla bag alone; the chocolate bag is left without anything to
    // reveal.
    vaniBag->spriteRenderersToReveal = dollops;

    auto candyObj = Make("CandyBox", trayObj).At(-1.7f, 0.9f).Look(Flat({1.3f, 1.0f}, Color::FromBytes(240, 240, 250), 3));
    auto* candy = Item<BoxCandy>(candyObj, candySpot);
    ShowsWhatItTakes(candySpot, *candyOnCake.go());
    // The sweets fill the box: its name rides below it.
    NameTag(candyObj, "Candy", {0, -0.75f}, 3);
    auto candyIn = Make("Candy", candyObj).At(0, 0.1f).Look(Flat({1.0f, 0.4f}, kCandy, 4));
    candy->CandySpriteRenderer = candyIn.sprite();
    candy->currentSpriteRenderer = candyObj.sprite();
    candy->targetSpriteRenderer = candyOnCake.go();
    // Where the empty box goes, again written relative to the tray: -2.3 - 4.17 = -6.47 local,
    // which puts it at world y -2.3 beside the cake.
    candy->movePosition = Make("CandyBoxRest", trayObj).At(4.3f, -2.3f - kTrayY).transform();
    candy->collider = ColliderOf(candyObj);
    tray->items.emplace_back(candy);

    auto candleObj = Make("Candle", trayObj).At(-0.3f, 0.9f)
                         .Look({.size = {0.5f, 1.3f}, .shape = kRect, .color = kCandle, .label = "Candle", .order = 3});
    auto* candle = Item<Candle>(candleObj, candleSpot);
    ShowsWhatItTakes(candleSpot, *candleOnCake.go());
    candle->targetObject = candleOnCake.go();
    candle->currentSpriteRenderer = candleObj.sprite();
    candle->collider = ColliderOf(candleObj);
    // The tray's list follows the order of building, so the candle stands ahead of the ribbons
    // although it is the last decoration to be used.
    tray->items.emplace_back(candle);

    // Collects the ribbon and strawberry renderers as they are made, so the closing scene can take
    // them in one go.
    std::vector<eng::Ref<eng::SpriteRenderer>> onCake;
    for (int i = 0; i < kRibbons; ++i) {
        const std::string n = std::to_string(i + 1);
        auto spot = Make("RibbonSpot" + n, cake).At(-1.3f + 1.3f * static_cast<float>(i), -0.65f);
        auto shown = Make("RibbonOnCake" + n, spot).Look(Flat({1.0f, 0.5f}, kRibbon, 10)).Hidden();
        auto obj = Make("Ribbon" + n, trayObj).At(1.1f + 1.3f * static_cast<float>(i), 0.9f)
                       .Look({.size = {1.0f, 1.0f}, .shape = kRound, .color = kRibbon, .label = "Bow", .order = 3});
        auto* ribbon = Item<Ribbon>(obj, spot);
        ShowsWhatItTakes(spot, *shown.go());
        // The bow on the tray and the bow on the cake are different objects; this is the hidden
        // one that belongs to the same spot.
        ribbon->targetObject = shown.go();
        ribbon->currentSpriteRenderer = obj.sprite();
        ribbon->collider = ColliderOf(obj);
        tray->items.emplace_back(ribbon);
        onCake.emplace_back(shown.sprite());
    }
    // The strawberries lie in a row too close for a word each: one plate
    // under the row names them all.
    constexpr float kBerriesY = -0.7f, kBerriesPlateY = -1.45f;
    auto berries = Make("Strawberries", trayObj).At(0, kBerriesPlateY)
                       .Look({.size = {3.6f, 0.5f}, .color = Color(1, 1, 1, 0.75f), .label = "Strawberries", .order = 1});
    for (int i = 0; i < kStrawberries; ++i) {
        const std::string n = std::to_string(i + 1);
        // The row is a child of its plate, so the height is the difference of the two: -0.7 + 1.45
        // = 0.75 above the plate. In x it runs from -4.2 to 4.2 in steps of 1.2.
        auto obj = Make("Strawberry" + n, berries).At(-4.2f + 1.2f * static_cast<float>(i), kBerriesY - kBerriesPlateY)
                       .Look(Flat({0.9f, 0.9f}, kBerry, 3, kCircle));
        auto* berry = Item<Strawberry>(obj, nullptr);
        berry->shadow = Make("Strawberry" + n + "Shadow", obj).At(0.05f, -0.45f)
                            .Look(Flat({0.8f, 0.25f}, Color(0, 0, 0, 0.2f), 2, kEllipse)).go();
        // Every strawberry gets the full list of eight places and no target of its own, so any of
        // them can go to any place.
        berry->possibleTargets = places;
        berry->collider = ColliderOf(obj);
        tray->items.emplace_back(berry);
        // The strawberry's own renderer is listed, where a ribbon lists its picture on the cake:
        // strawberries have no second picture there.
        onCake.emplace_back(obj.sprite());
    }

    // ===== the closing scene =====
    auto* done = Make("DoneGame", level).Add<Components::Frame3::DoneGame>();
    // The candle is the last decoration, so it is the one that holds the closing scene.
    candle->playDoneGame = done;
    done->Tray = trayMover;
    done->Cake = cake.transform();
    done->BackGround = backdrop.transform();
    auto finished = Make("FinishedCake", cake).At(0, 0.6f)
                        .Look({.size = {4.6f, 3.8f}, .color = Color::FromBytes(255, 190, 210), .label = "Happy cake!",
                               .order = 20});
    // Invisible but active, and at order 20 in front of the toppings, which go no higher than 11,
    // so raising its alpha is enough to cover them.
    finished.sprite()->SetColor(Color(1, 1, 1, 0));
    done->SRCakeDoneGame = finished.sprite();
    auto decor = Make("Decor", level).At(0, 5.6f)
                     .Look({.size = {6.0f, 1.2f}, .color = Color::FromBytes(250, 150, 60), .label = "Well done!",
                            .order = 20});
    decor.sprite()->SetColor(Color(1, 1, 1, 0));
    done->DecorSR = decor.sprite();
    // With the eleven ribbons and strawberries and the five dollops added below, the list comes to
    // nineteen renderers. The two cream sheets are not among them.
    done->listSR = {cake.sprite(), candyOnCake.sprite(), candleOnCake.sprite()};
    for (auto& sr : onCake) done->listSR.push_back(sr);
    for (auto& sr : dollops) done->listSR.push_back(sr);
    int side = -1;
    // Looping over the addresses of the two fields lets one body fill both. The first pass works
    // on the left at x -3.6, the second on the right at 3.6.
    for (auto* slotRef : {&done->character1, &done->character2}) {
        const std::string n = side < 0 ? "1" : "2";
        const float x = 3.6f * static_cast<float>(side);
        auto c = Make("Character" + n, level).At(x, Components::Frame3::Character::kStartY)
                     .Look(Flat({1.4f, 2.8f}, side < 0 ? Color::FromBytes(90, 140, 230) : Color::FromBytes(240, 120, 160), 21))
                     .Hidden();
        *slotRef = c.Add<Components::Frame3::Character>();
        done->listBalloons.emplace_back(Make("Balloon" + n, level).At(x, 3.6f)
                                            .Look(Flat({1.0f, 1.3f}, side < 0 ? kCandy : kCandle, 21, kEllipse))
                                            .Hidden().go());
        // Set and not negated, which is enough for two passes; a third character would land on top
        // of the second.
        side = 1;
    }

    // Frame 1 leaves and frame 2 comes up while the beating ends.
    auto* mix = Make("MixFlour", level).Add<MixFlourNextStep>();
    mix->flourBeforeMixRenderer = flourDrop.go()->GetComponent<eng::SpriteRenderer>();
    mix->flourMixedSprite = dough.sprite();
    mix->currentSpriteRenderer = bowlObj.sprite();
    // A plain bowl of the same size and shape as the one in use, so putting it back does not alter
    // the outline.
    mix->defaultSrite = Pic(kBowlSize, kBowl, kEllipse, "");
    mix->eggBeater = beater;
    mix->eggParent = eggMover;
    mix->flourParent = flourMover;
    mix->BowlBack = bowlMover;
    mix->BakingMold = moldMover;
    mix->towel = towelObj.transform();
    mix->spriteMaskFlourDropMix = mask;
    mix->milkDropObject = milkDrop.go();
    mix->bakingMold = mold;
    mix->bowlBack = bowl;
    // The spawner's renderer is taken instead of a fresh lookup, so both refer to the same broken
    // egg picture.
    mix->eggBreakSpriteRenderer = spawn->spriteRenderer;
    // The link back: the beater holds the mixing step, and the mixing step holds the beater, so
    // neither can be fully set up before both exist.
    beater->mixFlourNextStep = mix;

    // The scene's one wiring of the step machine: the chocolate step points
    // the bags' bridge at the chocolate surface.
    {
        // The handler lives on after this function returns, so it keeps references and tests the
        // switcher when a step arrives. Steps other than SocolateCream pass through without
        // effect.
        eng::Ref<TransitionScrath> sw(switcher);
        eng::Ref<RubsheetAsset::EraseProgress> meter(choco.meter);
        steps->OnStateChanged.Subscribe([sw, meter](LevelState s) {
            if (sw && s == LevelState::SocolateCream) sw->Transition(meter.get());
        });
    }
}

}  // namespace

// Hands over the builder under the scene's name; no object of the level is made by this call's own
// code.
void RegisterScenes_Level160() { SceneRegistry::Register("Level160", SceneKind::Numbered, BuildLevel160); }
