// Camera fitting and the level thumbnail, the game's button, pinch zoom,
// the rope's sag and the makers' isometric floor.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/CameraFit.h"
#include "game/core/GameManager.h"
#include "game/core/RopeSimulation.h"
#include "game/core/Tester.h"
#include "game/core/UIButton.h"
#include "game/core/ZoomInZoomOut.h"
#include "support/TestRuntime.h"

namespace fs = std::filesystem;

namespace {

using CameraHelpers = eng::test::RuntimeTest;

// The expected sizes follow from a fixed half width of 5.4 with a floor of 9.6. For 1080x2400 that
// gives 5.4 * 2400 / 1080 = 12, and for 1080x1920 exactly 9.6. A 1536x2048 screen would come out
// at 7.2, so the floor holds and more width shows instead.
TEST(CameraFitSize, TallScreensShowTheWidthWideOnesTheHeight) {
    struct Case {
        int w, h;
        float size;
    };
    // 1080x1920 and 540x960 share one shape and must give one size, as do 1080x2400 and 720x1600:
    // the ratio counts, not the pixel count.
    const Case cases[] = {{1080, 2400, 12.0f}, {1080, 1920, 9.6f}, {1536, 2048, 9.6f}, {540, 960, 9.6f},
                          {720, 1600, 12.0f},  {1920, 1080, 9.6f}};
    for (const Case& c : cases) EXPECT_NEAR(CameraFit::FitSize(c.w, c.h), c.size, 1e-4f) << c.w << "x" << c.h;
}

// The screen size is set before the scene is built, so the component meets the tall screen when it
// starts. The test never assigns CameraFit's own cam field, so the last check shows that the
// component finds the camera by itself.
TEST_F(CameraHelpers, CameraFitSetsItsCameraOnTheFirstFrame) {
    eng::Screen::SetSize(1080, 2400);
    eng::Camera* cam = nullptr;
    rt.BuildScene("Level1", [&](eng::Scene&) {
        auto* go = eng::GameObject::Create("Main Camera");
        cam = go->AddComponent<eng::Camera>();
        go->AddComponent<CameraFit>();
    });
    rt.StepFrame();
    EXPECT_NEAR(cam->orthographicSize, 12.0f, 1e-4f);
    EXPECT_EQ(CameraFit::Instance->cam.get(), cam);
    // The screen size is static state; without this reset the tall screen would carry over into
    // tests that run later in the same process.
    eng::Screen::Reset();
}

// Gives the thumbnail tests a private content folder, so that which levels have a picture is
// decided here and not by the shipped content. Tests fill the GameManager's lists by hand and then
// call GetThumbnail directly, without stepping a frame.
class ThumbnailTest : public eng::test::RuntimeTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run in parallel out of each other's folder.
        // Tests within one process share the name, which is why the folder is emptied first.
        root_ = fs::temp_directory_path() / ("veltra-camfit-" + std::to_string(::getpid()));
        // copy_file throws when its target exists, so files left by a run that was cut short would
        // make the set-up fail.
        fs::remove_all(root_);
        // One picture serves for every level, so the files have equal contents. The tests
        // therefore compare sprite pointers, never pixels.
        const fs::path picture = fs::path(VELTRA_TEST_DATA) / "content/Thumbs/thumb_lv1.png";
        // Special level 2 and decor level 1 have no picture.
        for (const char* path : {"SPC/Thumbs/thumb_lv1.png", "SPC/Thumbs/thumb_lv3.png", "Decor/Thumbs/thumb_lv2.png"}) {
            // copy_file does not create directories. Calling this again for a folder that exists,
            // as for the second SPC picture, is harmless.
            fs::create_directories((root_ / path).parent_path());
            fs::copy_file(picture, root_ / path);
        }
        eng::Resources::Reset();
        eng::Resources::SetRoot(root_.string());
    }
    void TearDown() override {
        // Resources are reset before the folder is deleted, so that no content root is left
        // pointing at a missing directory.
        eng::Resources::Reset();
        fs::remove_all(root_);
    }

    // The scene's name is the input under test: GetThumbnail works out the kind and number of the
    // level from names such as "Level25", "SPCLV3" or "Decor1". The call also sets gm_, so a test
    // must call it before it fills a thumbnail list.
    CameraFit* Scene(const std::string& name) {
        CameraFit* fit = nullptr;
        rt.BuildScene(name, [&](eng::Scene&) {
            gm_ = eng::GameObject::Create("Game")->AddComponent<GameManager>();
            fit = eng::GameObject::Create("Camera")->AddComponent<CameraFit>();
        });
        return fit;
    }

    fs::path root_;
    GameManager* gm_ = nullptr;
};

// Level 25 has the zero-based index 24, and with 20 pictures 24 % 20 = 4, so the fifth picture is
// expected.
TEST_F(ThumbnailTest, NumberedLevelsWrapAroundTheirList) {
    CameraFit* fit = Scene("Level25");
    for (int i = 0; i < 20; ++i) gm_->sprThumbs.push_back(eng::Placeholder::MakeSprite("t" + std::to_string(i), {1, 1}));
    fit->GetThumbnail();
    EXPECT_EQ(fit->screenshotSprite, gm_->sprThumbs[4]);
}

