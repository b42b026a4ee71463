// The popup registry: opening, finding and closing by type, the input gate,
// close actions, templates and the Space-key shortcut.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/DialogManager.h"
#include "game/ui/Popup_LoadScene.h"
#include "support/InputScript.h"
#include "support/TestRuntime.h"

namespace {

// Drives DialogManager through a small scene built anew for each test: the manager, a parent for
// opened copies and a switched-off branch of templates. Popups are opened and closed by type or by
// pointer, and the checks then read the order of dialogOnActive, the active flag of the copy and
// how often its actions ran. The popup opened last sits at the front of that list, and
// IsOpenDialog answers for the front entry, so order and visibility belong together. Destruction
// completes at the end of a frame, so tests of destroyed popups step one first.
struct PopupA : Dialog {};
struct PopupB : Dialog {};
// Left out of the dialogs list, so opening it takes the path where no template matches.
struct PopupNoTemplate : Dialog {};

class PopupRegistryTest : public eng::test::RuntimeTest {
protected:
    void SetUp() override {
        rt.BuildScene("Boot", [this](eng::Scene&) {
            auto* boot = eng::GameObject::Create("Boot");
            manager_ = boot->AddComponent<DialogManager>();
            auto* popups = eng::GameObject::Create("Popups", boot->transform());
            auto* templates = eng::GameObject::Create("Templates", boot->transform());
            // Switched off before the templates are created under it, so they are never active in
            // the hierarchy and only copies can show.
            templates->SetActive(false);
            templateA_ = eng::GameObject::Create("PopupA", templates->transform())->AddComponent<PopupA>();
            templateB_ = eng::GameObject::Create("PopupB", templates->transform())->AddComponent<PopupB>();
            templateKill_ = eng::GameObject::Create("PopupKill", templates->transform())->AddComponent<PopupA>();
            // A copy of this template leaves the registry and is destroyed when closed, where a
            // copy of templateA_ is hidden and kept.
            templateKill_->onKill = true;
            manager_->dialogParent = popups->transform();
            // templateKill_ is not listed here: it has the same type as templateA_, and the lookup
            // goes by type.
            manager_->dialogs = {templateA_, templateB_};
        });
    }

    DialogManager& dm() { return *manager_; }
    // Reads the object's own flag and not that of its parents; a null popup counts as not showing.
    bool Shows(const Dialog* d) const { return d && d->gameObject()->activeSelf(); }
    // Makes the only template of PopupA one that is destroyed on close.
    void UseKillTemplateForA() { dm().dialogs = {templateKill_, templateB_}; }

    // These pointers do not own anything. The scene owns the objects, so they are valid only while
    // it is loaded.
    DialogManager* manager_ = nullptr;
    PopupA* templateA_ = nullptr;
    PopupB* templateB_ = nullptr;
    PopupA* templateKill_ = nullptr;
};

TEST_F(PopupRegistryTest, InstanceIsPublishedWhenCreated) { EXPECT_EQ(DialogManager::Instance.get(), manager_); }

TEST_F(PopupRegistryTest, FirstOpenMakesACopyUnderTheDialogParentAndShowsIt) {
    PopupA* a = dm().OpenDialog<PopupA>();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, templateA_);
    EXPECT_EQ(a->transform()->parent(), dm().dialogParent.get());
    EXPECT_TRUE(Shows(a));
    EXPECT_FALSE(templateA_->gameObject()->activeInHierarchy());
    ASSERT_EQ(dm().dialogOnActive.size(), 1u);
    EXPECT_EQ(dm().dialogOnActive[0].get(), a);
    EXPECT_EQ(dm().GetDialog<PopupA>(), a);
    EXPECT_EQ(dm().GetDialog<PopupB>(), nullptr);
}

// The list runs [A], then [B, A]. Closing B hides it and moves it to the back, giving [A, B], so A
// counts as the open popup again. Once A is hidden too, no entry is showing.
TEST_F(PopupRegistryTest, OpenAOpenBCloseBLeavesAOpenThenClosingAEndsIt) {
    PopupA* a = dm().OpenDialog<PopupA>();
    PopupB* b = dm().OpenDialog<PopupB>();
    EXPECT_EQ(dm().dialogOnActive.front().get(), b);
    EXPECT_TRUE(dm().IsOpenDialog());

    dm().CloseDialog<PopupB>();
    EXPECT_FALSE(Shows(b));
    EXPECT_TRUE(dm().IsOpenDialog());  // A is first again and shows
    EXPECT_EQ(dm().dialogOnActive.front().get(), a);
    EXPECT_EQ(dm().dialogOnActive.back().get(), b);

    dm().CloseDialog<PopupA>();
    EXPECT_FALSE(dm().IsOpenDialog());
    EXPECT_EQ(dm().GetDialog<PopupA>(), a);  // hidden copies stay for reuse
}

