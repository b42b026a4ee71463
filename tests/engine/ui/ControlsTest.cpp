// The controls through the UI route: button states and tint, toggles and
// their groups, sliders pressed and dragged, the input field's focus and
// typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kit/SceneKit.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "support/UiClicks.h"
#include "support/InputScript.h"
#include "support/TestRuntime.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace eng;

namespace {

// Drives buttons, toggles, a slider and an input field with scripted screen input and checks what
// each reports. A test queues presses, moves or keys on the shared script, then calls Run or Tap
// to step the frames that play them, and only then reads state. kCenter is the screen point of a
// control placed at zero under the canvas root, so an offset added to it matches the same offset
// in the layout.
const Vector2 kCenter{270, 480};

class ControlsTest : public test::RuntimeTest {
protected:
    void SetUp() override { canvas = kit::MakeCanvas(); }
    RectTransform* root() { return canvas->rectTransform(); }
    // Steps one frame more than the script still holds, so the last queued event has taken effect
    // before the test reads state. With nothing queued it steps a single frame.
    void Run() { rt.StepFrames(input.PendingFrames() + 1); }
    void Tap(Vector2 screen) {
        input.PressScreen(screen).Release();
        Run();
    }
    Canvas* canvas = nullptr;
    test::InputScript input;
};

// One list collects the states through the whole test and is compared at the end, so a step added
// in between must add its states there too.
TEST_F(ControlsTest, ButtonStateAndTintFollowThePress) {
    int clicks = 0;
    Button* b = test::CountClicks(kit::MakeButton(root(), "Button", {.size = {100, 100}}), clicks);
    Image* img = b->GetComponent<Image>();
    // Red rather than white, so that a tint written into color itself would show up in the check
    // below.
    img->color = {1, 0, 0, 1};
    std::vector<Selectable::SelectionState> states;
    b->onStateChanged.Subscribe([&](Selectable::SelectionState s) { states.push_back(s); });

    input.PressScreen(kCenter);
    Run();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(img->tint(), b->colors.pressedColor);
    EXPECT_EQ(img->color, Color(1, 0, 0, 1)) << "the colour scripts set is left alone";
    input.Release();
    Run();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Normal);
    EXPECT_EQ(img->tint(), b->colors.normalColor);
    EXPECT_EQ(clicks, 1);

    b->SetInteractable(false);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    // This tap must add neither a click nor a state: the expected list goes straight from Disabled
    // to Normal.
    Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(true);
    // The button's own flag is on again, so only the group can disable it here.
    b->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    rt.StepFrame();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled) << "follows its canvas groups";
    // A finger is over the button from its press to its lift.
    using S = Selectable::SelectionState;
    // The click gives the first four states, switching the button off and on gives Disabled and
    // Normal, and the group gives the last Disabled.
    std::vector<S> expected = {S::Highlighted, S::Pressed,  S::Highlighted, S::Normal,
                               S::Disabled,    S::Normal, S::Disabled};
    EXPECT_EQ(states, expected);
}

TEST_F(ControlsTest, AnimationTransitionSetsTheStatesTriggers) {
    Button* b = kit::MakeButton(root(), "Button", {.size = {100, 100}});
    Animator* anim = b->gameObject()->AddComponent<Animator>();
    for (const char* state : {"Normal", "Highlighted", "Pressed", "Disabled"}) {
        // State and trigger share the selection state's name, so the name of the animator's
        // current state tells which trigger was set last.
        anim->AddState(state, 0.1f, true);
        anim->AddTrigger(state);
        anim->AddAnyStateTransition(state).Trigger(state);
    }
    anim->SetDefaultState("Normal");
    b->transition = Selectable::Transition::Animation;
    b->animationTriggers.highlightedTrigger.clear();  // no highlight look

    input.PressScreen(kCenter);
    Run();
    EXPECT_EQ(anim->CurrentStateName(), "Pressed");
    input.Release();
    Run();
    EXPECT_EQ(anim->CurrentStateName(), "Normal");
    b->SetInteractable(false);
    rt.StepFrame();
    EXPECT_EQ(anim->CurrentStateName(), "Disabled");
    EXPECT_EQ(b->GetComponent<Image>()->tint(), Color::white()) << "no colour tint with this transition";
}

TEST_F(ControlsTest, ButtonPressStateLeavesWithThePointer) {
    Button* b = kit::MakeButton(root(), "Button", {.size = {100, 100}});
    // The button reaches 50 from its centre, so a move 200 up leaves it while the press is still
    // held.
    input.PressScreen(kCenter).MoveToScreen(kCenter + Vector2(5, 200));
    Run();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Normal) << "pointer went off the button";
    input.Release();
    Run();
}