// Going by position fails here: level 3 has index 2, past the end of a two-entry list, and
// wrapping it gives 2 % 2 = 0, the picture of level 1. The right sprite sits at index 1.
TEST_F(ThumbnailTest, SpecialLevelShowsItsOwnPictureWhenAnEarlierOneIsMissing) {
    CameraFit* fit = Scene("SPCLV3");
    // The loader skipped level 2: the list holds levels 1 and 3.
    gm_->sprThumbSPCs = {eng::Sprite::Load("SPC/Thumbs/thumb_lv1"), eng::Sprite::Load("SPC/Thumbs/thumb_lv3")};
    // Guards the test itself: if both loads failed, both entries would be null and the comparison
    // below would prove nothing.
    ASSERT_NE(gm_->sprThumbSPCs[0], gm_->sprThumbSPCs[1]);
    fit->GetThumbnail();
    EXPECT_EQ(fit->screenshotSprite, gm_->sprThumbSPCs[1]);
}

// The only entry belongs to level 2 but sits at index 0, where level 1 would look by position. A
// missing picture must end as null, not as a neighbour's picture.
TEST_F(ThumbnailTest, LevelWithoutAPictureShowsNoOtherLevelsPicture) {
    CameraFit* fit = Scene("Decor1");
    gm_->sprThumbDecors = {eng::Sprite::Load("Decor/Thumbs/thumb_lv2")};
    fit->GetThumbnail();
    EXPECT_EQ(fit->screenshotSprite, nullptr);
}

// An empty list differs from a list without this level's picture: the sprite is kept, not cleared.
// Wrapping an index around an empty list would also mean a remainder by zero, which is undefined.
TEST_F(ThumbnailTest, EmptyListLeavesThePictureAlone) {
    CameraFit* fit = Scene("SPCLV3");
    // A sprite of its own is needed, since with a null start "left alone" and "cleared" would look
    // the same.
    auto before = eng::Placeholder::MakeSprite("before", {1, 1});
    fit->screenshotSprite = before;
    fit->GetThumbnail();
    EXPECT_EQ(fit->screenshotSprite, before);
}

class ButtonTest : public eng::test::RuntimeTest {
protected:
    // Type and scale are set while the scene is being built, and one frame runs afterwards, so the
    // button's start-up code sees both. Each call builds a new scene, and the returned pointer
    // belongs to that scene.
    UIButton* Button(TypeButton type, eng::Vector3 scale) {
        UIButton* b = nullptr;
        rt.BuildScene([&](eng::Scene&) {
            auto* go = eng::GameObject::Create("Button");
            go->transform()->SetLocalScale(scale);
            b = go->AddComponent<UIButton>();
            b->Type = type;
        });
        rt.StepFrame();
        return b;
    }
    // Default event data is enough because the tests call the pointer handlers directly, without
    // sending input through an event system.
    eng::PointerEventData e_;
};

// If the scale of zero were taken as the resting scale, the press would give 0 * 1.1 = 0 and the
// button would stay invisible. With a rest of 1, pressing gives 1.1 and releasing returns to 1.
TEST_F(ButtonTest, BubbleRestsAtOneWhenLaidOutAtZero) {
    UIButton* b = Button(TypeButton::Bubble, {0, 0, 0});
    b->OnPointerDown(e_);
    EXPECT_EQ(b->transform()->localScale(), (eng::Vector3{1.1f, 1.1f, 1.1f}));
    b->OnPointerUp(e_);
    EXPECT_EQ(b->transform()->localScale(), (eng::Vector3{1, 1, 1}));
}

// An Animator button ignores the pointer click itself and fires from OnClick instead, so its count
// goes 0 then 1, while Bubble and Lock go 1 then 2.
TEST_F(ButtonTest, ClickFiresByTypeAndSetUpEventKeepsOnlyTheLast) {
    struct Case {
        TypeButton type;
        int clicks;
    };
    for (const Case c : {Case{TypeButton::Bubble, 1}, Case{TypeButton::Lock, 1}, Case{TypeButton::Animator, 0}}) {
        UIButton* b = Button(c.type, {1, 1, 1});
        int first = 0, second = 0;
        b->SetUpEvent([&] { ++first; });
        // The second call replaces the first handler rather than adding to it; with both kept, one
        // click would run two actions.
        b->SetUpEvent([&] { ++second; });
        b->OnPointerClick(e_);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, c.clicks) << static_cast<int>(c.type);
        b->OnClick();  // the animation event clicks every type
        EXPECT_EQ(second, c.clicks + 1);
    }
}

