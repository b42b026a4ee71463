#include "support/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <functional>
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
#include "engine/render/CaptionFit.h"
#include "engine/render/Material.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Shader.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/ScreenBands.h"
#include "game/ui/UIControl.h"
#include "support/InputScript.h"

namespace eng::test {
namespace {

constexpr float kMinTextPixels = 16;  // on the 540 x 960 screen
// The UI texts' letters: the font's capitals and tall lower-case letters
// stand this share of its pixel size above the line (DejaVu Sans).
constexpr float kLetterShare = 0.73f;
// The boot's kept canvases of the game's own screens, and the ones whose
// top children are popups.
constexpr const char* kHudCanvas = "UIControl";
constexpr const char* kHomeCanvas = "UIMainMenu";
constexpr const char* kPopupCanvas = "PopupCanvas";
// Letters stand this tall at the least on the 540 x 960 screen (50 px a
// world unit), from the line they stand on to the top of a capital.
constexpr float kMinLetterPixels = CaptionFit::kMinLetterPixels;
constexpr float kPixelsPerUnit = CaptionFit::kPixelsPerUnit;
// A caption more than this share of which lies under an opaque sprite drawn
// over it does not read.
constexpr float kMostCovered = 0.25f;
// A point drawn over at this alpha or more is hidden.
constexpr float kOpaque = 0.6f;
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

float BandPixels() {
    return ScreenBands::kBannerBand * static_cast<float>(Screen::Height()) / ScreenBands::kCanvasHeight;
}

// The part of the screen left of an object by the masks above it.
std::optional<Rect> MaskedScreen(const Transform* t) {
    Rect clip(-1e6f, -1e6f, 2e6f, 2e6f);
    for (t = t->parent(); t; t = t->parent()) {
        const GameObject& go = *t->gameObject();
        if (!go.GetComponent<RectMask2D>() && !go.GetComponent<Mask>()) continue;
        if (const RectTransform* rect = go.GetComponent<RectTransform>()) {
            const Rect r = ScreenRectOf(*rect);
            const float l = std::max(clip.xMin(), r.xMin()), b = std::max(clip.yMin(), r.yMin());
            const float rr = std::min(clip.xMax(), r.xMax()), tt = std::min(clip.yMax(), r.yMax());
            if (rr <= l || tt <= b) return std::nullopt;
            clip = Rect::MinMax(l, b, rr, tt);
        }
    }
    return clip;
}

std::optional<Rect> Clipped(const Rect& r, const Rect& clip) {
    const float l = std::max(r.xMin(), clip.xMin()), b = std::max(r.yMin(), clip.yMin());
    const float rr = std::min(r.xMax(), clip.xMax()), t = std::min(r.yMax(), clip.yMax());
    if (rr - l < 1 || t - b < 1) return std::nullopt;
    return Rect::MinMax(l, b, rr, t);
}

// A UI control: a graphic the pointer hits on an object that takes a press,
// a tap, a drag or a drop.
bool TakesUiPress(const GameObject& go) {
    const Graphic* g = go.GetComponent<Graphic>();
    if (!g || !g->enabled() || !g->raycastTarget) return false;
    for (Component* comp : go.components())
        if (dynamic_cast<IPointerDownHandler*>(comp) || dynamic_cast<IPointerClickHandler*>(comp) ||
            dynamic_cast<IDragHandler*>(comp) || dynamic_cast<IDropHandler*>(comp))
            return true;
    return false;
}

bool Ancestor(const Transform* a, const Transform* of) {
    for (const Transform* t = of; t; t = t->parent())
        if (t == a) return true;
    return false;
}

std::string ScreenBox(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.0f..%.0f] x [%.0f..%.0f] px", r.xMin(), r.xMax(), r.yMin(), r.yMax());
    return buf;
}

// The object's name with its screen's, as a player would look for it.
std::string Named(const GameObject& go, const GameObject& screen) {
    return &go == &screen ? go.name : screen.name + "/" + go.name;
}

// The HUD's top bar on the screen while the HUD shows.
std::optional<Rect> HudBar() {
    UIControl* hud = UIControl::Instance.get();
    if (!hud || !hud->gameObject()->activeInHierarchy()) return std::nullopt;
    for (RectTransform* r : hud->gameObject()->GetComponentsInChildren<RectTransform>())
        if (r->gameObject()->name == "TopBar") return ScreenRectOf(*r);
    return std::nullopt;
}

// One screen: a canvas, or a popup on the popup canvas.
void CheckScreen(const GameObject& screen, bool popup, const std::function<void(const std::string&)>& fault) {
    const Rect shown(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const float band = BandPixels();
    const float screenArea = shown.width * shown.height;
    struct Control {
        const GameObject* go;
        Rect box;
    };
    std::vector<Control> controls;
    for (RectTransform* rect : screen.GetComponentsInChildren<RectTransform>()) {
        const GameObject& go = *rect->gameObject();
        if (!TakesUiPress(go) || CanvasGroup::AlphaAt(go) <= 0.01f) continue;
        const std::optional<Rect> clip = MaskedScreen(rect->transform());
        if (!clip) continue;
        const std::optional<Rect> box = Clipped(ScreenRectOf(*rect), *clip);
        // A backdrop or a list view takes the whole screen by design.
        if (!box || box->width * box->height > 0.8f * screenArea) continue;
        const std::string where = Named(go, screen) + " at " + ScreenBox(*box);
        if (box->xMin() < -0.5f || box->yMin() < -0.5f || box->xMax() > shown.xMax() + 0.5f ||
            box->yMax() > shown.yMax() + 0.5f)
            fault(where + " reaches off the screen");
        if (box->yMin() < band - 0.5f) fault(where + " lies under the banner band");
        controls.push_back({&go, *box});
    }
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control &a = controls[i], &b = controls[j];
            if (Ancestor(a.go->transform(), b.go->transform()) || Ancestor(b.go->transform(), a.go->transform()))
                continue;
            if (const std::optional<Rect> both = Clipped(a.box, b.box); both && both->width > 2 && both->height > 2)
                fault(Named(*a.go, screen) + " and " + Named(*b.go, screen) + " cover each other at " +
                      ScreenBox(*both));
        }
    if (popup) {
        const std::optional<Rect> bar = HudBar();
        for (Image* image : screen.GetComponentsInChildren<Image>()) {
            const GameObject& go = *image->gameObject();
            if (!image->enabled() || CanvasGroup::AlphaAt(go) <= 0.01f) continue;
            const Rect r = ScreenRectOf(*image->rectTransform());
            if (r.width < 1 || r.height < 1 || r.width * r.height > 0.8f * screenArea) continue;
            const std::string where = Named(go, screen) + " at " + ScreenBox(r);
            if (r.xMin() < -0.5f || r.yMin() < -0.5f || r.xMax() > shown.xMax() + 0.5f || r.yMax() > shown.yMax() + 0.5f)
                fault(where + " reaches off the screen");
            else if (bar && r.yMax() > bar->yMin() + 0.5f)
                fault(where + " reaches over the HUD's top bar");
        }
    }
    for (Text* text : screen.GetComponentsInChildren<Text>()) {
        const GameObject& go = *text->gameObject();
        if (!text->enabled() || text->text().empty() || CanvasGroup::AlphaAt(go) <= 0.01f) continue;
        const std::optional<Rect> clip = MaskedScreen(text->transform());
        if (!clip || !text->rectTransform() || !Clipped(ScreenRectOf(*text->rectTransform()), *clip)) continue;
        const float px = LetterPixels(*text);
        if (px < 0.5f) continue;  // shrunk away until it grows in
        if (px + 0.01f < kMinTextPixels)
            fault(Named(go, screen) + " shows \"" + text->text() + "\" in letters " +
                  std::to_string(static_cast<int>(std::lround(px))) + " px tall");
    }
}

// The part of a placeholder shape its caption covers, in the shape's local
// units, as the desktop draws it: the fit by the estimate at the shape's
// size on the screen, centred; a caption that fits nowhere at the smallest
// size, one word a line.
std::optional<Rect> CaptionRect(const DrawItem& item) {
    Rect r = item.localRect;
    if (item.flipX) r.x = -r.xMax();
    if (item.flipY) r.y = -r.yMax();
    const float sx = std::hypot(item.transform.a, item.transform.b) * kPixelsPerUnit;
    const float sy = std::hypot(item.transform.c, item.transform.d) * kPixelsPerUnit;
    const float wpx = r.width * sx, hpx = r.height * sy;
    if (wpx < 16 || hpx < 10) return std::nullopt;  // too small to carry a caption
    const std::string text = CaptionFit::Spaced(*item.text);
    CaptionFit::Fit fit = CaptionFit::FitUprightOrTurned(text, wpx * 0.92f, hpx * 0.95f);
    if (fit.pixels == 0) fit = CaptionFit::FitIn(text, 1e9f, 1e9f, CaptionFit::kMinPixels, CaptionFit::kMinPixels);
    float w = 0;
    int lines = 0;
    for (size_t start = 0; start <= fit.lines.size(); ++lines) {
        size_t end = fit.lines.find('\n', start);
        if (end == std::string::npos) end = fit.lines.size();
        w = std::max(w, CaptionFit::EstimatedWidth(std::string_view(fit.lines).substr(start, end - start), fit.pixels));
        start = end + 1;
    }
    // The letters, without the room the line spacing leaves over them.
    float h = static_cast<float>(lines - 1) * CaptionFit::kLineHeight * static_cast<float>(fit.pixels) +
              CaptionFit::kLetterHeight * static_cast<float>(fit.pixels);
    if (fit.turned) std::swap(w, h);
    const Vector2 c = r.center();
    return Rect(c.x - w / sx / 2, c.y - h / sy / 2, w / sx, h / sy);
}

// How opaque the item is drawn at a world point (0 outside it).
float AlphaAt(const DrawItem& item, Vector2 world) {
    Affine2D inv;
    if (!item.transform.Invert(inv)) return 0;
    Vector2 l = inv.Apply(world);
    if (item.flipX) l.x = -l.x;
    if (item.flipY) l.y = -l.y;
    const Rect& r = item.localRect;
    if (r.width <= 0 || r.height <= 0) return 0;
    const float s = (l.x - r.x) / r.width, t = (l.y - r.y) / r.height;
    if (s < 0 || s >= 1 || t < 0 || t >= 1) return 0;
    float a = item.color.a;
    if (item.texture && item.kind != DrawKind::Tiled && item.kind != DrawKind::Sliced)
        a *= item.texture->Sample(item.uv.x + s * item.uv.width, item.uv.y + t * item.uv.height).a;
    return a;
}

// The captions of the current frame more than a quarter hidden under opaque
// sprites drawn after them.
void CoveredCaptions(const Camera& cam, const std::function<void(const std::string&)>& fault) {
    RenderList list;
    list.Build(&cam, false);
    const auto& items = list.items();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& caption = items[i];
        if (caption.kind != DrawKind::Shape || !caption.text || caption.text->empty() || !caption.source) continue;
        if (caption.color.a < kOpaque) continue;  // a faint mark, not a caption drawn to be read
        const GameObject& go = *caption.source->gameObject();
        if (!InLevelScene(go)) continue;
        const std::optional<Rect> rect = CaptionRect(caption);
        if (!rect) continue;
        // Only what the screen shows now: a screen waiting to slide in and
        // the items waiting off it are seen later, each on its own.
        auto onScreen = [&](Vector2 world) {
            const Vector3 p = cam.WorldToScreenPoint({world.x, world.y, 0});
            return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::Width()) && p.y < static_cast<float>(Screen::Height());
        };
        if (!onScreen(caption.transform.Apply(rect->center()))) continue;
        constexpr int kAcross = 16, kUp = 6;
        int hidden = 0;
        std::string by;
        for (int u = 0; u < kUp; ++u)
            for (int a = 0; a < kAcross; ++a) {
                const Vector2 local{rect->x + (static_cast<float>(a) + 0.5f) / kAcross * rect->width,
                                    rect->y + (static_cast<float>(u) + 0.5f) / kUp * rect->height};
                const Vector2 world = caption.transform.Apply(local);
                if (!onScreen(world)) continue;
                for (size_t j = i + 1; j < items.size(); ++j) {
                    const DrawItem& over = items[j];
                    if (over.source == caption.source || over.maskInteraction != SpriteMaskInteraction::None) continue;
                    // One of a stack of like things (sheets, pieces) lying on
                    // another shows the same caption: the word still reads.
                    if (over.text && *over.text == *caption.text) continue;
                    if (over.kind != DrawKind::Sprite && over.kind != DrawKind::Shape && over.kind != DrawKind::Sliced &&
                        over.kind != DrawKind::Tiled)
                        continue;
                    // A surface drawn through a mask or an effect shows what
                    // the player wipes, pours or scrapes in: not known opaque.
                    if (over.material && over.material->shader().effect() != ShaderEffect::Default) continue;
                    if (AlphaAt(over, world) < kOpaque) continue;
                    ++hidden;
                    if (by.empty() && over.source) by = over.source->gameObject()->name;
                    break;
                }
            }
        const float share = static_cast<float>(hidden) / (kAcross * kUp);
        if (share > kMostCovered)
            fault("the caption \"" + *caption.text + "\" of " + go.name + " at " +
                  Place(Vector2(go.transform()->position())) + " lies " + std::to_string(static_cast<int>(share * 100)) +
                  "% under " + by);
    }
}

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