TEST_F(ControlsTest, ToggleFlipsAndAGroupKeepsOneOn) {
    auto makeToggle = [&](const char* name, Vector2 pos) {
        Image* img = kit::MakeImage(root(), name, {.pos = pos, .size = {80, 80}});
        Toggle* t = img->gameObject()->AddComponent<Toggle>();
        Image* mark = kit::MakeImage(kit::RectOf(img), std::string(name) + "Mark", {.size = {40, 40}});
        // The mark covers the middle of the toggle, where the taps land, so it must let them
        // through to the toggle's own image.
        mark->raycastTarget = false;
        t->graphic = mark;
        return t;
    };
    Toggle* music = makeToggle("Music", {-100, 0});
    std::vector<bool> changes;
    music->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    // A new toggle starts on, so the first tap turns it off and the second turns it on again.
    Tap(kCenter + Vector2(-100, 0));
    EXPECT_FALSE(music->isOn());
    EXPECT_EQ(music->graphic->tint().a, 0) << "check mark hidden";
    Tap(kCenter + Vector2(-100, 0));
    EXPECT_TRUE(music->isOn());
    EXPECT_EQ(music->graphic->tint().a, 1);
    // The list must still hold just the two taps after this silent change.
    music->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    auto* group = GameObject::Create("Tabs")->AddComponent<ToggleGroup>();
    Toggle* a = makeToggle("A", {0, 200});
    Toggle* b = makeToggle("B", {100, 200});
    a->SetGroup(group);
    b->SetGroup(group);
    EXPECT_TRUE(a->isOn() != b->isOn()) << "joining a group leaves one on";
    // Which of the two stays on is not assumed. The taps below are aimed by the result, at x
    // offset 0 for A and 100 for B.
    Toggle* on = a->isOn() ? a : b;
    Toggle* other = on == a ? b : a;
    Tap(kCenter + (on == a ? Vector2(0, 200) : Vector2(100, 200)));
    EXPECT_TRUE(on->isOn()) << "the one that is on cannot be clicked off";
    Tap(kCenter + (other == a ? Vector2(0, 200) : Vector2(100, 200)));
    EXPECT_TRUE(other->isOn());
    EXPECT_FALSE(on->isOn());
    // The same kind of tap that was refused above now turns the last toggle off.
    group->allowSwitchOff = true;
    Tap(kCenter + (other == a ? Vector2(0, 200) : Vector2(100, 200)));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderFollowsPressAndDragWithinItsRange) {
    // A 200-wide track; the handle area is the track itself.
    RectTransform* track = kit::Panel(root(), "Track", {.size = {200, 20}});
    track->gameObject()->AddComponent<Image>();
    Slider* s = track->gameObject()->AddComponent<Slider>();
    RectTransform* fillArea = kit::Panel(track, "FillArea", {.size = {0, 0}});
    // The area is stretched over the whole track, so the fill's share of the width equals the
    // value's share of the range: 7.5 of 10 gives 0.75 x 200 = 150.
    fillArea->SetAnchors({0, 0}, {1, 1});
    RectTransform* fill = kit::Panel(fillArea, "Fill", {.size = {0, 0}});
    fill->gameObject()->AddComponent<Image>()->raycastTarget = false;
    s->fillRect = fill;
    s->SetMinValue(0);
    s->SetMaxValue(10);
    std::vector<float> values;
    s->onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    // The track spans 100 to each side of the centre, so this tap is 150 of 200 along.
    Tap(kCenter + Vector2(50, 0));  // three quarters along
    EXPECT_NEAR(s->value(), 7.5f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-5f);
    EXPECT_NEAR(fill->rect().width, 150, 1e-3f);

    input.PressScreen(kCenter + Vector2(-50, 0)).MoveToScreen(kCenter + Vector2(-60, 0));
    // This ends 300 beyond the left end of the track, with the press still held.
    input.MoveToScreen(kCenter + Vector2(-400, 0)).Release();
    Run();
    EXPECT_EQ(s->value(), 0) << "dragged past the start: clamped";

    s->SetWholeNumbers(true);
    // Rounding comes before the notification: the last value reported at the end of the test is 3,
    // not 3.4.
    s->SetValue(3.4f);
    EXPECT_EQ(s->value(), 3);
    s->direction = Slider::Direction::RightToLeft;
    // The tap is 60 of 200 from the right end, so 0.3 x 10 = 3. Measured from the left it would be
    // 7.
    Tap(kCenter + Vector2(40, 0));
    EXPECT_EQ(s->value(), 3) << "three tenths from the right end";
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), s->value());
}

TEST_F(ControlsTest, InputFieldTakesFocusTypingAndEndsOnAPressElsewhere) {
    RectTransform* box = kit::Panel(root(), "Field", {.size = {300, 60}});
    box->gameObject()->AddComponent<Image>();
    InputField* field = box->gameObject()->AddComponent<InputField>();
    RectTransform* label = kit::Panel(box, "Text", {.size = {300, 60}});
    Text* text = label->gameObject()->AddComponent<Text>();
    // The label is as large as the field and lies over it, so it must let presses through for the
    // field to get focus.
    text->raycastTarget = false;
    field->textComponent = text;
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 3;
    std::vector<std::string> ended;
    field->onEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });

    input.Key(KeyCode::Alpha1);  // not focused yet: ignored
    Run();
    EXPECT_EQ(field->text(), "");
    Tap(kCenter);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), box->gameObject());
    // A is dropped as no digit, and 4 is dropped because the text already holds three characters.
    input.Key(KeyCode::Alpha1).Key(KeyCode::A).Key(KeyCode::Alpha2).Key(KeyCode::Alpha3).Key(KeyCode::Alpha4);
    Run();
    EXPECT_EQ(field->text(), "123") << "digits only, three at most";
    EXPECT_EQ(text->text(), "123");
    input.Key(KeyCode::Backspace);
    Run();
    EXPECT_EQ(field->text(), "12");

    // The field reaches only 30 above its centre, so this press misses it, ends the edit and
    // reports the text as it stands.
    Tap(kCenter + Vector2(0, 300));  // a press on nothing
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"12"}));

    Tap(kCenter);
    // Return ends an edit as well, and it is reported a second time even though the text did not
    // change.
    input.Key(KeyCode::Return);
    Run();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
    // Text set by a script is filtered too. The leading minus is kept and the limit counts what is
    // left: cutting to three first would give "-7x" and then "-7".
    field->SetText("-7x8");
    EXPECT_EQ(field->text(), "-78");
}

}  // namespace
