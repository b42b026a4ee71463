// "Level159": the toy car, assembled on four screens under its guide book.
// First the bag is tapped empty and the nipper cuts the small parts off
// their frame; then the chassis goes together (battery and circuits, the
// floor over them, the seat, three axles), then the wheels (yellow hubs
// once two axles are in, black tyres over them, the mudguards once all
// three are), then the body (the wing once the front mudguard is on, the
// small wheels, the engine and its cover, the gear and its boot, the two
// stickers and the glass cover). The stickers and the cover are the
// level's tasks. What a screen puts on the car stays on it as the next
// screen slides in. The book in the corner opens over the screen and
// closes with its button; it freezes once the car is finished.
#include <string>
#include <vector>

#include "Level159_Bag_H.h"
#include "Level159_GuideBook_H.h"
#include "Level159_Parts_H.h"
#include "Level159_Phase_H.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr auto kCircle = PlaceholderShape::Circle, kEllipse = PlaceholderShape::Ellipse,
               kRect = PlaceholderShape::Rectangle, kRound = PlaceholderShape::RoundedRectangle;
// A place and the part for it share a colour here, so the faint mark on the car tells which part
// it takes.
const Color kBattery = Color::FromBytes(70, 150, 220), kCircuit = Color::FromBytes(60, 170, 90),
            kFloor = Color::FromBytes(200, 60, 60), kSeat = Color::FromBytes(90, 70, 60),
            kStick = Color::FromBytes(150, 150, 160), kYellow = Color::FromBytes(250, 200, 40),
            kBlack = Color::FromBytes(40, 40, 45), kGuard = Color::FromBytes(230, 110, 50),
            kWing = Color::FromBytes(120, 60, 160), kEngine = Color::FromBytes(110, 115, 125),
            kEngineCover = Color::FromBytes(220, 80, 80), kGear = Color::FromBytes(230, 230, 235),
            kDecal = Color::FromBytes(255, 230, 90), kGlass = Color(0.75f, 0.9f, 1.0f, 0.55f),
            kSmall = Color::FromBytes(70, 70, 80);
constexpr float kTransition = 1.0f;  // seconds from a finished screen to its slide
// A part counts for a place up to 0.6 off on each axis. The two circuit places, 1.4 apart, thus
// keep a gap of 0.2 between their boxes.
constexpr float kReach = 0.6f;       // half the box around a place
// Over the car's pictures, the waiting parts at 20 and the nipper at 30, but under the guide book
// at 45 and its page at 60.
constexpr int kHeld = 40;            // sorting order of a held part
constexpr float kTrayY[] = {-2.5f, -4.7f};

// What the screen builders share. The manager must be set before the first Add, which hangs the
// new screen on it.
struct Row {
    Level159_PhaseManager_H* manager;
    EmojiControl* face;
    Level159_Phase_H* Add(const std::string& name) {
        auto* phase = Make(name, manager).Add<Level159_Phase_H>();
        phase->phaseLevelManager_H = manager;
        phase->timeTransitionPhases = kTransition;
        phase->emoji = face;
        // The list follows the order of the Add calls, so the builders must run in play order.
        manager->phases.emplace_back(phase);
        return phase;
    }
};

template <class T>
T* Listed(Level159_Phase_H* phase, T* item) {
    // Links both ways: the item can reach its screen to report, and the screen knows what it has
    // to wait for.
    item->phase_H = phase;
    phase->itemGames.emplace_back(item);
    return item;
}

// A place on the car: its picture shows once its part lands; until then a
// faint mark of it in the part's colour shows where the part goes.
Level159_Target_H* Place(const std::string& name, eng::Transform* car, Vector2 at, Vector2 size,
                         PlaceholderShape shape, Color color, int order) {
    auto place = Make(name, car).At(at).Look(Flat(size, color, order, shape));
    // One order below the place's own picture, so the landed part covers its mark: the floor is at
    // 7, its mark at 6. Places that overlap need orders two apart to leave room for the marks.
    Make("Takes" + name, place).Look(Flat(size, Faint(color, 0.4f), order - 1, shape));
    return place.Add<Level159_Target_H>();
}

