// "SPCLV4": the steak sandwich. The oil fills the pan by itself; the egg
// dropped into it cracks and fries. The steak laid on the board is cut by
// two knives, and then the tomato, ready once the steak is cut, by a third.
// The sauce bottle is passed over the three marks on the bread, and the
// steak, the tomato and the egg go onto their places there. The cheese
// melts on in three slices, and the top of the bread closes the sandwich,
// which wins.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/levels/special/SPCLV4/Beef_Knife.h"
#include "game/levels/special/SPCLV4/TomatoKnife.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/step_drag/common/BoxStepItems.h"
#include "game/levels/step_drag/common/FrameSequences.h"
#include "game/levels/step_drag/common/ItemDrag_Targets_Lv133.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/levels/step_drag/common/Pour.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr PlaceholderShape kRound = PlaceholderShape::RoundedRectangle;
constexpr Vector2 kPanAt{-2.4f, 4.3f};
constexpr float kPanSize = 2.8f;
constexpr float kOilFill = 2;  // seconds for the oil to fill the pan
constexpr Vector2 kBoardAt{0, 1.0f};
constexpr Vector2 kSteakAt{-2.4f, 1.0f};
constexpr Vector2 kSteakSize{3.0f, 1.5f};
constexpr Vector2 kTomatoAt{2.5f, 1.0f};
constexpr float kTomatoSize = 1.8f;
constexpr Vector2 kBreadAt{0, -2.2f};
constexpr float kPlaceY = -2.0f;                  // the places and the sauce marks on the bread
const float kPlaceX[] = {-2.7f, 0, 2.7f};         // steak, tomato, egg
constexpr float kShelfY = -4.8f;
constexpr float kPass = 0.6f;      // seconds per knife pass
constexpr float kSauceFade = 0.3f;
constexpr float kSauceReach = 0.5f;
constexpr float kCheeseFade = 0.3f;  // per cheese slice
constexpr int kSteakSlices = 4;
constexpr int kTomatoSlices = 4;
const Color kSteak = Color::FromBytes(150, 60, 50);
const Color kTomato = Color::FromBytes(225, 50, 40);
const Color kBlade = Color::FromBytes(200, 200, 210);
const Color kCut = Color::FromBytes(250, 200, 190);
const Color kJuice = Color(0.85f, 0.2f, 0.2f, 0.45f);
const Color kEggWhite = Color::FromBytes(250, 250, 245);
const Color kYolk = Color::FromBytes(250, 190, 40);
const Color kBread = Color::FromBytes(230, 190, 120);
const Color kCheese = Color::FromBytes(250, 215, 80);

// A sprite cut along a world x: it keeps the part left of the line
// ("Arrow" 0) or right of it (1).
const eng::MaterialPtr& CutAlongX(eng::kit::ObjectBuilder& object, float arrow) {
    const eng::MaterialPtr& m = object.sprite()->material();
    m->SetShader(eng::Shader::Find("Effects/CutLine"));
    m->SetFloat("Arrow", arrow);
    return m;
}

// Juice spreading under the food as the first knife crosses it: a liquid
// fill turned a quarter so that its level runs from left to right.
eng::SpriteRenderer* JuiceUnder(eng::kit::ObjectBuilder& parent, const std::string& name, float y, float width) {
    auto juice = Make(name, parent).At(0, y).Rotate(-90).Look(Flat({0.4f, width}, kJuice, 1, PlaceholderShape::Ellipse));
    const eng::MaterialPtr& m = juice.sprite()->material();
    m->SetShader(eng::Shader::Find("Effects/LiquidFill"));
    m->SetFloat("Process", 0);
    return juice.sprite();
}

void Transparent(eng::SpriteRenderer* sprite) {
    Color c = sprite->material()->color();
    c.a = 0;
    sprite->material()->SetColor(c);
}

