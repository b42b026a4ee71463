// A popup-like template copied the way the popup registry and the pools
// copy: the game's UI components whose references the builder set inside
// the template point at the same objects of the copy, and a reference to
// something outside the template stays.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UIButton.h"
#include "game/core/UITextLocalize.h"
#include "support/TemplateCopy.h"
#include "support/TestRuntime.h"

namespace {

using eng::GameObject;
using eng::test::CopyPair;
using eng::test::Pairs;

using TemplateCopy = eng::test::RuntimeTest;

// Builds an inactive popup with a button, a title and a caption, instantiates it, and compares the
// references of template and copy component by component. CopyPair is given both roots and judges
// each pair of references, while its inside count shows how many led into the hierarchy. The
// caption is the odd one out: its text lives on an object beside the popup, so the copy must go on
// sharing it.
TEST_F(TemplateCopy, AButtonsAndATextsReferencesPointIntoTheCopy) {
    GameObject* outside = nullptr;
    GameObject* popup = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        outside = GameObject::Create("Shared");
        outside->AddComponent<eng::Text>();
        popup = GameObject::Create("Popup");
        popup->SetActive(false);  // a template waits unseen
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetParent(popup->transform());
        GameObject* button = GameObject::Create("Close");
        button->transform()->SetParent(body->transform());
        auto* click = button->AddComponent<UIButton>();
        click->Type = TypeButton::Animator;
        click->animator = button->AddComponent<eng::Animator>();
        // Points to the object above the button, so the copy has to resolve references across its
        // hierarchy and not just within one object.
        click->parent = body->transform();
        GameObject* label = GameObject::Create("Title");
        label->transform()->SetParent(body->transform());
        auto* text = label->AddComponent<UITextLocalize>();
        text->txt = label->AddComponent<eng::Text>();
        text->outline = label->AddComponent<eng::Outline>();
        GameObject* caption = GameObject::Create("Caption");
        caption->transform()->SetParent(body->transform());
        caption->AddComponent<UITextLocalize>()->txt = outside->GetComponent<eng::Text>();
    });
    rt.StepFrame();

    GameObject* copy = eng::Instantiate(*popup);
    ASSERT_NE(copy, nullptr);
    CopyPair pair(popup->transform(), copy->transform());
    for (auto [a, b] : Pairs<UIButton>(*popup, *copy)) {
        pair.Expect(a->animator, b->animator, "the button's animator");
        pair.Expect(a->parent, b->parent, "the button's parent");
    }
    for (auto [a, b] : Pairs<UITextLocalize>(*popup, *copy)) {
        pair.Expect(a->txt, b->txt, a->name() + " text");
        pair.Expect(a->outline, b->outline, a->name() + " outline");
    }
    // The four are animator and parent on the button, and txt and outline on the title. The
    // caption adds none: its text is outside and its outline was not set. The count also catches a
    // loop that found no pairs and so compared nothing.
    EXPECT_EQ(pair.inside, 4) << "the button's two and the title's two point inside";
    // Index 1 is the caption, because it was put under the body after the title.
    EXPECT_EQ(copy->GetComponentsInChildren<UITextLocalize>(true)[1]->txt->gameObject(), outside)
        << "the caption still shows the shared text";
}

}  // namespace
