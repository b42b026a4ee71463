// "Level18": a two-stage clean-up of a child's room. First the three toys
// go into the toy box and its lid is shut; the room gives way to the
// second stage, where the window is wiped and the two books go onto the
// shelf; that panel slides away and the flower goes into the vase.
//
// Every task is a toolkit item of the scene; Level18_AllPhase only moves
// the stages when the items' event lists call it.
#include <string>
#include <vector>

#include "Level18_AllPhase.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropChangeSprite.h"
#include "game/toolkit/DragDropNormal.h"
#include "game/toolkit/TouchItemRequirmentAndActive.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Rooms are 11.4 wide, so a panel centred here starts at x 9.3, clear of the room in view, which
// ends at 5.7.
constexpr float kPanelWaitX = 15;  // the last panel waits here (world x)

const Color kWall = Color::FromBytes(246, 232, 210), kFloor = Color::FromBytes(196, 150, 110);

// A room's backdrop and its caption.
void Room(const ObjectBuilder& root, const std::string& name, const char* caption) {
    // Wall and floor take the lowest orders in the scene, so whatever a stage adds is drawn over
    // them. Both hang on the given root and therefore move or hide with its panel.
    Make(name + "Wall", root).Look(Flat({11.4f, 20.0f}, kWall, -100));
    Make(name + "Floor", root).At(0, -6.0f).Look(Flat({11.4f, 8.0f}, kFloor, -95));
    Caption(root, caption, name + "Caption");
}

