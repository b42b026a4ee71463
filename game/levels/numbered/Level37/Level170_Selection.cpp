/*
 * Turns a card's press into a call on the quiz, with Type2 telling which page the card is on.
 */
#include "Level170_Selection.h"

#include "game/core/ColorsGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level170_Selection::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level170_Selection::OnTouch);
}

void Level170_Selection::OnSelected() {
    if (renderIcon) renderIcon->SetColor(ColorsGame::colGey);
    if (render) render->SetColor(ColorsGame::colGey);
    if (touch) touch->ActiveFalse();
}

void Level170_Selection::OnTouch() {
    Level170_AllPhase* quiz = Level170_AllPhase::Instance.get();
    eng::SpritePtr picture = renderIcon ? renderIcon->sprite() : nullptr;
    if (Type2 == Level170_Type2::None) {
        // Leaving here also skips the sound and keeps the card usable for later.
        if (quiz && quiz->Choosing) return;
        OnSelected();
        if (quiz) {
            // Set before the second page opens, since its cards are judged against this value.
            quiz->Selection1 = Type1;
            quiz->ShowPopup2(picture);
        }
    } else if (quiz) {
        // A wrong card keeps its colour and touch, so it can be tried again.
        if (static_cast<int>(Type2) == static_cast<int>(quiz->Selection1)) OnSelected();
        quiz->ShowAnswer(static_cast<int>(Type2), picture);
    }
    LevelScript::PutSound();
}