// The steak's cut-scene on the board: the first knife across in slices,
// the second along twice; the slices then wait in `ready`.
void SteakCut(eng::kit::ObjectBuilder& cut, eng::GameObject* ready) {
    auto whole = Make("SteakOnBoard", cut).Look(Flat(kSteakSize, kSteak, 2, kRound));
    auto* knives = cut.Add<Beef_Knife>();
    knives->time = kPass;
    knives->Beef_1 = whole.go();
    knives->mar = JuiceUnder(cut, "SteakJuice", -kSteakSize.y / 2 - 0.15f, kSteakSize.x + 0.4f)->material();
    const float left = -kSteakSize.x / 2, top = kSteakSize.y / 2 + 0.6f;
    knives->Knife = Make("KnifeAcross", cut).At(left, top).Look(Flat({0.3f, 1.6f}, kBlade, 6)).go();
    knives->point_0 = Make("AcrossFrom", cut).At(left, top).go();
    knives->point_1 = Make("AcrossTo", cut).At(-left, top).go();
    knives->Knife_0 = Make("KnifeAlong", cut).At(left - 0.6f, 0).Hidden().Look(Flat({1.6f, 0.3f}, kBlade, 6)).go();
    knives->point_2 = Make("AlongFrom", cut).At(left - 0.6f, 0).go();
    knives->point_3 = Make("AlongTo", cut).At(-left + 0.6f, 0).go();
    for (int i = 0; i < kSteakSlices; ++i) {
        const float x = left + kSteakSize.x * static_cast<float>(i + 1) / (kSteakSlices + 1);
        knives->beefs_0.emplace_back(
            Make("CutAcross" + std::to_string(i + 1), cut).At(x, 0).Hidden().Look(Flat({0.08f, kSteakSize.y}, kCut, 3)).go());
    }
    // The lengthwise lines are drawn behind the second knife as it goes:
    // the first on its first pass, the second on its other.
    for (int i = 0; i < 2; ++i) {
        auto line = Make("CutAlong" + std::to_string(i + 1), cut).At(0, (i == 0 ? 0.25f : -0.25f)).Hidden()
                        .Look(Flat({kSteakSize.x, 0.08f}, kCut, 3));
        knives->beefs_1.emplace_back(line.go());
        (i == 0 ? knives->mar_0 : knives->mar_1) = CutAlongX(line, 0);
    }
    knives->itemHides = {whole.go()};
    for (const auto& o : knives->beefs_0) knives->itemHides.emplace_back(o);
    for (const auto& o : knives->beefs_1) knives->itemHides.emplace_back(o);
    knives->itemShows = {ready};
}

