// Every popup template of the boot scene copied as the popup registry copies
// it: each reference of the game's own components that pointed inside the
// template points at the same place inside the copy, and one that pointed
// outside stays where it was.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/AnimationEventTrigger.h"
#include "game/core/Dialog.h"
#include "game/core/DialogManager.h"
#include "game/core/MixAndMatchSkin.h"
#include "game/core/SpineAnim.h"
#include "game/core/UIButton.h"
#include "game/core/UILoadingLocalize.h"
#include "game/core/UIScrollRect.h"
#include "game/core/UITextLocalize.h"
#include "support/LevelFixture.h"
#include "support/TemplateCopy.h"

namespace {

using eng::GameObject;
using eng::test::CopyPair;
using eng::test::Pairs;

// Boots the game, instantiates every dialog the dialog manager lists and compares original with
// copy, component by component. Pairs lines up the components of one type from both trees, and a
// CopyPair built from the two root transforms judges the references of each pair and keeps a count
// in its inside member. That count is summed over the templates, so the run as a whole must have
// met at least one reference into a template.
class PopupCopy : public eng::test::LevelFixture {};

TEST_F(PopupCopy, EveryReferenceInsideAPopupTemplatePointsIntoItsCopy) {
    Boot();
    ASSERT_NE(DialogManager::Instance, nullptr);
    // Copies the list, since auto drops the reference, so the loop runs over a fixed set even if
    // instantiating a dialog were to touch the manager's own list.
    const auto templates = DialogManager::Instance->dialogs;
    ASSERT_FALSE(templates.empty());
    int inside = 0;
    for (const auto& tmpl : templates) {
        ASSERT_TRUE(tmpl);
        GameObject& original = *tmpl->gameObject();
        SCOPED_TRACE(original.name);
        GameObject* copy = eng::Instantiate(original, DialogManager::Instance->dialogParent.get());
        ASSERT_NE(copy, nullptr);
        // Original root first, copy root second, the same order as the a and b of each Expect
        // below; a fresh pair per template keeps one template's roots out of the next one's
        // checks.
        CopyPair pair(original.transform(), copy->transform());
        for (auto [a, b] : Pairs<UIButton>(original, *copy)) {
            pair.Expect(a->parent, b->parent, a->name() + " button's parent");
            pair.Expect(a->animator, b->animator, a->name() + " button's animator");
        }
        for (auto [a, b] : Pairs<UITextLocalize>(original, *copy)) {
            pair.Expect(a->txt, b->txt, a->name() + " text");
            pair.Expect(a->outline, b->outline, a->name() + " outline");
        }
        for (auto [a, b] : Pairs<UILoadingLocalize>(original, *copy)) pair.Expect(a->txt, b->txt, a->name() + " text");
        for (auto [a, b] : Pairs<SpineAnim>(original, *copy)) {
            pair.Expect(a->bone, b->bone, a->name() + " skeleton");
            pair.Expect(a->boneUI, b->boneUI, a->name() + " UI skeleton");
        }
        for (auto [a, b] : Pairs<UIScrollHandle>(original, *copy)) {
            pair.Expect(a->canvas, b->canvas, a->name() + " canvas");
            pair.Expect(a->canvasGroup, b->canvasGroup, a->name() + " canvas group");
        }
        for (auto [a, b] : Pairs<PlayFX>(original, *copy)) pair.Expect(a->vfx, b->vfx, a->name() + " effect");
        for (auto [a, b] : Pairs<MixAndMatchSkin>(original, *copy)) {
            pair.Expect(a->skeletonAnimation, b->skeletonAnimation, a->name() + " skeleton");
            pair.Expect(a->skeletonGraphic, b->skeletonGraphic, a->name() + " UI skeleton");
            pair.Expect(a->mesh, b->mesh, a->name() + " mesh");
        }
        inside += pair.inside;
        // No frame is stepped inside the loop, so the copy goes at once instead of piling up
        // beside the next ones under dialogParent.
        eng::DestroyImmediate(copy);
    }
    EXPECT_GT(inside, 0) << "the templates hold references into themselves";
}

}  // namespace