// Whether a caption is only a word for what is done with a thing ("Snip",
// "Pry"), never a name a player has for the thing itself. Only the verbs of
// handling a tool: a button's instruction ("Cook", "Start") and words that
// are names too ("Tap", "Spray", "Polish") read as they should.
bool IsToolAction(const std::string& caption) {
    static const char* const kActions[] = {"snip", "cut",  "pick",  "pluck",  "grind", "push", "pull", "pry",
                                           "rinse", "wash", "scrub", "dry",   "dab",    "lather", "lift", "drag",
                                           "smear", "buff", "pour",  "stir",  "squeeze", "rub",  "trim", "prick"};
    std::string folded;
    for (char ch : caption) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const char* action : kActions)
        if (folded == action) return true;
    return false;
}

// Whether a press on the object (or on what it belongs to) takes it up or
// works it.
bool Handled(const GameObject& go) {
    for (const Transform* t = go.transform(); t; t = t->parent())
        for (Collider2D* c : t->gameObject()->GetComponents<Collider2D>())
            if (TakesPress(*c)) return true;
    return false;
}

// Whether the collider lies wholly off the screen where its screen will
// stand once slid in: a trigger there that takes no press (an edge where
// things vanish) is nothing a player brings an item to.
bool OutOfSightTrigger(const Camera& cam, const Collider2D& c) {
    if (!c.isTrigger() || TakesPress(c)) return false;
    std::optional<Rect> world = WorldBox(c);
    if (!world) return false;
    world->x += SlideOf(*c.gameObject());
    const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    return !ToScreen(cam, *world).Overlaps(screen);
}