// A part in the tray below the car, reporting to its screen.
struct PartLook {
    // The size is the look in the tray and may differ from the place's: the floor waits at 1.4 by
    // 1.8 and shows on the car at 2.8 by 5.0. The label stays empty for parts without text.
    std::string name;
    Vector2 at;
    Vector2 size;
    PlaceholderShape shape;
    Color color;
    const char* label = "";
};
// Builds a part that belongs to no screen's list; ScreenPart adds that link. T must have the
// fields set here, and an empty list of places is allowed for a part that finds its goal another
// way, as the cover does.
template <class T>
T* Part(eng::Transform* screen, const PartLook& look, std::vector<eng::Ref<Level159_Target_H>> places) {
    auto object = Make(look.name, screen).At(look.at)
                      .Look({.size = look.size, .shape = look.shape, .color = look.color, .label = look.label,
                             .order = 20});
    object.Box();
    T* part = object.Add<T>();
    part->touch = object.Add<TouchSpriteRenderer>();
    part->render = object.sprite();
    part->LayerDrag = kHeld;
    part->LayerDrop = 20;
    part->dropTargets = std::move(places);
    part->distanceX = part->distanceY = kReach;
    return part;
}
template <class T>
T* ScreenPart(Level159_Phase_H* phase, const PartLook& look, std::vector<eng::Ref<Level159_Target_H>> places) {
    return Listed(phase, Part<T>(phase->transform(), look, std::move(places)));
}
template <class T>
void TwoLooks(T* part, const PartLook& look) {
    // While held the part is drawn 15% larger, a 1.0 hub at 1.15; renderDrop keeps the normal
    // sprite. The part's render must be set already, so this comes after Part.
    part->renderTouch = eng::Placeholder::MakeSprite("held", look.size * 1.15f, look.shape, look.color);
    part->renderDrop = part->render->sprite();
}

void Line(eng::Transform* screen, const char* text) {
    // Spans y -1.5 to -0.8, between the car's lowest place and the first tray row.
    Make("Caption", screen).At(0, -1.15f)
        .Look({.size = {9.6f, 0.7f}, .color = Color(1, 1, 1, 0.6f), .label = text, .order = -29});
}

// ---- screen one: the bag and the cut ----
void BagScreen(Row& row) {
    Level159_Phase_H* phase = row.Add("Phase1");
    eng::Transform* root = phase->transform();
    Make("Table", root).At(0, -0.2f).Look(Flat({10.8f, 13.4f}, Color::FromBytes(230, 220, 200), -30));

    auto bagObject = Make("Bag", root).At(-2.6f, 3.2f)
                         .Look({.size = {2.6f, 2.6f}, .shape = kRound, .color = Color::FromBytes(170, 120, 80),
                                .label = "Bag", .order = 5})
                         .Box();
    auto* bag = bagObject.Add<Level159_Bag_H>();
    bag->touch = bagObject.Add<TouchSpriteRenderer>();
    struct Loose {
        const char* name;
        Vector2 to;
        Color color;
    };
    // The steps of 1.4 equal the width of an item, so the three lie edge to edge in a row under
    // the bag.
    const Loose loose[] = {{"Screws", {-4.0f, 0.6f}, Color::FromBytes(180, 180, 190)},
                           {"Nuts", {-2.6f, 0.6f}, Color::FromBytes(200, 170, 90)},
                           {"Springs", {-1.2f, 0.6f}, Color::FromBytes(120, 200, 200)}};
    for (const Loose& l : loose) {
        // Order 4 against the bag's 5 keeps an item behind the bag while the two overlap.
        auto item = Make(l.name, root).Look({.size = {1.4f, 0.9f}, .shape = kRound, .color = l.color,
                                             .label = l.name, .order = 4});
        auto* popped = Listed(phase, item.Add<Level159_ItemPhase1_H>());
        popped->trfBegin = bagObject.transform();
        popped->desPos = {l.to.x, l.to.y, 0};
        bag->items.emplace_back(popped);
    }

    // The frame with the small parts; the nipper's jaws cut them off.
    Make("Frame", root).At(2.4f, 3.2f).Look(Flat({3.6f, 3.4f}, Color::FromBytes(160, 200, 160), 1, kRound));
    const Vector2 pieces[] = {{1.5f, 4.1f}, {3.3f, 4.1f}, {2.4f, 2.3f}};
    for (int i = 0; i < 3; ++i) {
        // A trigger with a body: the jaws can overlap the piece and be noticed without pushing it.
        auto piece = Make("Piece" + std::to_string(i + 1), root).At(pieces[i])
                         .Look({.size = {1.0f, 1.0f}, .shape = kRound, .color = Color::FromBytes(90, 150, 90),
                                .label = "Part", .order = 3})
                         .Box().Trigger().Body(eng::RigidbodyType2D::Dynamic);
        auto* cut = Listed(phase, piece.Add<Level159_ItemPhase2_H>());
        cut->_col = piece.go()->GetComponent<eng::Collider2D>();
    }

    // The nipper: its handle takes the finger, its jaws (tagged "Ball") cut.
    auto nipperObject = Make("Nipper", root).At(2.4f, -3.4f)
                            .Look({.size = {1.2f, 2.2f}, .shape = kRound, .color = Color::FromBytes(200, 60, 60),
                                   .label = "Nipper", .order = 30})
                            .Box().Trigger().Body(eng::RigidbodyType2D::Kinematic);
    // Measured from the nipper's middle, whose top edge is at 1.1; the jaws, 0.7 high, reach from
    // 1.05 to 1.75 and so just join the handle.
    constexpr eng::Vector2 kJaws{0, 1.4f};
    // The tag sits on the jaws alone, so the handle's own trigger box is not taken for the cutter.
    auto jaws = Make("NipperJaws", nipperObject).At(kJaws).Tag(Level159_ItemPhase2_H::kCutterTag)
                    .Look(Flat({0.9f, 0.7f}, kStick, 31, kRect)).Box().Trigger();
    auto* nipper = nipperObject.Add<Level59_Nipper_H>();
    nipper->touch = nipperObject.Add<TouchSpriteRenderer>();
    auto* anim = nipperObject.Add<eng::Animator>();
    anim->AddBool("cut");
    eng::Transform* jawsT = jaws.transform();
    anim->AddState("idle", 1.0f, true).AddEvent(0.0f, [jawsT] { jawsT->SetLocalScale({1, 1, 1}); });
    // The jaws narrow from 0.9 to 0.54 while the bool is true. The states loop and set the same
    // scale again on each round, so the events can repeat without effect.
    anim->AddState("cut", 0.3f, true).AddEvent(0.0f, [jawsT] { jawsT->SetLocalScale({0.6f, 1, 1}); });
    anim->AddTransition("idle", "cut").Bool("cut", true);
    anim->AddTransition("cut", "idle").Bool("cut", false);
    nipper->animator = anim;
    // The jaws cut above the finger: while held, a mark shows where.
    ActingPointMark::Add(*nipperObject.go(), kJaws);
    Line(root, "Tap the bag, cut the parts off");
}

