#pragma once
// What the level play-through tests share: where an object is, and the end
// of a won level as the player sees it (the level manager took the win, so
// play is over and held, and the win popup opens).
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ContentRecord.h"
#include "game/core/DialogManager.h"
#include "game/core/GameManager.h"
#include "game/core/HintPictures.h"
#include "game/core/HintModel.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"
#include "game/ui/Popup_Win.h"
#include "support/LevelFixture.h"
#include "support/Screenshot.h"

namespace levels_test {

using eng::test::Rows;
using eng::test::RubReach;

class LevelPlay : public eng::test::LevelFixture {
protected:
    // The level entered with the hint records the boot's preload would have
    // read (the fixture's boot skips the preload).
    void StartLevelWithHints(std::string_view scene) {
        Boot();
        if (GameManager* gm = GameManager::Instance.get())
            if (auto hints = LoadContentRecord<HintModel>("HintModel")) gm->Hint = *hints;
        LoadLevel(scene);
    }
    // After StartLevelWithHints: the level's hint phases are known (one per
    // hint of its record) within 1.5 s of the start, and each phase has a
    // picture for the hint popup to show.
    ::testing::AssertionResult HintPicturesLoad(size_t count) {
        LevelControl* lc = level();
        if (!lc) return ::testing::AssertionFailure() << "no level";
        rt.StepUntil([&] { return lc->SprHints.size() >= count; }, 90);
        if (lc->SprHints.size() != count)
            return ::testing::AssertionFailure() << lc->SprHints.size() << " hint pictures, not " << count;
        for (size_t i = 0; i < count; ++i)
            if (!HintPicture(*lc, static_cast<int>(i)))
                return ::testing::AssertionFailure() << "hint picture " << i + 1 << " is missing";
        return ::testing::AssertionSuccess();
    }

    // The window as the player sees it now, read at world points of the
    // main camera's view.
    struct WindowPicture {
        std::optional<eng::ImageData> image;
        eng::Color32 At(eng::Vector2 world) const {
            const eng::Vector3 sp = eng::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
            return image->At(static_cast<int>(sp.x), image->height - 1 - static_cast<int>(sp.y));
        }
    };
    static WindowPicture Picture() { return {eng::test::CaptureScreen()}; }
    static bool Near(eng::Color32 a, eng::Color32 e, int tolerance) {
        return std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance &&
               std::abs(a.b - e.b) <= tolerance;
    }
    // After PlayUntilWon: the win reached the level manager and the win
    // popup opens within `seconds`.
    ::testing::AssertionResult WinPopupOpens(float seconds) {
        if (IsGamePlay() || !PendingGame())
            return ::testing::AssertionFailure() << "the level manager did not take the win";
        if (!rt.StepUntil([this] { return WinPopup() != nullptr; }, static_cast<int>(seconds * 60)))
            return ::testing::AssertionFailure() << "no win popup within " << seconds << " s";
        return ::testing::AssertionSuccess();
    }
};

}  // namespace levels_test