// The arguments are position and movement of one finger, then of the other. Position minus
// movement gives the earlier distance, which decides the direction: fingers that close in enlarge
// the view, fingers that spread shrink it. The steps build on each other, 5 to 7 to 3 to 2 to 10,
// so their order matters.
TEST_F(CameraHelpers, PinchZoomsByFingerMovementWithinTheLimits) {
    eng::Camera* cam = nullptr;
    ZoomInZoomOut* zoom = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        auto* go = eng::GameObject::Create("Camera");
        cam = go->AddComponent<eng::Camera>();
        cam->orthographicSize = 5;
        zoom = go->AddComponent<ZoomInZoomOut>();
    });
    rt.StepFrame();
    // Moving together, same distance apart: no change.
    zoom->Pinch({100, 0}, {10, 0}, {200, 0}, {10, 0});
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
    // Closing in by 10 each: |(10,0) - (-10,0)| * 0.1 = 2 more.
    zoom->Pinch({110, 0}, {10, 0}, {190, 0}, {-10, 0});
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
    // Spreading apart by 20 each: 4 less.
    zoom->Pinch({80, 0}, {-20, 0}, {220, 0}, {20, 0});
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3);
    // The fingers spread by 100 each, so the change is 200 * 0.1 = 20. That would take 3 down to
    // -17, and the lower limit of 2 stops it.
    zoom->Pinch({0, 0}, {-100, 0}, {300, 0}, {100, 0});
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2);  // clamped
    // A negative wheel step widens the view, the opposite of spreading the fingers.
    zoom->Wheel(-20);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 10);
}

TEST(RopeSimulationSag, EndsOnThePointsLowestInTheMiddle) {
    const auto points = RopeSimulation::SagPoints({0, 0, 0}, {9, 0, 0}, 10, 2);
    // An assertion that stops the test, because the fixed indices below would read past the end of
    // a shorter list.
    ASSERT_EQ(points.size(), 10u);
    EXPECT_NEAR(points.front().y, 0, 1e-5f);
    EXPECT_NEAR(points.back().x, 9, 1e-5f);
    EXPECT_NEAR(points.back().y, 0, 1e-5f);
    // Ten points leave nine gaps, so no point falls on the exact middle and the full sag of 2 is
    // not reached. Points 4 and 5 lie at 4/9 and 5/9 of the way: 2 * sin(80 degrees) = 1.9696
    // below the line, equal by symmetry.
    EXPECT_NEAR(points[4].y, -1.9696f, 1e-3f);
    EXPECT_NEAR(points[5].y, -1.9696f, 1e-3f);
    for (const auto& p : points) EXPECT_GE(p.y, points[4].y - 1e-5f);
}

// Tiles are laid outwards from the centre and mirrored. A column step moves x by 0.33, a row step
// moves x by 0.165 and y by 0.085, and tiles on an axis are not doubled: one row of two columns
// gives 3 tiles, two rows of one column give 5.
TEST_F(CameraHelpers, IsometricFloorLaysTilesByRowAndColumn) {
    struct Case {
        int rows, cols;
        std::vector<std::pair<float, float>> tiles;  // x, y in creation order
    };
    const Case cases[] = {
        {0, 3, {}},
        {1, 2, {{0, 0}, {0.33f, 0}, {-0.33f, 0}}},
        {2, 1, {{0, 0}, {0.165f, 0.085f}, {-0.165f, 0.085f}, {0.165f, -0.085f}, {-0.165f, -0.085f}}},
    };
    for (const Case& c : cases) {
        eng::Transform* parent = nullptr;
        GenerateMapIsomatric* map = nullptr;
        rt.BuildScene([&](eng::Scene&) {
            parent = eng::GameObject::Create("Floor")->transform();
            map = eng::GameObject::Create("Tool")->AddComponent<GenerateMapIsomatric>();
            map->trfParent = parent;
            map->Row = c.rows;
            map->Col = c.cols;
        });
        map->GenerateMap();
        // The count must match before the loop, which uses the child's index to read the expected
        // list.
        ASSERT_EQ(parent->childCount(), static_cast<int>(c.tiles.size())) << c.rows << "x" << c.cols;
        for (int i = 0; i < parent->childCount(); ++i) {
            eng::Transform* t = parent->GetChild(i);
            EXPECT_NEAR(t->position().x, c.tiles[i].first, 1e-5f);
            EXPECT_NEAR(t->position().y, c.tiles[i].second, 1e-5f);
            // z carries the same value as y, so a tile's depth follows its height on the screen.
            EXPECT_NEAR(t->position().z, c.tiles[i].second, 1e-5f);
            EXPECT_EQ(t->gameObject()->tag, "MapIsomatric");
        }
    }
    // The floor is that of the last case, two rows and one column. Its second tile, at (0.165,
    // 0.085), is named row first, then column.
    EXPECT_EQ(rt.Find("Floor")->transform()->GetChild(1)->gameObject()->name, "1-0");
}

// The result is v - 2 * (v . n) * n, with n of length one. For (3, -4) and (0, 1) the dot product
// is -4, so y becomes -4 + 8 = 4. In the second case x becomes 2 - 4 = -2 and y is kept.
TEST(TesterBounce, VelocityIsReflectedAboutTheNormal) {
    EXPECT_EQ(Tester::Reflect({3, -4}, {0, 1}), (eng::Vector2{3, 4}));
    EXPECT_EQ(Tester::Reflect({2, 1}, {-1, 0}), (eng::Vector2{-2, 1}));
}

}  // namespace
