/*
 * Builds a demo scene in code: four draggable pictures, a turning square, a zig-zag line, world
 * text, sparks and an overlay with a button that counts taps. Registration only hands over the
 * builder under the scene's name; the builder then creates each object and adds its components.
 * After that, the scene lives through its components: pointer callbacks move and sound the
 * pictures, the per-frame update turns the square, and a listener handles the taps. Sizes, places
 * and colours shared with other code come from the demo constants.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/IPointerHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

Color Bytes(const unsigned char rgb[3]) { return Color::FromBytes(rgb[0], rgb[1], rgb[2]); }

// Follows the pointer while pressed, and lands with a sound.
class DemoDraggable final : public Component, public IPointerHandler {
public:
    // Keeps the offset from the pointer to the object, so the picture does not jump to centre
    // itself on the pointer. With the object at (1, 2) and a press at (1.3, 2.1), the offset is
    // (-0.3, -0.1); dragging to (2, 3) then puts the object at (1.7, 2.9).
    void OnMouseDown() override {
        grab_ = transform()->position() - PointerWorld();
        transform()->SetLocalScale({1.08f, 1.08f, 1});
        Sound("pick_object");
    }
    void OnMouseDrag() override {
        Vector3 p = PointerWorld() + grab_;
        // The pointer has no depth of its own, so a drag changes only x and y and leaves the
        // object's current z alone.
        p.z = transform()->position().z;
        transform()->SetPosition(p);
    }
    void OnMouseUp() override {
        transform()->SetLocalScale({1, 1, 1});
        Sound("put_object");
    }

private:
    // Without a main camera this gives the origin. The z is cleared because the unprojected point
    // may carry the camera's depth, which would leak into the grab offset.
    static Vector3 PointerWorld() {
        const Camera* cam = Camera::main();
        Vector3 w = cam ? cam->ScreenToWorldPoint(Input::PointerScreenPos()) : Vector3();
        w.z = 0;
        return w;
    }
    // Needs an AudioSource on the same object; if that or the clip is missing, the drag goes on
    // silently.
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
        // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 1/60 s
        // adds 0.5.
        e.z += 30 * Time::deltaTime();
        transform()->SetLocalEulerAngles(e);
    }
};

Text* MakeText(RectTransform* parent, const std::string& name, const std::string& value, Vector2 pos, Vector2 size,
               int fontSize, Color color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(value);
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    // The label lies over the button it names, so it must not take the pointer in the button's
    // place.
    t->raycastTarget = false;
    return t;
}

void BuildDemo(Scene&) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    // The camera stands back from the plane z = 0, where the pictures lie.
    camObj->transform()->SetLocalPosition({0, 0, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = demo::kOrthographicSize;
    cam->backgroundColor = Bytes(demo::kBackground);

    // Paired by index with demo::kPictures, so a picture added there needs a shape added here.
    const PlaceholderShape shapes[] = {PlaceholderShape::Circle, PlaceholderShape::RoundedRectangle,
                                       PlaceholderShape::Rectangle, PlaceholderShape::Ellipse};
    int i = 0;
    for (const demo::Picture& p : demo::kPictures) {
        GameObject* go = GameObject::Create(p.name);
        go->transform()->SetLocalPosition({p.x, p.y, 0});
        // The index is also the sorting order, so where pictures overlap, the later one is drawn
        // on top.
        Placeholder::Attach(*go, p.name, {p.width, p.height}, shapes[i], Bytes(p.rgb))->SetSortingOrder(i);
        // The collider has the picture's own size, so what can be grabbed matches what is seen.
        go->AddComponent<BoxCollider2D>(Vector2{p.width, p.height});
        go->AddComponent<AudioSource>();
        go->AddComponent<DemoDraggable>();
        ++i;
    }

    // A small square that turns, mirrored, so a person sees frames run.
    GameObject* spinner = GameObject::Create("Spinner");
    spinner->transform()->SetLocalPosition({0, -0.3f, 0});
    Placeholder::Attach(*spinner, "", {0.6f, 0.6f}, PlaceholderShape::RoundedRectangle, Color(0.55f, 0.35f, 0.85f))->flipX = true;
    spinner->AddComponent<DemoSpinner>();

    // A zig-zag line that narrows and fades from left to right.
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    std::vector<Vector3> zigzag;
    // Nine points, x from -2.4 to 2.4 in steps of 0.6. Even points sit 0.35 below kLineY and odd
    // ones 0.35 above, so the line starts and ends low.
    for (int k = 0; k < 9; ++k)
        zigzag.push_back({-2.4f + 0.6f * static_cast<float>(k), demo::kLineY + (k % 2 ? 0.35f : -0.35f), 0});
    line->SetPositions(zigzag);
    line->startWidth = 0.1f;
    line->endWidth = 0.05f;
    line->endColor = Color(1, 1, 1, 0.6f);
    // Above the pictures' orders, which count up from 0, so the line stays visible over them.
    line->SetSortingOrder(10);

    // World text under the pictures, and sparks rising from the corner.
    GameObject* hint = GameObject::Create("Hint");
    hint->transform()->SetLocalPosition({0, -0.95f, 0});
    auto* hintText = hint->AddComponent<TextMesh>();
    hintText->SetText("drag the pictures");
    hintText->fontSize = 3;
    hintText->color = Color(1, 1, 1, 0.8f);

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetLocalPosition({2.2f, -4.6f, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->startSpeed = 1.2f;
    ps->startLifetime = 1.5f;
    ps->startSize = 0.12f;
    // At 12 a second and 1.5 s of life, about 18 sparks are alive at once.
    ps->rateOverTime = 12;
    ps->coneAngle = 25;
    ps->startColor = Color(1, 0.9f, 0.4f, 1);
    ps->fadeOut = true;
    // A fixed seed gives the same sparks on each run, which keeps pictures of the scene
    // comparable.
    ps->randomSeed = 7;

    // The overlay: title, greeting and a button.
    GameObject* canvasObj = GameObject::Create("Canvas");
    canvasObj->AddComponent<RectTransform>();
    auto* scaler = canvasObj->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540, 960};
    // 1 matches the height alone: a screen 1920 high shows the overlay at twice its reference
    // size, whatever its width.
    scaler->matchWidthOrHeight = 1;
    canvasObj->AddComponent<Canvas>();
    RectTransform* root = canvasObj->GetComponent<RectTransform>();

    Text* title = MakeText(root, "Title", "Veltra", {0, 400}, {500, 80}, 52, Color::white());
    title->fontStyle = FontStyle::Bold;
    MakeText(root, "Greeting", demo::kGreeting, {0, demo::kGreetingY}, {520, demo::kGreetingHeight}, 30, Color::white());

    RectTransform* buttonRt = RectTransform::Create("Button", root);
    buttonRt->SetSizeDelta({demo::kButtonWidth, demo::kButtonHeight});
    buttonRt->SetAnchoredPosition({0, demo::kButtonY});
    auto* image = buttonRt->gameObject()->AddComponent<Image>();
    image->color = Bytes(demo::kButtonRgb);
    auto* button = buttonRt->gameObject()->AddComponent<Button>();
    auto* click = buttonRt->gameObject()->AddComponent<AudioSource>();
    Text* label = MakeText(buttonRt, "Label", "Tap me", {0, 0}, {demo::kButtonWidth, demo::kButtonHeight}, 34, Color::white());
    // The count must outlive this function, so the listener shares ownership of it. Each build of
    // the scene starts a new count at 0.
    auto taps = std::make_shared<int>(0);
    // The listener holds references it can test rather than raw pointers, and skips the text or
    // the sound when its target is gone.
    Ref<Text> labelRef(label);
    Ref<AudioSource> clickRef(click);
    button->onClick.AddListener([taps, labelRef, clickRef] {
        ++*taps;
        if (Text* t = labelRef.get()) t->SetText("Taps: " + std::to_string(*taps));
        if (AudioSource* s = clickRef.get())
            if (AudioClipPtr c = AudioClips::Get("button_click")) s->PlayOneShot(c);
    });
}

}  // namespace

void RegisterDemoScene() { SceneManager::Register(demo::kSceneName, BuildDemo); }
