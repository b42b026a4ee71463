#include "game/core/EmojiControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"

namespace {

constexpr int kTexels = 128;

// Distance from p to the segment ab.
float ToSegment(eng::Vector2 p, eng::Vector2 a, eng::Vector2 b) {
    const eng::Vector2 ab = b - a, ap = p - a;
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / std::max(1e-6f, ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    const eng::Vector2 q = a + ab * t;
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Whether p (in -1..1 across the face, y up) lies on an arc of a circle
// through the mouth's ends: a smile when `bend` is positive, a frown when
// negative, a straight line at 0.
bool OnMouth(eng::Vector2 p, float bend, float halfWidth, float y, float thickness) {
    if (std::fabs(p.x) > halfWidth + thickness) return false;
    const float u = std::clamp(p.x / halfWidth, -1.0f, 1.0f);
    // A parabola through the ends, lowest (smile) or highest (frown) in the middle.
    const float curveY = y - bend * (1 - u * u);
    return std::fabs(p.y - curveY) < thickness && std::fabs(p.x) <= halfWidth;
}

bool InHeart(eng::Vector2 p, eng::Vector2 centre, float r) {
    // The classic implicit heart, (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0.
    const float x = (p.x - centre.x) / r, y = (p.y - centre.y) / r + 0.2f;
    const float a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
}

eng::Color FaceTexel(EmojiControl::Mood mood, eng::Vector2 p) {
    using Mood = EmojiControl::Mood;
    const eng::Color skin = eng::Color::FromBytes(255, 214, 80), rim = eng::Color::FromBytes(214, 160, 40);
    const eng::Color ink = eng::Color::FromBytes(70, 40, 20), heart = eng::Color::FromBytes(230, 40, 70);
    const eng::Color mouthInside = eng::Color::FromBytes(150, 40, 40);
    const float r = std::hypot(p.x, p.y);
    if (r > 1) return eng::Color(0, 0, 0, 0);
    if (r > 0.92f) return rim;
    const eng::Vector2 eyes[2] = {{-0.36f, 0.22f}, {0.36f, 0.22f}};
    for (eng::Vector2 e : eyes) {
        if (mood == Mood::Love) {
            if (InHeart(p, e, 0.2f)) return heart;
            continue;
        }
        const float dx = (p.x - e.x) / 0.11f, dy = (p.y - e.y) / 0.16f;
        if (mood == Mood::Happy) {
            // Closed, smiling eyes: arcs.
            if (OnMouth(p, -0.08f, 0.14f, e.y - 0.02f, 0.045f) && std::fabs(p.x - e.x) < 0.15f) return ink;
            continue;
        }
        if (dx * dx + dy * dy <= 1) return ink;
    }
    // Brows: slanted down to the middle when angry, up to the middle when sad.
    if (mood == Mood::Angry || mood == Mood::Sad) {
        const float inner = mood == Mood::Angry ? 0.38f : 0.58f, outer = mood == Mood::Angry ? 0.56f : 0.42f;
        if (ToSegment(p, {-0.56f, outer}, {-0.16f, inner}) < 0.05f) return ink;
        if (ToSegment(p, {0.56f, outer}, {0.16f, inner}) < 0.05f) return ink;
    }
    switch (mood) {
        case Mood::Neutral:
            if (OnMouth(p, 0.0f, 0.34f, -0.38f, 0.05f)) return ink;
            break;
        case Mood::Love:
        case Mood::Happy: {
            // An open smile: the inside between a straight top and a round bottom.
            const float halfWidth = mood == Mood::Happy ? 0.5f : 0.42f;
            if (std::fabs(p.x) <= halfWidth && p.y <= -0.2f) {
                const float u = p.x / halfWidth;
                const float bottom = -0.2f - 0.38f * (1 - u * u);
                if (p.y >= bottom) return p.y > bottom + 0.05f && p.y < -0.25f ? mouthInside : ink;
            }
            break;
        }
        case Mood::Sad:
            if (OnMouth(p, -0.18f, 0.36f, -0.52f, 0.05f)) return ink;
            break;
        case Mood::Angry:
            if (OnMouth(p, -0.12f, 0.34f, -0.46f, 0.06f)) return ink;
            break;
    }
    return skin;
}

std::shared_ptr<eng::Texture2D> FaceTexture(EmojiControl::Mood mood) {
    static std::array<std::weak_ptr<eng::Texture2D>, 5> cache;
    auto& slot = cache[static_cast<size_t>(mood)];
    if (auto t = slot.lock()) return t;
    auto t = eng::Texture2D::Create(kTexels, kTexels);
    t->name = std::string("face ") + EmojiControl::NameOf(mood);
    // 2 x 2 samples a texel for a soft edge.
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x) {
            eng::Color sum(0, 0, 0, 0);
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const eng::Vector2 p{(x + (i + 0.5f) / 2) / kTexels * 2 - 1, (y + (j + 0.5f) / 2) / kTexels * 2 - 1};
                    const eng::Color c = FaceTexel(mood, p);
                    sum = sum + eng::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
            const float a = sum.a / 4;
            t->SetPixel(x, y, a > 0 ? eng::Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a) : eng::Color(0, 0, 0, 0));
        }
    t->Apply();
    slot = t;
    return t;
}

}  // namespace

const char* EmojiControl::NameOf(Mood mood) {
    switch (mood) {
        case Mood::Neutral: return "neutral";
        case Mood::Love: return "love";
        case Mood::Happy: return "happy";
        case Mood::Sad: return "sad";
        case Mood::Angry: return "angry";
    }
    return "neutral";
}

eng::SpritePtr EmojiControl::Picture(Mood mood, float size) {
    auto tex = FaceTexture(mood);
    auto sprite = eng::Sprite::Create(tex, eng::Rect(0, 0, kTexels, kTexels), {0.5f, 0.5f},
                                      kTexels / std::max(0.01f, std::fabs(size)));
    sprite->name = tex->name;
    return sprite;
}

void EmojiControl::InitAwake() {
    IsLove = false;
    IsAngry = false;
    Show(Mood::Neutral);
}

void EmojiControl::ReleaseDestroy() {
    // Killed without running, so nothing of this scene's face outlives it.
    tweLove.Kill();
    tweAngry.Kill();
    IsLove = false;
    IsAngry = false;
}

void EmojiControl::OnLove() { React(IsLove, tweLove, "Love", Mood::Love); }

void EmojiControl::OnAngry() { React(IsAngry, tweAngry, "Angry", Mood::Angry); }

void EmojiControl::Show(Mood mood) {
    mood_ = mood;
    if (!look) return;
    const eng::SpritePtr& now = look->sprite();
    const float size = now ? now->size().x : 1.0f;
    if (now && now->name == std::string("face ") + NameOf(mood)) return;
    look->SetSprite(Picture(mood, size));
}

void EmojiControl::Settle() {
    // A won or lost level keeps its face.
    if (mood_ == Mood::Happy || mood_ == Mood::Sad) return;
    Show(IsAngry ? Mood::Angry : IsLove ? Mood::Love : Mood::Neutral);
}

void EmojiControl::React(bool& flag, eng::TweenHandle& guard, const char* trigger, Mood mood) {
    if (flag) return;
    flag = true;
    bool* target = &flag;
    // Real time: the guard holds whatever the time scale; linked so it dies
    // with the face.
    guard = eng::Tween::DelayedCall(kGuardSeconds, [this, target] {
                *target = false;
                Settle();
            }).SetLink(*this);
    if (anim) anim->SetTrigger(trigger);
    if (mood_ != Mood::Happy && mood_ != Mood::Sad) Show(mood);
}