// The tomato's cut-scene: one knife across in slices, then along twice,
// halving and quartering the slices; the pieces fade in where the slices
// were and wait in `ready`, with the stalk's seeds left on the board.
TomatoKnife* TomatoCut(eng::kit::ObjectBuilder& cut, eng::GameObject* whole, eng::GameObject* ready) {
    auto* knife = cut.Add<TomatoKnife>();
    knife->time = kPass;
    knife->tomato_0 = whole;
    auto onBoard = Make("TomatoOnBoard", cut).Hidden();
    knife->tomato_1 = onBoard.go();
    knife->Tomato_0 = Make("TomatoWhole", onBoard).Look(Flat({kTomatoSize, kTomatoSize}, kTomato, 2, PlaceholderShape::Circle)).go();
    eng::SpriteRenderer* juice = JuiceUnder(onBoard, "TomatoJuice", -kTomatoSize / 2 - 0.1f, kTomatoSize + 0.8f);
    knife->mar = juice->material();
    const float reach = 1.3f;
    knife->Knife = Make("TomatoBlade", cut).At(-reach, 0).Look(Flat({0.3f, 1.8f}, kBlade, 6)).go();
    knife->point_0 = Make("SliceFrom", cut).At(-reach, 0).go();
    knife->point_1 = Make("SliceTo", cut).At(reach, 0).go();
    knife->point_2 = Make("DiceFrom", cut).At(-reach - 0.2f, 0).go();
    knife->point_3 = Make("DiceTo", cut).At(reach + 0.2f, 0).go();
    // Slice i is cut where the knife stands at a fifth of the pass times i + 1.
    for (int i = 0; i < kTomatoSlices; ++i) {
        const float x = -reach + 2 * reach * 0.2f * static_cast<float>(i + 1);
        auto line = Make("TomatoSlice" + std::to_string(i + 1), onBoard).At(x, 0).Hidden()
                        .Look(Flat({0.08f, kTomatoSize - 0.2f}, kCut, 4));
        knife->tomatos.emplace_back(line.go());
        knife->Off.emplace_back(line.sprite());
    }
    knife->Off.emplace_back(juice);

    auto rounds = Make("TomatoRounds", onBoard).Hidden();
    for (int i = 0; i <= kTomatoSlices; ++i)
        Make("Round" + std::to_string(i + 1), rounds).At(-1.04f + 0.52f * static_cast<float>(i), 0)
            .Look(Flat({0.46f, kTomatoSize - 0.2f}, kTomato, 2, PlaceholderShape::Ellipse));
    knife->Tomato_1 = rounds.go();
    // Each pass along draws its two lines behind the knife; the halves'
    // lines stay drawn in the quarters.
    const float halves[] = {0.3f, -0.3f}, quarters[] = {0.6f, -0.6f};
    auto halved = Make("TomatoHalving", onBoard).Hidden();
    auto quartered = Make("TomatoQuartering", onBoard).Hidden();
    for (int i = 0; i < 2; ++i) {
        auto half = Make("HalfLine" + std::to_string(i + 1), halved).At(0, halves[i]).Look(Flat({2.6f, 0.08f}, kCut, 3));
        (i == 0 ? knife->mar_0 : knife->mar_1) = CutAlongX(half, 0);
        Make("HalfCut" + std::to_string(i + 1), quartered).At(0, halves[i]).Look(Flat({2.6f, 0.08f}, kCut, 3));
        auto quarter = Make("QuarterLine" + std::to_string(i + 1), quartered).At(0, quarters[i])
                           .Look(Flat({2.6f, 0.08f}, kCut, 3));
        (i == 0 ? knife->mar_3 : knife->mar_4) = CutAlongX(quarter, 0);
    }
    knife->Tomato_2 = halved.go();
    knife->Tomato_3 = quartered.go();
    auto seeds = Make("TomatoSeeds", onBoard).Hidden();
    for (int i = 0; i < 3; ++i)
        Make("Seed" + std::to_string(i + 1), seeds).At(-0.9f + 0.8f * static_cast<float>(i), -0.9f + 0.15f * static_cast<float>(i % 2))
            .Look(Flat({0.22f, 0.14f}, Color::FromBytes(240, 220, 120), 2, PlaceholderShape::Ellipse));
    knife->Tomato_4 = seeds.go();
    knife->Tomato_5 = Make("TomatoStalk", onBoard).At(1.3f, 1.0f).Look(Flat({0.7f, 0.35f}, Color::FromBytes(60, 150, 60), 2)).go();
    knife->itemShows = {ready};
    return knife;
}