// ---- screen two: the chassis ----
void ChassisScreen(Row& row) {
    Level159_Phase_H* phase = row.Add("Phase2");
    eng::Transform* root = phase->transform();
    // The car stays on the screen from here on.
    auto car = Make("Chassis", root);
    phase->_special = car.go();
    phase->_isSpecial = true;
    Make("Frame", car).At(0, 3.0f).Look(Flat({3.0f, 5.2f}, Color::FromBytes(120, 120, 130, 160), 0, kRound));

    // Parts of one kind share a list, so each of the three sticks is offered all three places,
    // whatever its number.
    std::vector<eng::Ref<Level159_Target_H>> sticks, circuits;
    sticks.emplace_back(Place("FrontAxle", car, {0, 4.8f}, {5.0f, 0.35f}, kRect, kStick, 2));
    sticks.emplace_back(Place("RearAxle", car, {0, 1.2f}, {5.0f, 0.35f}, kRect, kStick, 2));
    sticks.emplace_back(Place("SteeringRod", car, {0, 3.9f}, {0.35f, 1.3f}, kRect, kStick, 2));
    // Orders rise as the chassis is built up: sticks 2, battery and circuits 4, floor 7, seat 9,
    // so the floor hides what lies under it.
    auto* battery = Place("BatteryPlace", car, {0, 2.0f}, {1.4f, 0.9f}, kRect, kBattery, 4);
    circuits.emplace_back(Place("CircuitPlace1", car, {-0.7f, 3.2f}, {0.9f, 0.9f}, kRect, kCircuit, 4));
    circuits.emplace_back(Place("CircuitPlace2", car, {0.7f, 3.2f}, {0.9f, 0.9f}, kRect, kCircuit, 4));
    auto* floor = Place("FloorPlace", car, {0, 3.0f}, {2.8f, 5.0f}, kRound, kFloor, 7);
    auto* seat = Place("SeatPlace", car, {0, 2.6f}, {1.5f, 1.3f}, kRound, kSeat, 9);

    const float x[] = {-3.6f, -1.2f, 1.2f, 3.6f};
    ScreenPart<Level159_Battery_H>(phase, {"Battery", {x[0], kTrayY[0]}, {1.5f, 1.0f}, kRect, kBattery, "Battery"},
                                   {battery});
    for (int i = 0; i < 2; ++i) {
        const PartLook look{i ? "Circuit2" : "Circuit1", {x[1 + i], kTrayY[0]}, {1.1f, 1.1f}, kRect, kCircuit};
        TwoLooks(ScreenPart<Level159_Circuit_H>(phase, look, circuits), look);
    }
    ScreenPart<Level159_Floor_H>(phase, {"Floor", {x[3], kTrayY[0]}, {1.4f, 1.8f}, kRound, kFloor, "Floor"}, {floor});
    ScreenPart<Level159_Interior_H>(phase, {"Seat", {x[0], kTrayY[1]}, {1.3f, 1.2f}, kRound, kSeat, "Seat"}, {seat});
    // The stick stands upright in the tray at 0.4 by 1.6; on the car the place shows its own
    // picture, 5.0 wide for an axle.
    for (int i = 0; i < 3; ++i)
        ScreenPart<Level159_Stick_H>(
            phase, {"Stick" + std::to_string(i + 1), {x[1 + i], kTrayY[1]}, {0.4f, 1.6f}, kRect, kStick},
            sticks);
    Line(root, "Battery, circuits, floor, seat, axles");
}

