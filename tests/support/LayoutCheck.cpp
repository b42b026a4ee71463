#include "support/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <regex>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/input/IPointerHandler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/ScreenBands.h"
#include "game/ui/UIControl.h"

namespace eng::test {
namespace {

constexpr float kMinTextPixels = 16;  // on the 540 x 960 screen
// A screen waits this far to one side (or more) to slide in later.
constexpr float kWaitingX = 7;

std::string Place(Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", p.x, p.y);
    return buf;
}
std::string Box(const Rect& world) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.2f..%.2f] x [%.2f..%.2f]", world.xMin(), world.xMax(), world.yMin(), world.yMax());
    return buf;
}

// The slide that brings the object's screen in: the outermost ancestor (or
// the object) that waits to one side moves to x 0 of its parent.
float SlideOf(const GameObject& go) {
    float slide = 0;
    for (const Transform* t = go.transform(); t; t = t->parent()) {
        if (std::abs(t->localPosition().x) < kWaitingX) continue;
        const float home = t->parent() ? t->parent()->position().x : 0;
        slide = home - t->position().x;
    }
    return slide;
}

// Whether the object will be shown: active up to its root, or inside a
// screen that waits to one side (hidden until it slides in).
bool Shows(const GameObject& go) {
    for (const Transform* t = go.transform(); t; t = t->parent()) {
        if (t->gameObject()->activeSelf()) continue;
        if (std::abs(t->localPosition().x) < kWaitingX) return false;
    }
    return true;
}

bool TakesPress(const Collider2D& c) {
    for (Component* comp : c.gameObject()->components())
        if (dynamic_cast<IPointerHandler*>(comp)) return true;
    return false;
}

// The collider's world box (also for a collider of a hidden screen, which
// is not in the physics world).
std::optional<Rect> WorldBox(const Collider2D& c) {
    if (c.IsInWorld()) {
        const Bounds b = c.bounds();
        return Rect::MinMax(b.min().x, b.min().y, b.max().x, b.max().y);
    }
    const Transform* t = c.transform();
    std::vector<Vector2> corners;
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        const Vector2 h = box->size() * 0.5f, o = box->offset();
        for (Vector2 d : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}})
            corners.push_back(Vector2(t->TransformPoint(Vector3(o + d))));
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        const Vector3 s = t->lossyScale();
        const float r = circle->radius() * std::max(std::abs(s.x), std::abs(s.y));
        const Vector2 centre(t->TransformPoint(Vector3(circle->offset())));
        corners = {centre - Vector2{r, r}, centre + Vector2{r, r}};
    } else {
        return std::nullopt;
    }
    Vector2 lo = corners.front(), hi = corners.front();
    for (Vector2 p : corners) {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Rect ToScreen(const Camera& cam, const Rect& world) {
    const Vector3 a = cam.WorldToScreenPoint({world.xMin(), world.yMin(), 0});
    const Vector3 b = cam.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Rect ScreenRectOf(const RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const Vector2 a = RectTransformUtility::WorldToScreenPoint(rect, corners[0]);
    const Vector2 b = RectTransformUtility::WorldToScreenPoint(rect, corners[2]);
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// A scroll tray: a collider that takes a press and is wider than the screen.
// It and the items it carries scroll sideways past the screen's sides, so
// only their part on the screen counts.
bool Scrolls(const GameObject& go) {
    for (const Transform* t = go.transform(); t; t = t->parent())
        for (Collider2D* c : t->gameObject()->GetComponents<Collider2D>())
            if (c->IsInWorld() && TakesPress(*c) && c->bounds().size().x > 10.8f + 0.01f) return true;
    return false;
}

// The world height of one local unit (also for hidden objects).
float ScaleY(const Transform* t) {
    float s = 1;
    for (; t; t = t->parent()) s *= t->localScale().y;
    return std::abs(s);
}

bool InLevelScene(const GameObject& go) { return go.scene() == SceneManager::GetActiveScene(); }

// ---- names ----

// The caption a renderer shows now ("" for none): a placeholder's label, a
// skeleton stand-in's caption, a world text.
std::string CaptionOf(const Renderer& r) {
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&r))
        return sprite->sprite() ? sprite->sprite()->label : std::string();
    if (auto* skeleton = dynamic_cast<const SkeletonPlaceholder*>(&r)) return skeleton->CurrentLabel();
    if (auto* text = dynamic_cast<const TextMesh*>(&r)) return text->text;
    return {};
}

// Whether the renderer tells a player what its object is: a caption, or a
// picture of its own (not a placeholder) that has a name.
bool Names(const Renderer& r) {
    if (!r.enabled()) return false;
    if (!CaptionOf(r).empty()) return true;
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&r))
        return sprite->sprite() && !sprite->sprite()->isPlaceholder && !sprite->sprite()->name.empty();
    return false;
}

