// "Level37": the pair quiz. The first page shows sixteen pictures; pressing
// one spends it and slides in the second page, where its partner waits
// among sixteen others. The right partner merges with it into one picture
// below the pages and the first page comes back; the sixteenth pair wins.
#include <string>

#include "Level170_AllPhase.h"
#include "Level170_Selection.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

struct Pair {
    const char* first;   // the first-page picture's name
    const char* second;  // its partner's
    const char* merged;  // what the two make together
};
// In value order: entry k - 1 is pair k. The names are the objects' too,
// so the two crocodiles and the two bananas carry a number.
const Pair kPairs[Level170_AllPhase::kPairs] = {
    {"bodybuilder", "orange", "muscle orange"},   {"baseball bat", "log", "bat log"},
    {"nike", "shark", "sneaker shark"},           {"orangutan", "pineapple", "pineapple ape"},
    {"cactus", "elephant", "cactus elephant"},    {"crocodile", "watermelon", "melon croc"},
    {"camel", "fridge", "fridge camel"},          {"chimpanzee", "banana 2", "banana chimp"},
    {"cappuccino", "ninja", "ninja coffee"},      {"capybara", "coconut", "coconut capybara"},
    {"frog", "tire", "tire frog"},                {"goose", "airplane", "goose plane"},
    {"jet", "crocodile 2", "croc jet"},             {"banana 1", "dolphin", "banana dolphin"},
    {"octopus", "blueberry", "berry octopus"},    {"balerina", "coffee", "coffee dancer"},
};
// The second page's cards, shuffled once here so no partner sits in its
// picture's place.
constexpr int kSecondOrder[Level170_AllPhase::kPairs] = {6, 11, 2, 15, 9, 0, 13, 4, 14, 7, 1, 10, 3, 12, 8, 5};

constexpr Vector2 kCard{2.3f, 2.2f};
// Wide enough for "chimpanzee" on one line at the smallest caption size;
// the card, which takes the press, stays as it is.
constexpr Vector2 kIcon{2.2f, 1.5f};
constexpr float kColumns[] = {-3.75f, -1.25f, 1.25f, 3.75f};
constexpr float kRows[] = {5.5f, 3.1f, 0.7f, -1.7f};
constexpr float kAnswerY = -4.6f;  // the two chosen pictures and the merge

Level170_Selection* Card(const ObjectBuilder& page, const std::string& name, Vector2 at, Color frame, Color picture) {
    auto card = Make(name, page).At(at).Look(Flat(kCard, frame, 1)).Box();
    card.Add<TouchSpriteRenderer>();
    auto* selection = card.Add<Level170_Selection>();
    selection->render = card.sprite();
    auto icon = Make(name + " picture", card).At(0, -0.05f)
                    .Look({.size = kIcon, .shape = PlaceholderShape::Ellipse, .color = picture, .label = name,
                           .order = 2});
    selection->renderIcon = icon.sprite();
    return selection;
}

eng::ParticleSystem* Sparkle(const ObjectBuilder& parent, const std::string& name, float x) {
    auto* effect = Make(name, parent).At(x, 0, -1).Add<eng::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 0.6f;
    effect->startLifetime = 0.8f;
    effect->startSpeed = 5;
    effect->startSize = 0.3f;
    effect->startColor = Color::FromBytes(255, 230, 120);
    effect->rateOverTime = 0;
    effect->bursts = {{0, 30}};
    effect->fadeOut = true;
    return effect;
}

void BuildLevel37(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(200, 225, 245);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1.5f}, cam);
    auto* quiz = Controller<Level170_AllPhase>(level);

    const Color frame1 = Color::FromBytes(255, 250, 235), frame2 = Color::FromBytes(235, 245, 255);
    auto page1 = Make("Page1", level);
    auto page2 = Make("Page2", level).At(Level170_AllPhase::kPageX, 0);
    for (int k = 0; k < Level170_AllPhase::kPairs; ++k) {
        const Pair& p = kPairs[k];
        const int value = k + 1;
        const Vector2 at{kColumns[k % 4], kRows[k / 4]};
        auto* first = Card(page1, p.first, at, frame1, eng::Placeholder::ColorFor(p.first));
        first->Type1 = static_cast<Level170_Type1>(value);
        quiz->listSpr3.push_back(eng::Placeholder::MakeSprite(p.merged, {3.4f, 2.0f}, PlaceholderShape::Ellipse,
                                                              Color::FromBytes(250, 190, 90)));
    }
    for (int slot = 0; slot < Level170_AllPhase::kPairs; ++slot) {
        const int k = kSecondOrder[slot];
        const Pair& p = kPairs[k];
        const Vector2 at{kColumns[slot % 4], kRows[slot / 4]};
        auto* second = Card(page2, p.second, at, frame2, eng::Placeholder::ColorFor(p.second));
        second->Type2 = static_cast<Level170_Type2>(k + 1);
    }

    // Below the pages: the chosen picture, the plus, the partner tried (with
    // the cross of a wrong one), and the merged picture between them.
    auto answer = Make("Answer", level).At(0, kAnswerY);
    Make("AnswerBack", answer).Look(Flat({9.0f, 2.6f}, Color(1, 1, 1, 0.5f), -2));
    auto render1 = Make("Chosen", answer).At(-Level170_AllPhase::kRenderX, 0).Look(Flat(kIcon, Color::white(), 1));
    auto render2 = Make("Partner", answer).At(Level170_AllPhase::kRenderX, 0).Look(Flat(kIcon, Color::white(), 1));
    render1.sprite()->SetSprite(nullptr);
    render2.sprite()->SetSprite(nullptr);
    auto render3 = Make("Merged", answer).Look(Flat({3.4f, 2.0f}, Color::white(), 3));
    render3.sprite()->SetSprite(nullptr);
    auto plus = Make("Plus", answer).Hidden().Look({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Circle,
                                                    .color = Color::FromBytes(90, 180, 90), .label = "+", .order = 2});
    auto cross = Make("Cross", answer).At(Level170_AllPhase::kRenderX, 0).Hidden()
                     .Look({.size = {1.4f, 1.4f}, .shape = PlaceholderShape::Circle,
                            .color = Color(0.9f, 0.2f, 0.2f, 0.8f), .label = "X", .order = 4});
    Make("AnswerCaption", answer).At(0, 1.6f).Look({.size = {7.0f, 0.6f}, .color = Color(1, 1, 1, 0),
                                                    .label = "Find the partner of each picture", .order = -1});

    quiz->popup1 = page1.transform();
    quiz->popup2 = page2.transform();
    quiz->render1 = render1.sprite();
    quiz->render2 = render2.sprite();
    quiz->render3 = render3.sprite();
    quiz->goCong = plus.go();
    quiz->goX = cross.go();
    quiz->effect1 = Sparkle(answer, "Sparkle1", -1.0f);
    quiz->effect2 = Sparkle(answer, "Sparkle2", 1.0f);
}

}  // namespace

void RegisterScenes_Level37() { SceneRegistry::Register("Level37", SceneKind::Numbered, BuildLevel37); }