// ---- screen three: the wheels ----
void WheelScreen(Row& row) {
    Level159_Phase_H* phase = row.Add("Phase3");
    eng::Transform* root = phase->transform();
    auto car = Make("Wheels", root);
    phase->_special = car.go();
    phase->_isSpecial = true;

    // The ends of the axles on the screen before: those are 5.0 wide around x 0, at y 4.8 and 1.2.
    // Moving an axle means moving these too.
    const Vector2 corners[] = {{-2.5f, 4.8f}, {2.5f, 4.8f}, {-2.5f, 1.2f}, {2.5f, 1.2f}};
    std::vector<eng::Ref<Level159_Target_H>> hubs, tyres;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // Hub and tyre share a corner. The tyre goes on later but is drawn at 5 under the hub's 7,
        // so the smaller hub stays visible in its middle.
        tyres.emplace_back(Place("TyrePlace" + n, car, corners[i], {1.1f, 1.6f}, kRound, kBlack, 5));
        hubs.emplace_back(Place("HubPlace" + n, car, corners[i], {0.7f, 0.7f}, kCircle, kYellow, 7));
    }
    auto* front = Place("FrontGuardPlace", car, {0, 5.75f}, {5.8f, 0.5f}, kRound, kGuard, 9);
    auto* rear = Place("RearGuardPlace", car, {0, 0.25f}, {5.8f, 0.5f}, kRound, kGuard, 9);

    const float x[] = {-4.2f, -2.1f, 0, 2.1f, 4.2f};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        const PartLook hub{"Hub" + n, {x[i], kTrayY[0]}, {1.0f, 1.0f}, kCircle, kYellow};
        auto* yellow = ScreenPart<Level159_Wheel_H>(phase, hub, hubs);
        TwoLooks(yellow, hub);
        const PartLook tyre{"Tyre" + n, {x[i], kTrayY[1]}, {1.0f, 1.4f}, kRound, kBlack};
        auto* black = ScreenPart<Level159_Wheel_H>(phase, tyre, tyres);
        // Hubs and tyres are one class; this flag and the list of places tell them apart.
        black->_isBlackWheel = true;
        TwoLooks(black, tyre);
    }
    ScreenPart<Level159_WheelCover_H>(phase, {"FrontGuard", {x[4], kTrayY[0]}, {1.6f, 1.0f}, kRound, kGuard, "Front"},
                                      {front})
        ->_isFront = true;
    ScreenPart<Level159_WheelCover_H>(phase, {"RearGuard", {x[4], kTrayY[1]}, {1.6f, 1.0f}, kRound, kGuard, "Rear"},
                                      {rear});
    Line(root, "Hubs, tyres, then the mudguards");
}

