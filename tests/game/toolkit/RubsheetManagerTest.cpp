// The card managers: what they make, what they keep, which card object is
// live, and the messages for what is missing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/LevelCtrl.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/ExtendedRubsheetManager.h"
#include "game/toolkit/RubsheetManager.h"
#include "support/TestRuntime.h"

using namespace RubsheetAsset;
using RubsheetAssetTalDev::ExtendedRubsheetManager;
using eng::GameObject;

namespace {

// Every test gets a fresh fixture object, so the runtime and both textures start new and nothing
// made in one test's scene carries over to the next.
class RubsheetManagerTest : public ::testing::Test {
protected:
    eng::test::TestRuntime rt;
    // The picture is wider than it is high so that a mask made with width and height swapped fails
    // the size checks.
    eng::Texture2DPtr picture = eng::Texture2D::Create(64, 32);
    eng::Texture2DPtr brush = eng::Texture2D::Create(8, 8);

    // Plain pointers to objects that live in the built scene. They are collected during the build
    // so a test can reach the objects afterwards without searching by name.
    struct Objects {
        Rubsheet* card = nullptr;
        GameObject* mesh = nullptr;
        GameObject* sprite = nullptr;
        GameObject* image = nullptr;
    };
    // A card holder with the three card objects, configured by a manager of
    // type M that `set` fills in before the scene wakes.
    template <class M>
    Objects Build(const std::function<void(M&, Objects&)>& set, const std::function<void()>& first = {}) {
        // The builder below fills this through a reference, and the copy handed back is what tests
        // use once the scene is awake.
        Objects o;
        rt.BuildScene([&](eng::Scene&) {
            // Runs before anything else is created, so a test can put objects in the scene that
            // must wake ahead of the card's holder.
            if (first) first();
            // This tagged camera is in every scene built here. It is what eng::Camera::main()
            // should find, and so the fallback for a card that has been given no camera.
            eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>()->gameObject()->tag = "MainCamera";
            GameObject* holder = GameObject::Create("Scratch");
            o.mesh = GameObject::Create("MeshCard", holder->transform());
            o.mesh->AddComponent<eng::MeshFilter>();
            o.mesh->AddComponent<eng::MeshRenderer>();
            o.sprite = GameObject::Create("SpriteCard", holder->transform());
            o.sprite->AddComponent<eng::SpriteRenderer>();
            // Unlike the other two card objects, this one gets no component for drawing. The
            // missing-pieces test depends on that.
            o.image = GameObject::Create("ImageCard", holder->transform());
            o.card = holder->AddComponent<Rubsheet>();
            M* m = holder->AddComponent<M>();
            // From here on the manager gets defaults that suit all the tests. `set` is called
            // after them, so a test can replace any of these values and can also fill in the card
            // itself before the manager runs.
            m->Card = o.card;
            m->ScratchSurfaceSprite = eng::Sprite::Create(picture);
            m->EraseTexture = brush;
            m->MeshCard = o.mesh;
            m->SpriteCard = o.sprite;
            m->ImageCard = o.image;
            set(*m, o);
        });
        return o;
    }
};

// The card starts with no materials and no camera, so everything checked here was put there by the
// manager while the scene woke, before a single frame was stepped.
TEST_F(RubsheetManagerTest, MakesTheMaterialsAndSwitchesToTheSpriteCard) {
    auto o = Build<RubsheetManager>([](RubsheetManager& m, Objects&) {
        m.RenderType = RubsheetManager::RubsheetRenderType::SpriteRenderer;
        m.Mode = Rubsheet::ScratchMode::Restore;
        m.EraseTextureScale = {2, 3};
        m.ScratchSurfaceSpriteHasAlpha = true;
    });
    Rubsheet& card = *o.card;
    ASSERT_TRUE(card.ScratchSurface && card.Eraser && card.Progress);
    EXPECT_EQ(card.ScratchSurface->effect(), eng::ShaderEffect::ScratchSurface);
    EXPECT_EQ(card.ScratchSurface->mainTexture(), picture);
    EXPECT_EQ(card.Eraser->mainTexture(), brush);
    EXPECT_EQ(card.Eraser->GetInt(Rubsheet::BlendOpShaderParam), 2) << "restore subtracts";
    EXPECT_EQ(card.Progress->effect(), eng::ShaderEffect::MaskProgressCutOff);
    EXPECT_EQ(card.BrushScale, eng::Vector2(2, 3));
    EXPECT_EQ(card.MainCamera.get(), eng::Camera::main());
    // Exactly one of the three card objects may stay active. The render type picks it, and Surface
    // must point at that same object.
    EXPECT_TRUE(o.sprite->activeSelf());
    EXPECT_FALSE(o.mesh->activeSelf());
    EXPECT_FALSE(o.image->activeSelf());
    EXPECT_EQ(card.Surface.get(), o.sprite->transform());
    auto* sr = o.sprite->GetComponent<eng::SpriteRenderer>();
    // The renderer and the card share one material object. A mask set on the card's ScratchSurface
    // therefore shows on the sprite with no further copying.
    EXPECT_EQ(sr->sharedMaterial(), card.ScratchSurface);
    ASSERT_NE(sr->sprite(), nullptr);

    // The card sets itself up from that surface on its first frame.
    rt.StepFrame();
    ASSERT_NE(card.RenderTexture, nullptr);
    // The mask takes its size from the picture, 64 by 32.
    EXPECT_EQ(card.RenderTexture->width(), 64);
    EXPECT_EQ(card.RenderTexture->height(), 32);
    // One mask serves two readers: the surface material, which hides the scratched parts, and the
    // progress material, which measures them.
    EXPECT_EQ(card.ScratchSurface->GetTexture("_MaskTex"), card.RenderTexture);
    EXPECT_EQ(card.Progress->GetTexture("_MainTex"), card.RenderTexture);
    EXPECT_EQ(card.Progress->GetTexture("_SourceTex"), picture);
}

// The card gets its own camera and materials inside `set`, before the manager wakes, so the
// manager finds those places taken and has to leave them alone.
TEST_F(RubsheetManagerTest, KeepsWhatTheCardAlreadyHasAndOnlySetsScaleAndMode) {
    eng::MaterialPtr surface = eng::Material::Create("Scratch/Surface");
    eng::MaterialPtr eraser = eng::Material::Create("Scratch/Brush");
    eng::MaterialPtr progress = eng::Material::Create("Scratch/Progress");
    eng::Camera* own = nullptr;
    auto o = Build<RubsheetManager>([&](RubsheetManager& m, Objects& objects) {
        // The scene also holds the tagged main camera, so the check on MainCamera tells a kept
        // camera from one that was looked up.
        own = GameObject::Create("Own Camera")->AddComponent<eng::Camera>();
        objects.card->MainCamera = own;
        objects.card->ScratchSurface = surface;
        objects.card->Eraser = eraser;
        objects.card->Progress = progress;
        m.RenderType = RubsheetManager::RubsheetRenderType::MeshRenderer;
        m.EraseTextureScale = {0.5f, 0.5f};
    });
    EXPECT_EQ(o.card->MainCamera.get(), own);
    EXPECT_EQ(o.card->ScratchSurface, surface);
    EXPECT_EQ(o.card->Eraser, eraser);
    EXPECT_EQ(o.card->Progress, progress);
    // Build gave the manager a brush texture, yet this material was made without one. A null here
    // shows that the texture goes only onto an eraser the manager makes itself.
    EXPECT_EQ(eraser->mainTexture(), nullptr) << "the card's own brush keeps its texture";
    EXPECT_EQ(o.card->BrushScale, eng::Vector2(0.5f, 0.5f));
    EXPECT_TRUE(o.mesh->activeSelf());
    EXPECT_FALSE(o.sprite->activeSelf());
}

TEST_F(RubsheetManagerTest, MissingPiecesAreConsoleErrors) {
    // Capture has to start before the scenes are built, because the messages are logged while the
    // managers wake.
    eng::Log::StartCapture();
    Build<RubsheetManager>([](RubsheetManager& m, Objects&) {
        m.RenderType = RubsheetManager::RubsheetRenderType::CanvasRenderer;  // the image card has no Image
    });
    // The second scene holds a manager with no Card at all, which is a different error from the
    // missing image component above.
    rt.BuildScene([](eng::Scene&) { GameObject::Create("Lonely")->AddComponent<RubsheetManager>(); });
    std::vector<eng::LogLine> lines = eng::Log::StopCapture();
    bool cardless = false, missing = false;
    // Other lines may be logged as well, so the loop looks for the two errors in any order. The
    // null card message must match exactly, while the other only has to name the card object.
    for (const auto& line : lines) {
        cardless |= line.level == eng::LogLevel::Error && line.text == "Rubsheet is null!";
        missing |= line.level == eng::LogLevel::Error && line.text.find("ImageCard") != std::string::npos;
    }
    EXPECT_TRUE(cardless);
    EXPECT_TRUE(missing);
}

// Two cameras are present, the level's and the tagged one that Build makes, so the first check
// shows which of them the extended manager prefers.
TEST_F(RubsheetManagerTest, ExtendedManagerTakesTheLevelCameraAndTheBrushItMadeFollowsSetEraseTexture) {
    eng::Camera* levelCam = nullptr;
    auto o = Build<ExtendedRubsheetManager>(
        [&](ExtendedRubsheetManager& m, Objects&) { m.RenderType = RubsheetManager::RubsheetRenderType::SpriteRenderer; },
        [&] {  // the level's controller wakes before the card's holder
            levelCam = GameObject::Create("Level Camera")->AddComponent<eng::Camera>();
            GameObject::Create("LevelCtrl")->AddComponent<LevelCtrl>()->cam = levelCam;
        });
    EXPECT_EQ(o.card->MainCamera.get(), levelCam);
    auto* m = o.card->GetComponent<ExtendedRubsheetManager>();
    // A texture object other than the fixture's brush, so the last check cannot pass on the
    // texture the eraser started with.
    auto other = eng::Texture2D::Create(4, 4);
    m->SetEraseTexture(other);
    EXPECT_EQ(o.card->Eraser->mainTexture(), other);
}

// The start action needs a working card, so a disabled one has to be enabled for a while, cleared
// and then put back as it was.
TEST_F(RubsheetManagerTest, ExtendedManagerClearActionKeepsADisabledCardsClearedMaskAndDisablesItAgain) {
    auto o = Build<ExtendedRubsheetManager>([&](ExtendedRubsheetManager& m, Objects&) {
        m.MainCamera = GameObject::Create("Cam")->AddComponent<eng::Camera>();
        m.RenderType = RubsheetManager::RubsheetRenderType::SpriteRenderer;
        m.startAction = ExtendedRubsheetManager::StartAction::Clear;
    });
    // The configuration enabled the card; a scene that wants it off turns it
    // off before the first frame.
    o.card->SetEnabled(false);
    // The start action is spread over frames, and six are enough for it to finish and for the card
    // to be switched off again.
    rt.StepFrames(6);
    auto* m = o.card->GetComponent<ExtendedRubsheetManager>();
    EXPECT_TRUE(m->hasAppliedStartAction);
    // A mask exists although the card was off before its first frame, so the card must have run
    // its set-up during the start action.
    ASSERT_NE(o.card->RenderTexture, nullptr);
    EXPECT_EQ(o.card->RenderTexture->Coverage(), 0.0);
    EXPECT_FALSE(o.card->enabled()) << "disabled again after the start action";
    // The card clears its mask on its first update. With this flag down that clear is already past
    // and cannot wipe the mask later.
    EXPECT_FALSE(o.card->isFirstFrame);
}

TEST_F(RubsheetManagerTest, ACopiedCardScratchesItsOwnSurfaceWithItsOwnMask) {
    auto o = Build<RubsheetManager>([](RubsheetManager& m, Objects&) {
        m.RenderType = RubsheetManager::RubsheetRenderType::SpriteRenderer;
    });
    GameObject* holder = o.card->gameObject();
    auto* meter = holder->AddComponent<EraseProgress>();
    meter->Card = o.card;
    // The original runs its set-up before it is copied, so it already holds a mask that the copy
    // could wrongly go on using.
    rt.StepFrame();
    GameObject* copy = eng::Instantiate(*holder);
    rt.StepFrame();
    auto* card2 = copy->GetComponent<Rubsheet>();
    ASSERT_NE(card2, nullptr);
    EXPECT_EQ(card2->Surface->gameObject()->name, "SpriteCard");
    EXPECT_EQ(card2->Surface->parent(), copy->transform()) << "the copy's own card object";
    // References between components of the copied holder must point inside the copy. Otherwise the
    // second meter would measure the first card.
    EXPECT_EQ(copy->GetComponent<EraseProgress>()->Card.get(), card2);
    ASSERT_NE(card2->RenderTexture, nullptr);
    // With a shared mask, a stroke on one card would show on both.
    EXPECT_NE(card2->RenderTexture, o.card->RenderTexture);
}

}  // namespace
