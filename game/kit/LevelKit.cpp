/*
 * Builds the objects that level scenes have in common, in code: camera, level root, face, looping
 * sound, counter, slot silhouette and popup registry. Each function creates its object, adds the
 * components, wires their references and returns the part a scene goes on to use. The popup
 * functions belong together: PopupRegistry creates the "Templates" child that TemplatesOf finds,
 * and AddTemplate enters a popup in the same registry's list.
 */
#include "game/kit/LevelKit.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "game/core/CameraFit.h"
#include "game/core/DialogManager.h"
#include "game/core/EmojiControl.h"

namespace kit {

eng::Camera* GameCamera(float orthographicSize) {
    eng::Camera* cam = MainCamera(orthographicSize);
    cam->gameObject()->AddComponent<CameraFit>()->cam = cam;
    // Scene components that take pointer events through their colliders
    // (click, drag and drop, rotate) hear nothing without one.
    cam->gameObject()->AddComponent<eng::Physics2DRaycaster>();
    return cam;
}

LevelControl* LevelRoot(const LevelValues& values, eng::Camera* cam) {
    LevelControl* level = Make("LevelControl").Add<LevelControl>();
    level->TimePlay = values.TimePlay;
    level->TimeDone = values.TimeDone;
    level->IsReduceLive = values.IsReduceLive;
    level->cam = cam;
    return level;
}

// Gives the face its animator but no picture; FaceAt adds that.
EmojiControl* Face(const std::string& name) {
    ObjectBuilder face = Make(name);
    auto* anim = face.Add<eng::Animator>();
    anim->AddState("idle", 1.0f, true);
    anim->AddTrigger("Love");
    anim->AddTrigger("Angry");
    auto* emoji = face.Add<EmojiControl>();
    emoji->anim = anim;
    return emoji;
}

EmojiControl* FaceAt(eng::Vector2 at, float size) {
    EmojiControl* face = Face();
    auto* look = face->gameObject()->AddComponent<eng::SpriteRenderer>();
    look->SetSprite(EmojiControl::Picture(EmojiControl::Mood::Neutral, size));
    face->look = look;
    face->transform()->SetPosition({at.x, at.y, 0});
    return face;
}

// With playsAtStart false the caller has to start the loop through the returned source.
eng::AudioSource* LoopSound(eng::GameObject* object, const char* clip, bool playsAtStart) {
    auto* source = object->AddComponent<eng::AudioSource>();
    source->clip = eng::AudioClips::Get(clip);
    source->loop = true;
    source->playOnAwake = playsAtStart;
    return source;
}

Counter MakeCounter(eng::Transform* parent, eng::Vector2 at, const std::string& first, eng::Color color) {
    eng::GameObject* go = eng::GameObject::Create("CounterCanvas");
    auto* rect = go->AddComponent<eng::RectTransform>();
    // Without a parent the counter stays at the root, and `at` is then a world position.
    if (parent) go->transform()->SetParent(parent, false);
    rect->SetSizeDelta({320, 110});
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    // Under an unscaled parent the 320 x 110 rectangle covers 3.2 x 1.1 world units.
    go->transform()->SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    canvas->sortingOrder = 20;
    eng::Text* txt = MakeText(rect, "Counter", first, kStretch, 80, color);
    return {canvas, txt};
}

eng::SpriteRenderer* ShowsWhatItTakes(eng::Transform* target, const eng::GameObject& item, eng::Vector2 at,
                                      float alpha) {
    auto* picture = item.GetComponent<eng::SpriteRenderer>();
    if (!target || !picture) return nullptr;
    const eng::Vector3 itemScale = item.transform()->lossyScale(), targetScale = target->lossyScale();
    const eng::Vector3 local = picture->localBounds().size();
    // The mark inherits the target's scale, so that scale is divided out: a picture 2 wide on an
    // item scaled 0.5, under a target scaled 2, gets 0.5 and shows 1 wide, like the item. The
    // absolute value keeps a mirrored item's size positive. The target's x and y scale must not be
    // zero.
    const eng::Vector2 size{local.x * std::abs(itemScale.x / targetScale.x), local.y * std::abs(itemScale.y / targetScale.y)};
    ObjectBuilder mark = Make("Takes" + item.name, target).At(at);
    // Just above the target's own picture when it has one (order 3 gives 4), else just below the
    // item's (order 10 gives 9).
    const int below = target->GetComponent<eng::SpriteRenderer>()
                          ? target->GetComponent<eng::SpriteRenderer>()->sortingOrder() + 1
                          : picture->sortingOrder() - 1;
    // A placeholder's colour and shape are in its picture.
    const eng::Sprite* sprite = picture->sprite().get();
    const bool placeholder = sprite && sprite->isPlaceholder;
    // Multiplying keeps the renderer's tint on top of the placeholder's colour; other sprites
    // contribute the tint alone and get a rounded rectangle.
    const eng::Color color = placeholder ? sprite->placeholderColor * picture->color() : picture->color();
    const eng::PlaceholderShape shape = placeholder ? sprite->placeholderShape : eng::PlaceholderShape::RoundedRectangle;
    mark.Look(Flat({.size = size, .shape = shape, .color = color.WithAlpha(alpha), .order = below}));
    // Sorting orders compare only within one layer, so the mark has to share the item's.
    mark.sprite()->SetSortingLayerName(picture->sortingLayerName());
    return mark.sprite();
}

// Opened popups get their own parent, "Popups", apart from the hidden templates.
DialogManager* PopupRegistry() {
    ObjectBuilder root = Make("DialogManager").Keep();
    auto* registry = root.Add<DialogManager>();
    registry->dialogParent = Make("Popups", root).transform();
    Make("Templates", root).Hidden();
    return registry;
}

// The name must match the one PopupRegistry gives the child.
eng::Transform* TemplatesOf(DialogManager* registry) { return registry->transform()->Find("Templates"); }

// Appends without checking for duplicates, so add each popup once.
void AddTemplate(DialogManager* registry, Dialog* popup) { registry->dialogs.emplace_back(popup); }

}  // namespace kit