// Every caption says what its object is: never the animation it plays,
// never a code name.
template <class Fault>
void CaptionNameFaults(const Fault& fault) {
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
        if (IsToolAction(caption) && Handled(go))
            fault(where + " is captioned \"" + caption + "\", what is done with it, not what it is");
    }
}

template <class Fault>
void NameFaults(const Camera& cam, const Fault& fault) {
    CaptionNameFaults(fault);
    // Every object a player touches or brings an item to says what it is.
    for (Collider2D* c : FindObjectsByType<Collider2D>(true)) {
        const GameObject& go = *c->gameObject();
        if (!InLevelScene(go) || !c->enabled() || !Shows(go) || !(TakesPress(*c) || c->isTrigger())) continue;
        if (OutOfSightTrigger(cam, *c)) continue;
        if (!IsNamed(go))
            fault(go.name + " at " + Place(Vector2(go.transform()->position())) +
                  " can be touched or takes an item but shows no name");
    }
}

}  // namespace

float LetterPixels(const Text& text) {
    const RectTransform* rect = text.rectTransform();
    if (!rect) return 0;
    const Transform* t = text.transform();
    const Vector2 a = RectTransformUtility::WorldToScreenPoint(*rect, t->TransformPoint({0, 0, 0}));
    const Vector2 b = RectTransformUtility::WorldToScreenPoint(*rect, t->TransformPoint({0, 1, 0}));
    const float perUnit = (b - a).magnitude() * ScreenBands::kCanvasHeight / static_cast<float>(Screen::Height());
    const int size = text.resizeTextForBestFit ? std::min(text.fontSize, text.resizeTextMinSize) : text.fontSize;
    return static_cast<float>(size) * perUnit * kLetterShare;
}

