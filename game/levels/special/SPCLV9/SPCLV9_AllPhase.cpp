/*
 * Runs the restaurant's rounds: cards draw orders, plates receive dishes, and the customer's
 * animations pace the eating. For a dish at the mouth CheckEating comes first and marks the
 * customer busy; the dish then calls OnSuck once, or OnEating for its first bite, OnEating2 for
 * later bites and OnEatingDone at the end. The busy state passes from accepted_ to eating_ and
 * ends once the dish is counted. Cards, plates and pool meet in Draw and CheckPlate, which read
 * their current state at every draw.
 */
#include "game/levels/special/SPCLV9/SPCLV9_AllPhase.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/SpineAnim.h"
#include "game/levels/special/SPCLV9/SPCLV9_Food.h"
#include "game/levels/special/SPCLV9/SPCLV9_Plate.h"
#include "game/toolkit/LevelScript.h"

using Type = SPCLV9_OrderType;

void SPCLV9_AllPhase::Start() {
    LevelScript::FaceCamera(canvas.get());
    // A card excludes just the ones drawn before it: the first none, the second card 0, the third
    // cards 0 and 1. Cards are drawn before plates are served because Draw picks from the cards'
    // types.
    for (size_t i = 0; i < resources.size(); ++i)
        resources[i].SetTypeRandom(i > 0 ? resources[0].Type : Type::None, i > 1 ? resources[1].Type : Type::None);
    ShowCount();
    // The plates set out empty are served at once, by the same rule as a wrap.
    for (size_t i = 0; i < plates.size(); ++i)
        if (plates[i] && plates[i]->order == Type::None) SetPlate(static_cast<int>(i));
}

// The eaten count is padded to two digits and the goal is not: 0 of 3 shows as 00/3.
void SPCLV9_AllPhase::ShowCount() {
    if (!txtCountEat) return;
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%d", CurrentEat, CountEat);
    txtCountEat->SetText(text);
}

// Returns false and changes nothing when the customer is busy or no card asks for the dish. A true
// result must be followed by OnSuck or OnEating, which turn accepted_ into eating_; without them
// the customer would stay busy.
bool SPCLV9_AllPhase::CheckEating(Type type) {
    if (Busy()) return false;
    for (size_t i = 0; i < resources.size(); ++i) {
        if (resources[i].Type != type) continue;
        accepted_ = true;
        eng::RectTransform* card = resources[i].rectOrder.get();
        // The other two cards, wrapping round: with three cards, i = 1 gives a = 2 and b = 0.
        const size_t a = (i + 1) % resources.size(), b = (i + 2) % resources.size();
        auto redraw = [this, i, a, b] {
            resources[i].SetTypeRandom(resources[a].Type, resources[b].Type);
            if (eng::RectTransform* c = resources[i].rectOrder.get())
                eng::Tween::AnchorPosX(*c, SPCLV9_OrderResource::kShownX, kCardMove);
        };
        if (!card) {
            redraw();
            return true;
        }
        // redraw works through a bare `this`, so self has to be tested before it runs. Until the
        // slide ends the card keeps its old Type, and Draw still treats that dish as ordered.
        eng::Ref<SPCLV9_AllPhase> self(this);
        eng::Tween::AnchorPosX(*card, SPCLV9_OrderResource::kHiddenX, kCardMove).OnComplete([self, redraw] {
            if (self) redraw();
        });
        return true;
    }
    return false;
}

// When the animation cannot play, `then` runs before this returns, so callers must have their
// state set beforehand.
void SPCLV9_AllPhase::PlayThen(const std::string& name, Callback then) {
    if (anim && anim->Play(name, true, 1, then) > 0) return;
    if (then) then();
}

void SPCLV9_AllPhase::Bite(Callback eventEat, Callback eventChew) {
    LevelScript::Effect(clipEat);
    eng::Ref<SPCLV9_AllPhase> self(this);
    PlayThen("Eat", [self, eventEat, eventChew] {
        if (!self) return;
        // One number picks both the sound and the animation: c = 2 plays clipChew[1] and "Chew_2".
        // A clip missing from the list is skipped and the chain goes on.
        const int c = Module::EasyRandom(1, 4);
        if (static_cast<size_t>(c - 1) < self->clipChew.size()) LevelScript::Effect(self->clipChew[c - 1]);
        if (eventEat) eventEat();
        self->PlayThen("Chew_" + std::to_string(c), [eventChew] {
            if (eventChew) eventChew();
        });
    });
}

void SPCLV9_AllPhase::OnEating(Callback eventEat, Callback eventChew) {
    if (eating_) return;
    OnEmoHappy();
    // Set before Bite: if no animation can play, the whole meal runs inside that call and ends in
    // OnEatingDone, which clears eating_. Set afterwards, it would stay true with nothing left to
    // clear it.
    eating_ = true;
    accepted_ = false;
    Bite(std::move(eventEat), std::move(eventChew));
}

// Takes the second and later bites. It has no eating_ guard because the first bite has already set
// the flag, and a guard would stop the meal there.
void SPCLV9_AllPhase::OnEating2(Callback eventEat, Callback eventChew) {
    OnEmoHappy();
    Bite(std::move(eventEat), std::move(eventChew));
}