void BuildSPCLV4(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(240, 230, 215), 90);
    Make("Caption", s.level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Fry the egg, cut on the board, build the sandwich", .order = -5});

    // The pan, whose oil fills by itself from the start.
    Make("PanHandle", s.level).At(kPanAt + Vector2{kPanSize / 2 + 0.6f, 0}).Look(Flat({1.4f, 0.4f}, Color::FromBytes(60, 60, 70), -2));
    Make("Pan", s.level).At(kPanAt).Look(Flat({kPanSize, kPanSize}, Color::FromBytes(70, 70, 80), -1, PlaceholderShape::Circle));
    auto oil = Make("PanOil", s.level).At(kPanAt).Look(Flat({kPanSize - 0.4f, kPanSize - 0.4f}, Color(0.95f, 0.8f, 0.3f, 0.6f), 0,
                                                            PlaceholderShape::Circle));
    oil.sprite()->material()->SetShader(eng::Shader::Find("Effects/LiquidFill"));
    auto* fill = oil.Add<ProcessWaterSpc4>();
    fill->water = oil.sprite();
    fill->start = 0;
    fill->end = 1;
    fill->time = kOilFill;
    Make("Board", s.level).At(kBoardAt).Look(Flat({9.8f, 2.8f}, Color::FromBytes(190, 140, 90), -1));
    Make("Bread", s.level).At(kBreadAt).Look(Flat({8.8f, 1.8f}, kBread, 0, kRound));

    // The waiting holders: each later item shows once what comes before it
    // is over, so the shelf holds only what can be used now.
    auto steakWaits = Make("SteakWaits", s.level).Hidden();
    auto sauceWaits = Make("SauceWaits", s.level).Hidden();
    auto eggReady = Make("FriedEggReady", s.level).Hidden();
    auto slicesReady = Make("SlicesReady", s.level).Hidden();
    auto tomatoWaits = Make("TomatoWaits", s.level).Hidden();
    auto tomatoReady = Make("TomatoReady", s.level).Hidden();
    auto topReady = Make("TopReady", s.level).Hidden();

    // Step 1: the egg into the pan, where it cracks open and fries.
    ItemStep* fry = step_kit::AddStep(s, "StepEgg");
    auto* panSpot = Make("PanSpot", s.level).At(kPanAt).Add<ItemTargetBox>();
    auto crack = Make("EggCrack", s.level).At(kPanAt).Hidden();
    auto* cracking = crack.Add<Egg_spc_4>();
    cracking->items = {
        Make("EggCracked", crack).Look(Flat({1.0f, 1.3f}, kEggWhite, 3, PlaceholderShape::Ellipse)).go(),
        Make("EggOpening", crack).Look(Flat({1.4f, 1.0f}, kYolk, 3, PlaceholderShape::Circle)).go(),
        Make("EggOpen", crack).go(),
    };
    Make("CrackLine", cracking->items[0].get()).Look(Flat({0.9f, 0.06f}, Color::FromBytes(120, 100, 80), 4));
    auto shellLeft = Make("ShellLeft", cracking->items[2].get()).At(-0.9f, 0.2f).Look(Flat({0.6f, 0.5f}, kEggWhite, 4, PlaceholderShape::Ellipse));
    auto shellRight = Make("ShellRight", cracking->items[2].get()).At(0.9f, 0.2f).Look(Flat({0.6f, 0.5f}, kEggWhite, 4, PlaceholderShape::Ellipse));
    auto raw = Make("RawEgg", cracking->items[2].get()).Look(Flat({1.4f, 1.2f}, Color(1, 1, 1, 0.7f), 3, PlaceholderShape::Ellipse));
    cracking->sprs = {shellLeft.sprite(), shellRight.sprite(), raw.sprite()};
    cracking->egg = eggReady.go();
    step_kit::DropItem(fry, s, "Egg", {-3.6f, kShelfY},
                       {.size = {1.2f, 1.5f}, .shape = PlaceholderShape::Ellipse, .color = kEggWhite, .label = "Egg", .order = 8},
                       panSpot, 0.8f, crack.go());
    fry->itemShows = {steakWaits.go()};

    // Step 2: the steak onto the board, where the knives cut it.
    ItemStep* steak = step_kit::AddStep(s, "StepSteak");
    auto* boardSpot = Make("BoardSpot", s.level).At(kSteakAt).Add<ItemTargetBox>();
    auto steakCut = Make("SteakCut", s.level).At(kSteakAt).Hidden();
    SteakCut(steakCut, slicesReady.go());
    steakCut.go()->GetComponent<Beef_Knife>()->itemShows.emplace_back(tomatoWaits.go());
    auto* steakItem = step_kit::DropItem(steak, s, "Steak", {-1.2f, kShelfY},
                                         {.size = {2.4f, 1.2f}, .shape = kRound, .color = kSteak, .label = "Steak", .order = 8},
                                         boardSpot, 0.8f, steakCut.go());
    steakItem->transform()->SetParent(steakWaits.transform());

    // Step 3: the tomato, ready once the steak is cut, beside it on the board.
    ItemStep* tomato = step_kit::AddStep(s, "StepTomato");
    auto* tomatoSpot = Make("TomatoSpot", s.level).At(kTomatoAt).Add<ItemTargetBox>();
    auto tomatoCut = Make("TomatoCut", s.level).At(kTomatoAt).Hidden();
    auto* wholeTomato = step_kit::DropItem(tomato, s, "Tomato", {1.2f, kShelfY},
                                           {.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Circle, .color = kTomato,
                                            .label = "Tomato", .order = 8},
                                           tomatoSpot, 0.8f, tomatoCut.go());
    wholeTomato->transform()->SetParent(tomatoWaits.transform());
    TomatoKnife* tomatoKnife = TomatoCut(tomatoCut, wholeTomato->gameObject(), tomatoReady.go());
    tomato->itemShows = {sauceWaits.go()};

    // Step 4: the sauce passed over the three marks on the bread; each mark
    // fades as its dab of sauce fades in.
    ItemStep* sauce = step_kit::AddStep(s, "StepSauce");
    auto bottle = Make("Sauce", sauceWaits).At(3.8f, kShelfY)
                      .Look({.size = {1.2f, 2.0f}, .color = Color::FromBytes(200, 40, 40), .label = "Sauce", .order = 8})
                      .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* squeeze = bottle.Add<ItemDrag_Targets_Lv133>();
    squeeze->itemStep = sauce;
    squeeze->radius = kSauceReach;
    squeeze->isLvSP4 = true;  // done only once every mark has its sauce
    squeeze->Point = Make("SauceTip", bottle).At(0, -1.1f).go();
    for (size_t i = 0; i < std::size(kPlaceX); ++i) {
        const std::string n = std::to_string(i + 1);
        const Vector2 at{kPlaceX[i], kPlaceY};
        auto mark = Make("SauceMark" + n, s.level).At(at).Look(Flat({0.9f, 0.9f}, Faint(Color::FromBytes(200, 40, 40), 0.5f), 2,
                                                                  PlaceholderShape::Circle));
        auto* markFade = mark.Add<Opacity_Off_LvlSp4>();
        markFade->time = kSauceFade;
        auto dab = Make("SauceDab" + n, s.level).At(at + Vector2{0, -0.1f})
                       .Look(Flat({1.6f, 0.5f}, Color::FromBytes(200, 40, 40), 2, PlaceholderShape::Ellipse));
        dab.sprite()->SetEnabled(false);  // it fades in when the bottle reaches its mark
        auto* dabFade = dab.Add<Opacity_On_LvlSp4>();
        dabFade->time = kSauceFade;
        dabFade->timeDelay = 0.1f;
        auto* target = Make("SauceSpot" + n, s.level).At(at).Add<ItemTarget_Lv133>();
        target->EventDones.emplace_back().AddCall(*markFade, &Opacity_Off_LvlSp4::On);
        target->EventDones.back().AddCall(*dabFade, &Opacity_On_LvlSp4::On);
        squeeze->itemTarget_Lv133s.emplace_back(target);
    }
    sauce->itemDrag_Veks.emplace_back(squeeze);

    // Step 5: the steak, the tomato and the egg onto their places on the
    // bread; then the cheese melts on over them, slice by slice.
    ItemStep* stack = step_kit::AddStep(s, "StepStack");
    struct Layer {
        const char* item;
        const char* place;
        eng::GameObject* holder;
        Vector2 from;
        eng::kit::Look look;
        Color color;
    };
    const Layer layers[] = {
        {"Slices", "SteakPlace", slicesReady.go(), kSteakAt,
         {.size = {2.4f, 1.2f}, .shape = kRound, .color = kSteak, .label = "Slices", .order = 8}, kSteak},
        {"TomatoPieces", "TomatoPlace", tomatoReady.go(), kTomatoAt,
         {.size = {2.2f, 1.2f}, .shape = kRound, .color = kTomato, .label = "Tomato", .order = 8}, kTomato},
        {"FriedEgg", "EggPlace", eggReady.go(), kPanAt,
         {.size = {1.7f, 1.7f}, .shape = PlaceholderShape::Circle, .color = kEggWhite, .label = "Egg", .order = 8}, kEggWhite},
    };
    for (size_t i = 0; i < std::size(layers); ++i) {
        const Layer& l = layers[i];
        auto* place = Make(l.place, s.level).At(kPlaceX[i], kPlaceY).Add<ItemTargetBox>();
        auto laid = Make(std::string(l.item) + "OnBread", s.level).At(kPlaceX[i], kPlaceY + 0.1f).Hidden()
                        .Look(Flat({l.look.size.x - 0.2f, 0.8f}, l.color, 4, kRound));
        auto* item = step_kit::DropItem(stack, s, l.item, l.from, l.look, place, 0.8f, laid.go());
        item->transform()->SetParent(l.holder->transform());
        if (i == 2) {
            Make("Yolk", item->gameObject()).At(0, 0.35f).Look(Flat({0.6f, 0.5f}, kYolk, 9, PlaceholderShape::Circle));
            Make("YolkOnBread", laid).At(0, 0.1f).Look(Flat({0.5f, 0.4f}, kYolk, 5, PlaceholderShape::Circle));
        }
        if (i == 1) tomatoKnife->On.emplace_back(item->gameObject()->GetComponent<eng::SpriteRenderer>());
    }
    // The tomato's pieces fade in as the knife puts them down.
    Transparent(tomatoKnife->On.back().get());
    stack->itemHides = {bottle.go()};

    auto cheese = Make("CheeseLayer", s.level).Hidden();
    auto* melt = cheese.Add<Cheese_LvlSp4>();
    melt->time = kCheeseFade;
    for (size_t i = 0; i < std::size(kPlaceX); ++i) {
        auto slice = Make("Cheese" + std::to_string(i + 1), cheese).At(kPlaceX[i], kPlaceY + 0.5f).Hidden()
                         .Look(Flat({1.9f, 0.4f}, kCheese, 6, kRound));
        Transparent(slice.sprite());
        melt->sprs.emplace_back(slice.sprite());
    }
    melt->itemShows = {topReady.go()};
    stack->itemShows = {cheese.go()};

    // Step 6: the top of the bread closes the sandwich.
    ItemStep* close = step_kit::AddStep(s, "StepTop");
    auto* top = Make("SandwichTop", s.level).At(kBreadAt + Vector2{0, 0.8f}).Add<ItemTargetBox>();
    auto lid = Make("SandwichLid", s.level).At(kBreadAt + Vector2{0, 0.9f}).Hidden().Look(Flat({8.8f, 1.2f}, kBread, 9, kRound));
    auto* topBread = step_kit::DropItem(close, s, "TopBread", {-0.8f, kShelfY},
                                        {.size = {4.0f, 1.2f}, .shape = kRound, .color = kBread, .label = "Top bread", .order = 8},
                                        top, 0.8f, lid.go());
    topBread->transform()->SetParent(topReady.transform());
    // Its silhouette over the fillings waits with it.
    top->ObjHides.back()->transform()->SetParent(topReady.transform());
}

}  // namespace

void RegisterScenes_SPCLV4() { special::RegisterSpecial(4, BuildSPCLV4); }
