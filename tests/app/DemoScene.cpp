/*
 * Builds a small interactive scene wholly in code from the numbers in namespace demo, and
 * registers the builder under the scene's name so that loading that scene runs it. The builder
 * places camera, pictures, line, particles and overlay, and attaches three small components that
 * drag a picture, turn a square and count taps. Each component acts on its own object: a sound
 * goes through an AudioSource found there, and a missing source or clip simply means silence.
 */
#include "app/DemoScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/IPointerHandler.h"
#include "engine/input/Input.h"
#include "engine/kit/SceneKit.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

Color Bytes(const unsigned char rgb[3]) { return Color::FromBytes(rgb[0], rgb[1], rgb[2]); }

// Follows the pointer while pressed, and lands with a sound.
class DemoDraggable final : public Component, public IPointerHandler {
public:
    void OnMouseDown() override {
        // Keeping the offset from pointer to object stops the picture from jumping its centre to
        // the pointer. Pressed at x 1.5 with the picture at 1.3, the offset is -0.2, so a pointer
        // at 2.0 puts it at 1.8.
        grab_ = transform()->position() - PointerWorld();
        transform()->SetLocalScale({1.08f, 1.08f, 1});
        Sound("pick_object");
    }
    void OnMouseDrag() override {
        Vector3 p = PointerWorld() + grab_;
        // The object's present depth wins, so a drag moves it only within its plane.
        p.z = transform()->position().z;
        transform()->SetPosition(p);
    }
    void OnMouseUp() override {
        transform()->SetLocalScale({1, 1, 1});
        Sound("put_object");
    }

private:
    static Vector3 PointerWorld() {
        const Camera* cam = Camera::main();
        // With no main camera the pointer counts as the world origin. Depth is then zeroed, so the
        // camera's own distance never enters the drag offset.
        Vector3 w = cam ? cam->ScreenToWorldPoint(Input::PointerScreenPos()) : Vector3();
        w.z = 0;
        return w;
    }
    void Sound(const char* clip) {
        if (auto* source = GetComponent<AudioSource>())
            if (AudioClipPtr c = AudioClips::Get(clip)) source->PlayOneShot(c);
    }
    Vector3 grab_;
};

// Turns slowly, so a person sees that frames run.
class DemoSpinner final : public Component {
public:
    void Update() override {
        Vector3 e = transform()->localEulerAngles();
        // Scaled by frame time, the turn is 30 degrees a second at any frame rate, half a degree a
        // frame at 60 frames a second.
        e.z += 30 * Time::deltaTime();
        transform()->SetLocalEulerAngles(e);
    }
};

// Counts the button's taps on its label, with a click sound.
class DemoTapCounter final : public Component {
public:
    Ref<Text> label;
    int taps = 0;
    void OnTap() {
        // The count rises first, so it stays right even when the label is gone or no sound can
        // play.
        ++taps;
        if (Text* t = label.get()) t->SetText("Taps: " + std::to_string(taps));
        if (auto* source = GetComponent<AudioSource>())
            if (AudioClipPtr c = AudioClips::Get("button_click")) source->PlayOneShot(c);
    }
};

void BuildDemo(Scene&) {
    using namespace kit;
    MainCamera(demo::kOrthographicSize, Bytes(demo::kBackground));

    const PlaceholderShape shapes[] = {PlaceholderShape::Circle, PlaceholderShape::RoundedRectangle,
                                       PlaceholderShape::Rectangle, PlaceholderShape::Ellipse};
    // This index picks both the shape and the sorting order. It is not bounds-checked, so another
    // entry in kPictures needs another entry in shapes.
    int i = 0;
    for (const demo::Picture& p : demo::kPictures) {
        ObjectBuilder picture = Make(p.name).At(p.x, p.y).Look(
            {.size = {p.width, p.height}, .shape = shapes[i], .color = Bytes(p.rgb), .order = i}).Box();
        picture.Add<AudioSource>();
        picture.Add<DemoDraggable>();
        ++i;
    }

    // A small square that turns, mirrored, so a person sees frames run.
    ObjectBuilder spinner = Make("Spinner").At(0, -0.3f).Look(
        {.size = {0.6f, 0.6f}, .color = Color(0.55f, 0.35f, 0.85f), .label = ""});
    spinner.sprite()->SetFlipX(true);
    spinner.Add<DemoSpinner>();

    // A zig-zag line that narrows and fades from left to right.
    auto* line = Make("Line").Add<LineRenderer>();
    // Nine points 0.6 apart run from x -2.4 to 2.4. Even ones lie at y -1.85 and odd ones at
    // -1.15, around kLineY.
    std::vector<Vector3> zigzag;
    for (int k = 0; k < 9; ++k)
        zigzag.push_back({-2.4f + 0.6f * static_cast<float>(k), demo::kLineY + (k % 2 ? 0.35f : -0.35f), 0});
    line->SetPositions(zigzag);
    line->startWidth = 0.1f;
    line->endWidth = 0.05f;
    line->endColor = Color(1, 1, 1, 0.6f);
    // Above the pictures, whose orders run from 0 to 3.
    line->SetSortingOrder(10);

    // World text under the pictures, and sparks rising from the corner.
    auto* hint = Make("Hint").At(0, -0.95f).Add<TextMesh>();
    hint->SetText("drag the pictures");
    hint->fontSize = 3;
    hint->color = Color(1, 1, 1, 0.8f);

    auto* sparks = Make("Sparks").At(2.2f, -4.6f).Add<ParticleSystem>();
    sparks->startSpeed = 1.2f;
    sparks->startLifetime = 1.5f;
    sparks->startSize = 0.12f;
    sparks->rateOverTime = 12;
    sparks->coneAngle = 25;
    sparks->startColor = Color(1, 0.9f, 0.4f, 1);
    sparks->fadeOut = true;
    sparks->randomSeed = 7;

    // The overlay: title, greeting and a button that counts its taps.
    RectTransform* root = Root(MakeCanvas("Canvas", {.scaleWithScreen = true}));
    MakeText(root, "Title", "Veltra", {.pos = {0, 400}, .size = {500, 80}}, 52)->fontStyle = FontStyle::Bold;
    MakeText(root, "Greeting", demo::kGreeting, {.pos = {0, demo::kGreetingY}, .size = {520, demo::kGreetingHeight}});
    const Vector2 buttonSize{demo::kButtonWidth, demo::kButtonHeight};
    Button* button = MakeButton(root, "Button", {.pos = {0, demo::kButtonY}, .size = buttonSize}, Bytes(demo::kButtonRgb));
    button->gameObject()->AddComponent<AudioSource>();
    // The counter must sit on the button's own object, because OnTap looks for the AudioSource
    // beside itself.
    auto* counter = button->gameObject()->AddComponent<DemoTapCounter>();
    counter->label = MakeText(RectOf(button), "Label", "Tap me", {.size = buttonSize}, 34);
    button->onClick.AddCall(*counter, &DemoTapCounter::OnTap);
}

}  // namespace

void RegisterDemoScene() { SceneManager::Register(demo::kSceneName, BuildDemo); }