void SPCLV9_AllPhase::Idle() {
    if (anim) anim->Play("Idle_" + std::to_string(Module::EasyRandom(1, 3)), true, 1);
}

void SPCLV9_AllPhase::Happy(Callback then) {
    eng::Ref<SPCLV9_AllPhase> self(this);
    PlayThen("Happy_" + std::to_string(Module::EasyRandom(1, 3)), [self, then] {
        if (then) then();
        if (self) self->Idle();
    });
}

// The customer is free before the happy animation starts, so the next dish can be accepted while
// it plays. eventDone comes after one play of it.
void SPCLV9_AllPhase::OnEatingDone(Callback eventDone) {
    OnEatDone();
    eating_ = false;
    Happy(std::move(eventDone));
}

void SPCLV9_AllPhase::OnSuck(Callback eventDone) {
    if (eating_) return;
    OnEmoHappy();
    eating_ = true;
    accepted_ = false;
    if (anim) anim->Play("Suck", true, 1);
    if (sourceSuck && GameConfig::Data.VolumeSound) sourceSuck->Play();
    eng::Ref<SPCLV9_AllPhase> self(this);
    // eating_ stays set for the whole of kSuckTime, so other dishes are refused until this one is
    // counted.
    eng::Tween::DelayedCall(kSuckTime, [self, eventDone] {
        if (!self) return;
        if (self->sourceSuck) self->sourceSuck->Stop();
        if (eventDone) eventDone();
        self->OnEatDone();
        self->eating_ = false;
        self->Happy(nullptr);
    }).SetLink(*this);
}

void SPCLV9_AllPhase::OnEatDone() {
    ++CurrentEat;
    ShowCount();
    if (CurrentEat >= CountEat) Done();
}

void SPCLV9_AllPhase::OnAngry() {
    OnEmoAngry();
    // A customer busy with a dish goes on with it: a new animation here
    // would cut the bite's own chain.
    if (Busy()) return;
    eng::Ref<SPCLV9_AllPhase> self(this);
    PlayThen("Angry", [self] {
        if (self) self->Idle();
    });
}

void SPCLV9_AllPhase::Restart(eng::ParticleSystem* effect) {
    if (!effect) return;
    effect->Stop();
    effect->Play();
}

bool SPCLV9_AllPhase::OrderedOnBelt() const {
    for (const auto& p : plates) {
        // Without this skip an empty plate would match a card still holding None. A plate whose
        // dish was picked up counts as empty too, since the dish clears its order.
        if (!p || p->order == Type::None) continue;
        for (const SPCLV9_OrderResource& card : resources)
            if (card.Type == p->order) return true;
    }
    return false;
}

// Keeps the level winnable: with Flan and Kimbap on the belt and cards asking for Hamburger,
// Dumplings and Macarons, the draw is one of those three. Once an ordered dish is on the belt, the
// draw is from the whole menu.
SPCLV9_OrderType SPCLV9_AllPhase::Draw() const {
    if (!OrderedOnBelt() && !resources.empty())
        return resources[static_cast<size_t>(Module::EasyRandom(0, static_cast<int>(resources.size())))].Type;
    return static_cast<Type>(Module::EasyRandom(0, SPCLV9_Menu::kDishes));
}

// CheckPlate answers true for a refused draw, so the loop runs until the first false. Draws can
// keep failing while all copies of the drawn dishes are in use.
void SPCLV9_AllPhase::SetPlate(int Index) {
    if (Index < 0 || static_cast<size_t>(Index) >= plates.size() || !plates[static_cast<size_t>(Index)]) return;
    for (int draw = 0; draw < kMaxDraws; ++draw)
        if (!CheckPlate(Index, Draw())) return;
    // Nothing could be placed: the plate rides empty to its next wrap.
    plates[static_cast<size_t>(Index)]->SetPlate(Type::None);
}

// True means refused: a bad type or index, a dish another plate already shows, or no free copy. A
// dish still on this plate is active and so not free; a plate wrapping with its Flan gets Flan
// again only from another copy.
bool SPCLV9_AllPhase::CheckPlate(int Index, Type type) {
    if (type == Type::None || Index < 0 || static_cast<size_t>(Index) >= plates.size()) return true;
    for (size_t i = 0; i < plates.size(); ++i)
        if (static_cast<int>(i) != Index && plates[i] && plates[i]->order == type) return true;
    SPCLV9_Food* dish = nullptr;
    for (const SPCLV9_ListFood& set : foods) {
        const size_t k = static_cast<size_t>(SPCLV9_Menu::Index(type));
        if (k < set.foods.size() && set.foods[k] && set.foods[k]->Free()) {
            dish = set.foods[k].get();
            break;
        }
    }
    if (!dish) return true;
    SPCLV9_Plate* plate = plates[static_cast<size_t>(Index)].get();
    // Must come before `food` is set: the plate's SetPlate sends whatever `food` holds back to the
    // pool, which would switch the new dish off.
    plate->SetPlate(type);
    plate->food = dish;
    dish->gameObject()->SetActive(true);
    dish->CallStart();
    dish->transform()->SetParent(plate->transform(), false);
    dish->plate = plate;
    dish->transform()->SetLocalPosition({0, SPCLV9_Menu::PlateY(type), 0});
    return false;
}