// The list goes [A], [B, A], [A, B]: the second open of A moves the existing copy to the front and
// adds no entry. Both actions are replaced, so close1 never runs.
TEST_F(PopupRegistryTest, OpeningTheSameTypeTwiceReusesTheCopyAndReplacesItsActions) {
    std::vector<std::string> calls;
    PopupA* first = dm().OpenDialog<PopupA>([&] { calls.push_back("open1"); }, [&] { calls.push_back("close1"); });
    dm().OpenDialog<PopupB>();
    PopupA* second = dm().OpenDialog<PopupA>([&] { calls.push_back("open2"); }, [&] { calls.push_back("close2"); });

    EXPECT_EQ(first, second);
    EXPECT_EQ(dm().dialogOnActive.size(), 2u);
    EXPECT_EQ(dm().dialogOnActive.front().get(), second);
    // Drawn above the other popups.
    EXPECT_EQ(second->transform()->GetSiblingIndex(), second->transform()->parent()->childCount() - 1);

    dm().CloseDialog<PopupA>();
    EXPECT_EQ(calls, (std::vector<std::string>{"open1", "open2", "close2"}));
}

TEST_F(PopupRegistryTest, PopupHiddenByItsOwnCodeStaysFirstSoNothingCountsAsOpen) {
    PopupA* a = dm().OpenDialog<PopupA>();
    PopupB* b = dm().OpenDialog<PopupB>();
    // The list stays [B, A] because the registry is not told. IsOpenDialog looks at the hidden B
    // in front and says no, although A still shows behind it.
    b->Close();  // not through the registry
    EXPECT_TRUE(Shows(a));
    EXPECT_EQ(dm().dialogOnActive.front().get(), b);
    EXPECT_FALSE(dm().IsOpenDialog());
}

TEST_F(PopupRegistryTest, OpenWithoutActionsRunsNothing) {
    PopupA* a = dm().OpenDialog<PopupA>();
    // Both flags read true when no action was given, while the callbacks themselves are empty.
    EXPECT_TRUE(a->IsOnOpenComplele());
    EXPECT_TRUE(a->IsOnCloseComplele());
    EXPECT_FALSE(a->OnOpenComplete);
    EXPECT_FALSE(a->OnCloseComplete);
    dm().CloseDialog<PopupA>();
    EXPECT_FALSE(Shows(a));
}

TEST_F(PopupRegistryTest, TypeWithoutTemplateIsALoggedNoOp) {
    // One popup is opened beforehand so the failed open can be seen to leave the list and the open
    // state as they were.
    dm().OpenDialog<PopupA>();
    EXPECT_EQ(dm().OpenDialog<PopupNoTemplate>([] { FAIL() << "no popup, no open action"; }), nullptr);
    EXPECT_TRUE(rt.LogContains("Does not Exist Dialog Open"));
    EXPECT_EQ(dm().dialogOnActive.size(), 1u);
    EXPECT_TRUE(dm().IsOpenDialog());
}

TEST_F(PopupRegistryTest, ClosingATypeThatIsNotThereIsALoggedNoOp) {
    dm().CloseDialog<PopupB>();
    EXPECT_TRUE(rt.LogContains("Does not Exist Dialog Close"));
    // The argument selects the overload that takes a popup instead of a type; null must leave the
    // list alone.
    dm().CloseDialog(nullptr);
    EXPECT_TRUE(dm().dialogOnActive.empty());
}

TEST_F(PopupRegistryTest, KilledPopupRunsItsCloseActionOnceAndAFreshCopyComesNextTime) {
    // Has to come before the first open, since an existing copy would be reused whatever the
    // templates are.
    UseKillTemplateForA();
    int closes = 0;
    PopupA* a = dm().OpenDialog<PopupA>({}, [&] { ++closes; });
    // The handle turns false once the popup is destroyed; the raw pointer cannot tell and must not
    // be followed after the frame step.
    eng::Ref<PopupA> ref(a);
    dm().CloseDialog<PopupA>();
    EXPECT_EQ(closes, 1);
    // The entry goes at once, a frame step before the object itself does.
    EXPECT_TRUE(dm().dialogOnActive.empty());
    rt.StepFrame();  // the destruction happens at the end of the frame
    EXPECT_FALSE(ref);
    EXPECT_EQ(closes, 1) << "the close action ran again when the popup was destroyed";

    // The new copy is not compared with the old address, because freed memory may be handed out
    // again.
    PopupA* again = dm().OpenDialog<PopupA>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Shows(again));
}

TEST_F(PopupRegistryTest, PopupDestroyedWhileOpenRunsItsCloseActionOnce) {
    int closes = 0;
    PopupA* a = dm().OpenDialog<PopupA>({}, [&] { ++closes; });
    // Goes past the registry altogether, so the close action has to come from the destruction
    // itself.
    eng::Destroy(a->gameObject());
    rt.StepFrame();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(dm().IsOpenDialog());  // the gone copy leaves the list
    EXPECT_TRUE(dm().dialogOnActive.empty());
}

