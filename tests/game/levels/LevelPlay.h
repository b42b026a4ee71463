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
#include "game/core/HintModel.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"
#include "game/ui/Popup_Win.h"
#include "support/LevelFixture.h"
#include "support/Screenshot.h"

namespace levels_test {

// What a rub path may add to its rows: a reach past the box's bottom and
// top, the tool's working point (the finger moves by minus it), a cap on
// the rows.
struct RubReach {
    float marginY = 0;
    eng::Vector2 tip{0, 0};
    size_t rows = SIZE_MAX;
};

// A back-and-forth rub over a box: rows `step` apart from the bottom up
// until they cover it, each reaching `margin` past the box's sides.
inline std::vector<eng::Vector2> Rows(eng::Vector2 centre, eng::Vector2 size, float step, float margin,
                                      const RubReach& reach = {}) {
    std::vector<eng::Vector2> path;
    const float left = centre.x - size.x / 2 - margin, right = centre.x + size.x / 2 + margin;
    const float bottom = centre.y - size.y / 2 - reach.marginY, top = centre.y + size.y / 2 + reach.marginY;
    bool forward = true;
    size_t rows = reach.rows;
    for (float y = bottom + step / 2; y < top + step / 2 && rows > 0; y += step, --rows) {
        path.push_back(eng::Vector2{forward ? left : right, y} - reach.tip);
        path.push_back(eng::Vector2{forward ? right : left, y} - reach.tip);
        forward = !forward;
    }
    return path;
}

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
    eng::GameObject* Object(std::string_view name) const {
        eng::GameObject* go = rt.Find(name);
        EXPECT_NE(go, nullptr) << "no object named " << name;
        return go;
    }
    eng::Vector2 At(std::string_view name) const {
        eng::GameObject* go = Object(name);
        if (!go) return {0, 0};
        const eng::Vector3 p = go->transform()->position();
        return {p.x, p.y};
    }
    eng::Vector2 Local(std::string_view name) const {
        eng::GameObject* go = Object(name);
        if (!go) return {0, 0};
        const eng::Vector3 p = go->transform()->localPosition();
        return {p.x, p.y};
    }
    // The world box the object's picture covers, as the player sees it.
    struct Box {
        eng::Vector2 centre, size;
    };
    Box SpriteBox(std::string_view name) const {
        auto* sprite = rt.Get<eng::SpriteRenderer>(name);
        EXPECT_NE(sprite, nullptr) << name << " shows no picture";
        if (!sprite) return {};
        const eng::Bounds b = sprite->bounds();
        return {{b.center.x, b.center.y}, {b.size().x, b.size().y}};
    }
    // A rubbing surface's card: how far its scratch point lies from the
    // finger, and its last measured share (0 shown, 1 rubbed away).
    eng::Vector2 Reach(std::string_view card) const {
        auto* sheet = rt.Get<RubsheetAsset::Rubsheet>(card);
        EXPECT_NE(sheet, nullptr) << card << " is no rubbing surface";
        return sheet ? eng::Vector2{sheet->offset.x, sheet->offset.y} : eng::Vector2{0, 0};
    }
    float Rubbed(std::string_view card) const {
        auto* meter = rt.Get<RubsheetAsset::EraseProgress>(card);
        EXPECT_NE(meter, nullptr) << card << " measures no progress";
        return meter ? meter->GetProgress() : 0;
    }
    bool Shown(std::string_view name) const {
        eng::GameObject* go = rt.Find(name);
        return go && go->activeInHierarchy();
    }
    // Drags the object to a world point and holds it there a few frames, so
    // it ends on the point (it follows the finger 0.9 of the way per frame).
    void DragTo(std::string_view name, eng::Vector2 to) { DragAlong(name, {to, to}, 6); }

    // After StartLevelWithHints: the level's hint pictures arrive (one per
    // hint of its record), each a picture, within 1.5 s of the start.
    ::testing::AssertionResult HintPicturesLoad(size_t count) {
        LevelControl* lc = level();
        if (!lc) return ::testing::AssertionFailure() << "no level";
        rt.StepUntil([&] { return lc->SprHints.size() >= count; }, 90);
        if (lc->SprHints.size() != count)
            return ::testing::AssertionFailure() << lc->SprHints.size() << " hint pictures, not " << count;
        for (size_t i = 0; i < count; ++i)
            if (!lc->SprHints[i]) return ::testing::AssertionFailure() << "hint picture " << i + 1 << " is missing";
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
    // With VELTRA_SHOT_DIR set, the window goes there as `name`.png for a
    // person to look at.
    static void KeepPicture(const std::string& name) {
        if (const char* dir = std::getenv("VELTRA_SHOT_DIR")) {
            EXPECT_TRUE(eng::test::WriteScreenshot(std::string(dir) + "/" + name + ".png"));
        }
    }

    Popup_Win* WinPopup() const {
        if (!DialogManager::Instance) return nullptr;
        Popup_Win* popup = DialogManager::Instance->GetDialog<Popup_Win>();
        return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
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
