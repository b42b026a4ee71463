#pragma once
// What the special levels' play-through tests share: a special level
// entered with the special hint records the boot would have read, and the
// face's reactions read as the player sees them.
#include <string>

#include <gtest/gtest.h>

#include "game/core/ContentRecord.h"
#include "game/core/EmojiControl.h"
#include "game/core/GameManager.h"
#include "game/core/HintModel.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/LevelPlay.h"

namespace special_test {

class SpecialPlay : public levels_test::LevelPlay {
protected:
    void StartSpecial(int number) {
        Boot();
        if (GameManager* gm = GameManager::Instance.get())
            if (auto hints = LoadContentRecord<HintModel>("HintSPCModel")) gm->HintSPC = *hints;
        LoadLevel("SPCLV" + std::to_string(number));
    }
    bool TouchOn(const std::string& name) const {
        auto* touch = rt.Get<TouchSpriteRenderer>(name);
        return touch && touch->enabled();
    }
    // Drags the object onto `to` and lets it go there: the last leg comes
    // slowly from `inside` (a point near `to`), so the follow's lag is a
    // hair on that side of `to` and a release exactly at a reach's edge
    // counts as inside it.
    void DropNear(const std::string& name, eng::Vector2 to, eng::Vector2 inside) {
        DragAlong(name, {to, inside, to}, 20);
    }
    EmojiControl* Face() const { return EmojiControl::Instance.get(); }
    // Lets the face's 2 s guard run out, so the next reaction shows.
    void CalmFace() { rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f); }
};

}  // namespace special_test