// ---- screen four: the body ----
void BodyScreen(Row& row, LevelControl* level, Level159_GuideBook_H* book) {
    Level159_Phase_H* phase = row.Add("Phase4");
    // The last screen gets the book, which is to freeze once the car is finished; the other
    // screens leave this unset.
    phase->guideBook = book;
    eng::Transform* root = phase->transform();
    // No _special here, unlike the two screens before: no screen follows this one.
    auto car = Make("Body", root);

    // All orders here are above the 9 that the places of the earlier screens reach, so the body
    // lies over the chassis and wheels.
    auto* wing = Place("WingPlace", car, {0, -0.35f}, {4.0f, 0.6f}, kRound, kWing, 11);
    auto* wingWheel = Place("WingWheelPlace", car, {1.9f, -0.35f}, {0.7f, 0.7f}, kCircle, kSmall, 13);
    auto* spare = Place("SparePlace", car, {-2.6f, 3.0f}, {0.7f, 0.7f}, kCircle, kSmall, 13);
    auto* engine = Place("EnginePlace", car, {0, 1.1f}, {1.6f, 0.9f}, kRect, kEngine, 11);
    // Same middle as the engine but 0.3 larger each way and two orders higher, so it covers the
    // engine fully; the gear and its boot are paired likewise.
    auto* engineCover = Place("EngineCoverPlace", car, {0, 1.1f}, {1.9f, 1.2f}, kRound, kEngineCover, 13);
    auto* gear = Place("GearPlace", car, {1.05f, 2.6f}, {0.5f, 0.8f}, kRound, kGear, 11);
    auto* boot = Place("GearBootPlace", car, {1.05f, 2.6f}, {0.6f, 1.0f}, kRound, kFloor, 13);
    std::vector<eng::Ref<Level159_Target_H>> decals;
    decals.emplace_back(Place("StickerPlace1", car, {-0.8f, 4.4f}, {0.6f, 0.6f}, kCircle, kDecal, 11));
    decals.emplace_back(Place("StickerPlace2", car, {0.8f, 4.4f}, {0.6f, 0.6f}, kCircle, kDecal, 11));
    // Has no sprite or target component, just a transform to land on and the faint mark; the cover
    // gets it through trfTarget, with an empty list of places.
    auto coverPlace = Make("CoverPlace", car).At(0, 2.6f);
    Make("TakesCover", coverPlace).Look(Flat({2.4f, 2.4f}, Faint(kGlass, 0.3f), 14, kRound));

    const float x[] = {-4.2f, -2.1f, 0, 2.1f, 4.2f};
    ScreenPart<Level159_Wing_H>(phase, {"Wing", {x[0], kTrayY[0]}, {1.6f, 0.8f}, kRound, kWing, "Wing"}, {wing});
    for (int i = 0; i < 2; ++i) {
        auto* small = ScreenPart<Level159_WheelSmall_H>(
            phase, {i ? "SmallWheel2" : "SmallWheel1", {x[1 + i], kTrayY[0]}, {0.8f, 0.8f}, kCircle, kSmall}, {spare});
        // Both small wheels are offered both places; the one on the wing goes into a list of its
        // own, apart from the spare place.
        small->dropWingTargets.emplace_back(wingWheel);
    }
    ScreenPart<Level159_Engine_H>(phase, {"Engine", {x[3], kTrayY[0]}, {1.6f, 1.0f}, kRect, kEngine, "Engine"},
                                  {engine});
    ScreenPart<Level159_EngineCover_H>(
        phase, {"EngineCover", {x[4], kTrayY[0]}, {1.6f, 1.1f}, kRound, kEngineCover, "Hood"}, {engineCover});
    ScreenPart<Level159_Gear_H>(phase, {"Gear", {x[0], kTrayY[1]}, {0.7f, 1.1f}, kRound, kGear}, {gear});
    const PartLook bootLook{"GearBoot", {x[1], kTrayY[1]}, {0.9f, 1.2f}, kRound, kFloor};
    auto* gearCover = ScreenPart<Level159_GearCover_H>(phase, bootLook, {boot});
    TwoLooks(gearCover, bootLook);
    // The place on the car, not the gear waiting in the tray.
    gearCover->_gear = gear->gameObject();

    // The stickers and the cover are the level's tasks; each reports its
    // own share of the screen as well.
    auto share = [&](const std::string& name) {
        // An empty object that takes a seat in the screen's list for a sticker or the cover, which
        // are made with Part and so are not listed. The screen thus waits for ten items, seven
        // parts and three shares, while the level gets three tasks from here.
        auto* item = Make(name + "Share", root).Add<Level159_ItemPhase_H>();
        return Listed(phase, item);
    };
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* decal = Part<Level159_Decal_H>(
            root, {"Sticker" + n, {x[2 + i], kTrayY[1]}, {0.9f, 0.9f}, kCircle, kDecal},
            decals);
        decal->itemPhase = share("Sticker" + n);
        level->itemGames.emplace_back(decal);
    }
    auto* cover = Part<Level159_Cover_H>(root, {"Cover", {x[4], kTrayY[1]}, {1.6f, 1.3f}, kRound, kGlass, "Glass"}, {});
    cover->trfTarget = coverPlace.transform();
    cover->itemPhase = share("Cover");
    // Over the places and their marks, at most 14, and the waiting parts at 20, so the glass lies
    // on top of the finished car.
    cover->LayerDrop = 25;
    level->itemGames.emplace_back(cover);
    Line(root, "Wing, wheels, engine, gear, stickers, glass");
}