std::string CanvasFaults(const Canvas& canvas, bool popups) {
    std::string faults;
    auto fault = [&](const std::string& line) { faults += (faults.empty() ? "" : "\n") + line; };
    const GameObject& root = *canvas.gameObject();
    if (!root.activeInHierarchy() || !canvas.enabled()) return faults;
    if (!popups) {
        CheckScreen(root, false, fault);
        return faults;
    }
    for (RectTransform* rect : root.GetComponentsInChildren<RectTransform>()) {
        const Transform* parent = rect->transform()->parent();
        // The popups are the children of the canvas.
        if (!parent || parent->gameObject() != &root) continue;
        CheckScreen(*rect->gameObject(), true, fault);
    }
    return faults;
}

std::string ScreenFaults() {
    std::string faults;
    for (Canvas* canvas : FindObjectsByType<Canvas>(true)) {
        const std::string& name = canvas->gameObject()->name;
        if (name != kHudCanvas && name != kHomeCanvas && name != kPopupCanvas) continue;
        const std::string more = CanvasFaults(*canvas, name == kPopupCanvas);
        if (!more.empty()) faults += (faults.empty() ? "" : "\n") + more;
    }
    return faults;
}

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

std::optional<std::string> OutOfReach(Vector2 world) {
    const Vector2 screen = InputScript::ToScreen(world);
    const std::string at = " at " + Place(world);
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(Screen::Width()) ||
        screen.y > static_cast<float>(Screen::Height()))
        return "off the screen" + at;
    if (std::optional<ScreenZone> zone = ZoneAt(screen)) return "under " + zone->name + at;
    return std::nullopt;
}

