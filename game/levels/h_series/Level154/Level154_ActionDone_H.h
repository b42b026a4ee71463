#pragma once
// The final screen's task: its animator is off until PlayAnim; the final
// animation then calls DoneAction, which shows the love face (when set) and
// reports.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/core/EmojiControl.h"
#include "game/core/ItemGame.h"

class Level154_ActionDone_H : public ItemGame {
public:
    eng::Ref<EmojiControl> emoji;  // may be empty
    eng::Ref<eng::Animator> animator;

    static void RegisterMethods(eng::MethodTable& m) { m.Add("DoneAction", &Level154_ActionDone_H::DoneAction); }

    void Start() override {
        animator = GetComponent<eng::Animator>();
        if (animator) animator->SetEnabled(false);
    }
    void PlayAnim() {
        if (animator) animator->SetEnabled(true);
    }
    void DoneAction() {
        if (emoji) emoji->OnLove();
        Done();
    }
};