// ---- the guide book, over every screen ----
Level159_GuideBook_H* GuideBook(eng::Transform* parent) {
    // Hangs on the manager, not on a screen, so a change of screens does not take it away.
    auto bookObject = Make("GuideBook", parent).At(4.1f, 5.6f)
                          .Look({.size = {1.6f, 1.4f}, .shape = kRound, .color = Color::FromBytes(60, 110, 190),
                                 .label = "Guide", .order = 45})
                          .Box();
    auto* book = bookObject.Add<Level159_GuideBook_H>();
    book->touch = bookObject.Add<TouchSpriteRenderer>();
    book->_col = bookObject.go()->GetComponent<eng::BoxCollider2D>();

    auto page = Make("GuidePage", parent).At(0, 1.6f)
                    .Look({.size = {8.4f, 7.0f}, .shape = kRound, .color = Color::FromBytes(250, 245, 225),
                           .label = "1 Bag and cut\n2 Battery, circuits, floor, seat, axles\n3 Hubs, tyres, "
                                    "mudguards\n4 Wing, engine, gear, stickers, glass",
                           .order = 60})
                    .Hidden();
    auto closeObject = Make("CloseBook", page).At(3.0f, 2.9f)
                           .Look({.size = {1.6f, 1.0f}, .shape = kRound, .color = Color::FromBytes(200, 80, 80),
                                  .label = "Close", .order = 61})
                           .Box();
    auto* close = closeObject.Add<Level159_CloseBook_H>();
    close->touch = closeObject.Add<TouchSpriteRenderer>();
    close->_guide = book;
    close->_box = closeObject.go()->GetComponent<eng::BoxCollider2D>();
    close->_box->SetEnabled(false);  // live only while the book is open
    book->_closeBook = close;

    // On the book and not on the page, since the page is switched off by the closed state and
    // could not run its own way back.
    auto* anim = bookObject.Add<eng::Animator>();
    anim->AddBool("open");
    anim->AddBool("close");
    eng::GameObject* pageGo = page.go();
    anim->AddState("closed", 1.0f, true).AddEvent(0.0f, [pageGo] { pageGo->SetActive(false); });
    anim->AddState("opened", 1.0f, true).AddEvent(0.0f, [pageGo] { pageGo->SetActive(true); });
    // Each flag leads one way only. With both true the states would swap back and forth, so
    // whoever raises one must clear the other.
    anim->AddTransition("closed", "opened").Bool("open", true);
    anim->AddTransition("opened", "closed").Bool("close", true);
    book->_animator = anim;
    return book;
}

void BuildLevel159(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(210, 225, 235);
    // The manager is filled in below, once the level exists to hold it; no screen may be added
    // before that.
    Row row{nullptr, Face()};
    LevelControl* level = LevelRoot({.TimePlay = 240}, cam);
    // The assembly flags are cleared first, as the level starts.
    level->gameObject()->AddComponent<Level159_StepBool_H>();
    row.manager = Make("PhaseManager", level).Add<Level159_PhaseManager_H>();

    // Made before the screens because the last one takes it.
    Level159_GuideBook_H* book = GuideBook(row.manager->transform());
    BagScreen(row);
    ChassisScreen(row);
    WheelScreen(row);
    BodyScreen(row, level, book);
}

}  // namespace

void RegisterScenes_Level159() { SceneRegistry::Register("Level159", SceneKind::HSeries, BuildLevel159); }