// Whether a player can tell what the touchable object is: it, one of the
// objects it belongs to, or one of its parts shows a name.
bool IsNamed(const GameObject& go) {
    for (const Transform* t = go.transform()->parent(); t; t = t->parent())
        for (Renderer* r : t->gameObject()->GetComponents<Renderer>())
            if (Names(*r)) return true;
    for (Renderer* r : go.GetComponentsInChildren<Renderer>(true))
        if (Shows(*r->gameObject()) && Names(*r)) return true;
    for (Text* text : go.GetComponentsInChildren<Text>(true))
        if (Shows(*text->gameObject()) && text->enabled() && !text->text().empty()) return true;
    return false;
}

std::string Folded(std::string_view s) {
    std::string out;
    for (char ch : s)
        if (std::isalnum(static_cast<unsigned char>(ch))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// The names of the animations the object (or one it belongs to) plays.
std::vector<std::string> AnimationNames(const GameObject& go) {
    std::vector<std::string> names;
    for (const Transform* t = go.transform(); t; t = t->parent()) {
        const GameObject& at = *t->gameObject();
        for (SkeletonAnimation* anim : at.GetComponents<SkeletonAnimation>())
            if (anim->skeletonData)
                for (const SkeletonClip& clip : anim->skeletonData->animations) names.push_back(clip.name);
        for (Animator* anim : at.GetComponents<Animator>())
            for (const AnimatorState& state : anim->states()) {
                names.push_back(state.name());
                names.push_back(state.clipName());
            }
    }
    return names;
}



template <class Fault>
void NameFaults(const Fault& fault) {
    // Every caption says what its object is: never the animation it plays,
    // never a code name.
    for (Renderer* r : FindObjectsByType<Renderer>(true)) {
        const GameObject& go = *r->gameObject();
        if (!InLevelScene(go) || !Shows(go) || !r->enabled() || dynamic_cast<TextMesh*>(r)) continue;
        const std::string caption = CaptionOf(*r);
        if (caption.empty()) continue;
        const std::string where = go.name + " at " + Place(Vector2(go.transform()->position()));
        for (const std::string& anim : AnimationNames(go))
            if (!Folded(anim).empty() && Folded(anim) == Folded(caption)) {
                fault(where + " is captioned \"" + caption + "\", the name of an animation it plays");
                break;
            }
        if (LooksLikeCodeName(caption)) fault(where + " is captioned with the code name \"" + caption + "\"");
    }
    // Every object a player touches or brings an item to says what it is.
    for (Collider2D* c : FindObjectsByType<Collider2D>(true)) {
        const GameObject& go = *c->gameObject();
        if (!InLevelScene(go) || !c->enabled() || !Shows(go) || !(TakesPress(*c) || c->isTrigger())) continue;
        if (!IsNamed(go))
            fault(go.name + " at " + Place(Vector2(go.transform()->position())) +
                  " can be touched or takes an item but shows no name");
    }
}

}  // namespace

std::vector<ScreenZone> HudAndBannerZones() {
    std::vector<ScreenZone> zones;
    if (UIControl* hud = UIControl::Instance.get())
        for (Image* image : hud->gameObject()->GetComponentsInChildren<Image>(true)) {
            // Every control and badge the HUD lays out, whether the HUD
            // shows at this moment or not; the lives row is never shown.
            bool shown = true;
            for (const Transform* t = image->transform(); t && t != hud->transform(); t = t->parent())
                shown = shown && t->gameObject()->activeSelf();
            if (!shown || (!image->enabled() && image->gameObject()->name != "imgAdsHint")) continue;
            if (RectTransform* rect = image->GetComponent<RectTransform>())
                zones.push_back({image->gameObject()->name, ScreenRectOf(*rect)});
        }
    const float band = ScreenBands::kBannerBand * static_cast<float>(Screen::Height()) / ScreenBands::kCanvasHeight;
    zones.push_back({"the banner band", Rect(0, 0, static_cast<float>(Screen::Width()), band)});
    return zones;
}

std::optional<ScreenZone> ZoneAt(Vector2 screen) {
    for (ScreenZone& z : HudAndBannerZones())
        if (z.screen.Contains(screen)) return z;
    return std::nullopt;
}

bool LooksLikeCodeName(const std::string& caption) {
    static const std::regex pattern("[A-Za-z]{2,}_?[0-9]|[a-z][A-Z]|[A-Za-z]_[A-Za-z]");
    return std::regex_search(caption, pattern);
}

std::string LayoutFaults() {
    std::string faults;
    auto fault = [&](const std::string& line) { faults += (faults.empty() ? "" : "\n") + line; };
    const Camera* cam = Camera::main();
    if (!cam) return "no main camera";
    const std::vector<ScreenZone> zones = HudAndBannerZones();
    const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));

    // One thing the player must reach, at its world box once its screen
    // slid in; a scroll tray and what it carries count by their part on the
    // screen.
    auto reach = [&](const GameObject& go, Rect world, bool scrolls) {
        const float slide = SlideOf(go);
        world.x += slide;
        Rect onScreen = ToScreen(*cam, world);
        if (scrolls) {
            const float left = std::max(onScreen.xMin(), 0.0f), right = std::min(onScreen.xMax(), screen.xMax());
            if (right <= left) return;
            onScreen = Rect::MinMax(left, onScreen.yMin(), right, onScreen.yMax());
        }
        const std::string where = go.name + " at " + Box(world) + (slide != 0 ? " once its screen slid in" : "");
        // Entirely off the screen: an item still waiting to come in by
        // itself (falling in, flying in); it is checked where it rests.
        if (!onScreen.Overlaps(screen)) return;
        // Mostly off a side of the screen: on its way in sideways (a belt,
        // a slide of its own). One that pokes in from above or below is not.
        const float shown = std::min(onScreen.xMax(), screen.xMax()) - std::max(onScreen.xMin(), 0.0f);
        if (shown < onScreen.width * 0.5f) return;
        if (onScreen.xMin() < -0.5f || onScreen.yMin() < -0.5f || onScreen.xMax() > screen.xMax() + 0.5f ||
            onScreen.yMax() > screen.yMax() + 0.5f)
            fault(where + " reaches off the screen");
        for (const ScreenZone& z : zones)
            if (onScreen.Overlaps(z.screen)) fault(where + " lies under " + z.name);
    };

    for (Collider2D* c : FindObjectsByType<Collider2D>(true)) {
        const GameObject& go = *c->gameObject();
        if (!InLevelScene(go) || !c->enabled() || !Shows(go) || !(TakesPress(*c) || c->isTrigger())) continue;
        if (std::optional<Rect> world = WorldBox(*c)) reach(go, *world, Scrolls(go));
    }
    // The marks of what a target takes (kit::ShowsWhatItTakes): the player
    // brings the item there.
    for (SpriteRenderer* mark : FindObjectsByType<SpriteRenderer>(true)) {
        const GameObject& go = *mark->gameObject();
        if (!InLevelScene(go) || !Shows(go) || go.name.rfind("Takes", 0) != 0) continue;
        const Bounds b = mark->bounds();
        reach(go, Rect::MinMax(b.min().x, b.min().y, b.max().x, b.max().y), false);
    }

    const float perWorld = 50;  // the 540 x 960 screen
    for (TextMesh* text : FindObjectsByType<TextMesh>(true)) {
        const GameObject& go = *text->gameObject();
        if (!InLevelScene(go) || !Shows(go) || text->text.empty()) continue;
        const float px = text->lineHeight() * ScaleY(text->transform()) * perWorld;
        if (px < 0.5f) continue;  // shrunk away until it grows in
        if (px + 0.01f < kMinTextPixels)
            fault(go.name + " at " + Place(Vector2(text->transform()->position())) + " shows \"" + text->text +
                  "\" " + std::to_string(static_cast<int>(px)) + " px high");
    }
    for (Text* text : FindObjectsByType<Text>(true)) {
        const GameObject& go = *text->gameObject();
        if (!InLevelScene(go) || !Shows(go) || text->text().empty()) continue;
        Canvas* canvas = go.GetComponentInParent<Canvas>(true);
        if (!canvas || canvas->renderMode != RenderMode::WorldSpace) continue;
        const float px = static_cast<float>(text->fontSize) * ScaleY(text->transform()) * perWorld;
        if (px < 0.5f) continue;  // shrunk away until it grows in
        if (px + 0.01f < kMinTextPixels)
            fault(go.name + " at " + Place(Vector2(text->transform()->position())) + " shows \"" + text->text() +
                  "\" " + std::to_string(static_cast<int>(px)) + " px high");
    }
    NameFaults(fault);
    return faults;
}

}  // namespace eng::test