bool LooksLikeCodeName(const std::string& caption) {
    static const std::regex pattern("[A-Za-z]{2,}_?[0-9]|[a-z][A-Z]|[A-Za-z]_[A-Za-z]");
    return std::regex_search(caption, pattern);
}

std::string CaptionFaults() {
    std::string faults;
    auto fault = [&](const std::string& line) { faults += (faults.empty() ? "" : "\n") + line; };
    const Camera* cam = Camera::main();
    if (!cam) return "no main camera";
    CoveredCaptions(*cam, fault);
    CaptionNameFaults(fault);
    return faults;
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

    // A world text's pixel size is its line's height on the screen; its
    // letters stand a share of that.
    auto letters = [&](const GameObject& go, const std::string& shown, float px) {
        if (px < 0.5f) return;  // shrunk away until it grows in
        const float tall = px * CaptionFit::kLetterHeight;
        if (tall + 0.01f < kMinLetterPixels)
            fault(go.name + " at " + Place(Vector2(go.transform()->position())) + " shows \"" + shown + "\" in letters " +
                  std::to_string(static_cast<int>(tall)) + " px tall");
    };
    for (TextMesh* text : FindObjectsByType<TextMesh>(true)) {
        const GameObject& go = *text->gameObject();
        if (!InLevelScene(go) || !Shows(go) || text->text.empty()) continue;
        letters(go, text->text, text->lineHeight() * ScaleY(text->transform()) * kPixelsPerUnit);
    }
    for (Text* text : FindObjectsByType<Text>(true)) {
        const GameObject& go = *text->gameObject();
        if (!InLevelScene(go) || !Shows(go) || text->text().empty()) continue;
        Canvas* canvas = go.GetComponentInParent<Canvas>(true);
        if (!canvas || canvas->renderMode != RenderMode::WorldSpace) continue;
        letters(go, text->text(), static_cast<float>(text->fontSize) * ScaleY(text->transform()) * kPixelsPerUnit);
    }
    CoveredCaptions(*cam, fault);
    NameFaults(*cam, fault);
    return faults;
}

}  // namespace eng::test