// Closing and destruction can both trigger the action. The count must stay at 1 when one follows
// the other.
TEST_F(PopupRegistryTest, ClosedPopupDestroyedLaterDoesNotRepeatItsCloseAction) {
    int closes = 0;
    PopupA* a = dm().OpenDialog<PopupA>({}, [&] { ++closes; });
    dm().CloseDialog<PopupA>();
    eng::Destroy(a->gameObject());
    rt.StepFrame();
    EXPECT_EQ(closes, 1);
}

TEST_F(PopupRegistryTest, CloseActionMayOpenAnotherPopup) {
    PopupB* b = nullptr;
    // The action runs inside CloseDialog, so the list changes while A is still being closed. B
    // must end up in front, not behind the popup that is going away.
    dm().OpenDialog<PopupA>({}, [&] { b = dm().OpenDialog<PopupB>(); });
    dm().CloseDialog<PopupA>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(dm().dialogOnActive.front().get(), b);
    EXPECT_TRUE(dm().IsOpenDialog());
}

TEST_F(PopupRegistryTest, CloseDialogByReferenceTakesThePopupOutWithoutClosingIt) {
    PopupA* a = dm().OpenDialog<PopupA>();
    PopupB* b = dm().OpenDialog<PopupB>();
    // Only the order changes, from [B, A] to [A, B]. Unlike closing by type, this leaves the popup
    // visible, so hiding it is up to the caller.
    dm().CloseDialog(b);
    EXPECT_TRUE(Shows(b));  // not closed
    EXPECT_EQ(dm().dialogOnActive.front().get(), a);
    EXPECT_EQ(dm().dialogOnActive.back().get(), b);
}

TEST_F(PopupRegistryTest, CloseDialogByReferenceOfAKilledPopupDestroysItsComponentAndRunsTheCloseActionOnce) {
    UseKillTemplateForA();
    int closes = 0;
    PopupA* a = dm().OpenDialog<PopupA>({}, [&] { ++closes; });
    // Kept because only the component is destroyed: the object outlives the frame step and can
    // still be asked for it.
    eng::GameObject* object = a->gameObject();
    dm().CloseDialog(a);
    EXPECT_TRUE(dm().dialogOnActive.empty());
    rt.StepFrame();
    EXPECT_EQ(object->GetComponent<PopupA>(), nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(PopupRegistryTest, CloseAllClosesEveryShowingPopupAndKeepsTheOrder) {
    int closes = 0;
    PopupA* a = dm().OpenDialog<PopupA>({}, [&] { ++closes; });
    PopupB* b = dm().OpenDialog<PopupB>({}, [&] { ++closes; });
    // One close action per popup makes 2. The list stays [B, A], with a hidden B in front, so
    // nothing counts as open.
    dm().CloseAllDialog();
    EXPECT_FALSE(Shows(a));
    EXPECT_FALSE(Shows(b));
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(dm().dialogOnActive.front().get(), b);
    EXPECT_FALSE(dm().IsOpenDialog());
}

TEST_F(PopupRegistryTest, GettersReturnTheSceneData) {
    EXPECT_EQ(dm().GetCamera(), nullptr);  // no canvas
    auto* camObject = eng::GameObject::Create("UICamera");
    auto* cam = camObject->AddComponent<eng::Camera>();
    auto* canvas = eng::GameObject::Create("Canvas")->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    dm().canvas = canvas;
    dm().parent = camObject->transform();
    EXPECT_EQ(dm().GetCamera(), cam);
    EXPECT_EQ(dm().GetCanvas(), canvas);
    EXPECT_EQ(dm().GetParent(), camObject->transform());
    // No UI parent is set in this scene, so the getter gives null.
    EXPECT_EQ(dm().GetUIParent(), nullptr);
}

TEST_F(PopupRegistryTest, SpaceKeyStartsTheLevelOfIndex164ThroughTheSceneTransition) {
    eng::test::InputScript input;
    input.Key(eng::KeyCode::Space);
    rt.StepFrames(input.PendingFrames());  // no transition object: nothing happens, nothing breaks

    auto* transition = eng::GameObject::Create("LoadScene")->AddComponent<Popup_LoadScene>();
    EXPECT_FALSE(transition->gameObject()->activeSelf());
    // Frames without a key press show that the earlier press was not stored and carried out once a
    // transition exists.
    rt.StepFrames(3);
    EXPECT_FALSE(rt.LogContains("index 164"));
    input.Key(eng::KeyCode::Space);
    rt.StepFrames(input.PendingFrames());
    // Without a level manager there is no level to enter: the transition
    // says which index it was asked for and stays closed.
    EXPECT_TRUE(rt.LogContains("index 164 is not loaded"));
    EXPECT_FALSE(transition->gameObject()->activeSelf());
}

}  // namespace