// The name serves as both the object's name and its label; the position is relative to the stage's
// root.
struct Toy {
    const char* name;
    Vector2 at;
    PlaceholderShape shape;
    Color color;
};
const Toy kToys[] = {
    {"Ball", {-3.2f, 1.6f}, PlaceholderShape::Circle, Color::FromBytes(230, 70, 60)},
    {"Bear", {0, 2.6f}, PlaceholderShape::Ellipse, Color::FromBytes(170, 110, 60)},
    {"Car", {3.2f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(60, 130, 220)},
};

// Here the slot belongs to the entry, because each book has its own place, while the toys share
// one.
struct Book {
    const char* name;
    Vector2 at, slot;
    Color color;
};
// A book 1.6 high centred at y -3.0 has its foot at -3.8, exactly the top of the shelf, which is
// 0.4 thick around -4.0. A change to either height or position has to keep the two in step.
const Book kBooks[] = {
    {"Book1", {-3.4f, 0.6f}, {-1.0f, -3.0f}, Color::FromBytes(60, 110, 200)},
    {"Book2", {-1.4f, 0.6f}, {1.0f, -3.0f}, Color::FromBytes(70, 170, 90)},
};

// Builds both stages up front and links them through event lists. The stage controller is made
// first because the items' events need its address, but its references are filled in at the end,
// once the panels exist. Nothing may raise those events before then.
void BuildLevel18(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phases = Make("Level18_AllPhase", level).Add<Level18_AllPhase>();

    // ---- stage 1: the toys into the box, then the lid ----
    auto phase1 = Make("Phase1", level);
    Room(phase1, "Room1", "Toys in the box, then close it");
    const Color boxColor = Color::FromBytes(150, 95, 55);
    Make("ToyBox", phase1).At(0, -4.4f).Look({.size = {3.8f, 2.2f}, .shape = PlaceholderShape::Rectangle,
                                                .color = boxColor, .label = "Toy box", .order = -10});
    // The target is a separate bare object at the box's centre, shared by the three toys. The
    // window of 3.4 by 2.0 is a little smaller than the drawn box of 3.8 by 2.2.
    eng::Transform* boxSlot = Make("ToyBoxSlot", phase1).At(0, -4.4f);
    TouchList::Touches toys;
    for (const Toy& t : kToys) {
        auto* toy = OntoSlot<DragDropNormal>(
            Make(t.name, phase1).At(t.at).Look({.size = {1.6f, 1.6f}, .shape = t.shape, .color = t.color,
                                                .label = t.name, .order = 4}),
            boxSlot, {.window = {3.4f, 2.0f}});
        toy->IsDeactive = true;  // gone into the box
        level->itemGames.emplace_back(toy);
        // The same touches become the lid's requirments below, so a toy added to kToys is picked
        // up there without further wiring.
        toys.emplace_back(toy->touch);
    }
    // The shut lid lies at the box's upper edge, y -3.3, and its order -8 puts it over the box at
    // -10. It starts hidden and takes the place of the open lid, which is listed in trfHide.
    auto lidShut = Make("LidShut", phase1).At(0, -3.2f).Hidden()
                       .Look(Flat({4.0f, 0.5f}, Color::FromBytes(120, 75, 40), -8));
    auto lidObject = Make("BoxLid", phase1).At(0, -2.4f)
                         .Look({.size = {3.8f, 1.6f}, .shape = PlaceholderShape::Rectangle,
                                .color = Color::FromBytes(120, 75, 40), .label = "Close lid", .order = -9})
                         .Box();
    auto* lid = Task<TouchItemRequirmentAndActive>(level, lidObject);
    lid->touch = TouchOf(lid);
    lid->requirments = toys;
    lid->trfActive = {lidShut.go()};
    lid->trfHide = {lidObject.go()};
    lid->eventDone.AddCall(*phases, &Level18_AllPhase::EndPhase1);

    // ---- stage 2: the window and the shelf, then the vase ----
    auto phase2 = Make("Phase2", level).Hidden();
    // Both panels of the second stage sit under the hidden Phase2 root, so showing that root
    // brings them in together.
    auto panel1 = Make("Phase2_1", phase2);
    Room(panel1, "Room2", "Wipe the window, shelve the books");
    Make("Window", panel1).At(0.8f, 2.6f).Look(Flat({4.4f, 3.2f}, Color::FromBytes(170, 215, 245), -60));
    const Color spongeColor = Color::FromBytes(250, 215, 70);
    auto dirt = Make("Dirt", panel1).At(0.8f, 2.6f)
                    .Look({.size = {2.2f, 1.6f}, .shape = PlaceholderShape::Ellipse,
                           .color = Color::FromBytes(120, 90, 60), .label = "Dirt", .order = -40});
    // The faint shape is 0.3 wider than the dirt on each side and one order below it, so it shows
    // as a rim. As a child of the dirt it disappears along with it.
    Make("DirtSpongeShape", dirt).Look(Flat({2.8f, 2.1f}, Faint(spongeColor), -41, PlaceholderShape::RoundedRectangle));
    auto* sponge = OntoSlot<DragDropChangeSprite>(
        Make("Sponge", panel1).At(3.4f, -0.4f).Look({.size = {1.8f, 1.6f}, .color = spongeColor,
                                                    .label = "Sponge", .order = 6}),
        dirt, {.window = {2.2f, 1.6f}});
    sponge->IsDeactive = true;
    sponge->trfHide = dirt.go();
    // The sponge and both books raise this same call, in whatever order the player finishes them.
    // EndPhase2 must therefore cope with being called while other items are still open.
    sponge->Events.AddCall(*phases, &Level18_AllPhase::EndPhase2);
    level->itemGames.emplace_back(sponge);

    Make("Shelf", panel1).At(0, -4.0f).Look(Flat({5.6f, 0.4f}, Color::FromBytes(130, 85, 50), -30));
    TouchList::Touches books;
    for (const Book& b : kBooks) {
        // The slot is drawn as well as aimed at: a faint copy of the book in its own colour, which
        // tells apart two books that carry the same label.
        eng::Transform* slot = Make(std::string(b.name) + "Slot", panel1).At(b.slot)
                                   .Look(Flat({1.0f, 1.6f}, Faint(b.color), -29));
        auto* book = OntoSlot<DragDropNormal>(
            Make(b.name, panel1).At(b.at).Look({.size = {1.0f, 1.6f}, .shape = PlaceholderShape::Rectangle,
                                                .color = b.color, .label = "Book", .order = 5}),
            slot, {.window = {1.2f, 1.6f}});
        book->EventDone.AddCall(*phases, &Level18_AllPhase::EndPhase2);
        level->itemGames.emplace_back(book);
        books.emplace_back(book->touch);
    }

    // This panel is kept out of view by its position alone. Its slot and flower are children, so
    // they keep their places relative to the vase when the panel moves.
    auto panel2 = Make("Phase2_2", phase2).At(kPanelWaitX, 0);
    Room(panel2, "Room3", "Put the flower in the vase");
    const Color flowerColor = Color::FromBytes(240, 110, 170);
    Make("Vase", panel2).At(0, -3.4f)
        .Look({.size = {1.6f, 2.2f}, .shape = PlaceholderShape::RoundedRectangle,
               .color = Color::FromBytes(90, 160, 170), .label = "Vase", .order = -20});
    // The faint flower reaches down to y -2.4, just below the vase's top at -2.3, and its order
    // -21 tucks that edge behind the vase.
    Make("VaseFlowerShape", panel2).At(0, -1.6f).Look(Flat({1.6f, 1.6f}, Faint(flowerColor), -21, PlaceholderShape::Circle));
    eng::Transform* vaseSlot = Make("VaseSlot", panel2).At(0, -1.6f);
    auto* flower = OntoSlot<DragDropNormal>(
        Make("Flower", panel2).At(0, 2.0f).Look({.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Circle,
                                                 .color = flowerColor, .label = "Flower", .order = 5}),
        vaseSlot, {.window = {1.6f, 1.8f}});
    // No stage follows the flower, so it raises no call to the controller and only joins the
    // level's items.
    level->itemGames.emplace_back(flower);

    phases->trfPhase1 = phase1.transform();
    phases->trfPhase2 = phase2.transform();
    phases->trfPhase2_1 = panel1.transform();
    phases->trfPhase2_2 = panel2.transform();
    // Only the books are passed as touches; the sponge's part of the stage is represented by the
    // dirt object it hides.
    phases->touchs = books;
    phases->trfDirty = dirt.go();
}

}  // namespace

void RegisterScenes_Level18() { SceneRegistry::Register("Level18", SceneKind::Numbered, BuildLevel18); }
