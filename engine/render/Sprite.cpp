/*
 * Builds sprites over shared textures and derives their texture coordinates and world-space bounds
 * from the texel rectangle, pivot and scale. The creation paths end in the five-argument Create,
 * which sets up the fields. Load passes a picture to FromImage, whose cache holds weak references
 * and so keeps neither pictures nor sprites alive.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/content/ImageData.h"
#include "engine/content/Resources.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->name = texture->name;
    // The name is copied above because this move empties the parameter.
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // A scale of zero or less would make every size infinite.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->border_ = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) return Create(nullptr, Rect{});
    // The size is read before the texture is moved into the call below.
    Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), r);
}

std::shared_ptr<Sprite> Sprite::FromImage(const std::shared_ptr<const ImageData>& image) {
    if (!image) return nullptr;
    // One sprite per living picture.
    static std::map<const ImageData*, std::pair<std::weak_ptr<const ImageData>, std::weak_ptr<Sprite>>> cache;
    auto it = cache.find(image.get());
    if (it != cache.end()) {
        auto pic = it->second.first.lock();
        auto spr = it->second.second.lock();
        // The key is a bare address, which a new picture may reuse after the old one is freed. The
        // old weak reference then locks to null and fails the comparison, so a stale sprite is not
        // returned.
        if (pic == image && spr) return spr;
    }
    // A miss is also the moment to drop entries whose picture or sprite has died, which keeps the
    // map from growing without end.
    for (auto i = cache.begin(); i != cache.end();)
        i = i->second.first.expired() || i->second.second.expired() ? cache.erase(i) : std::next(i);
    auto s = Create(Texture2D::FromImage(*image));
    s->name = image->name;
    cache[image.get()] = {image, s};
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) { return FromImage(Resources::LoadSprite(path)); }

// A rect at x = 64, 32 wide, in a texture 128 wide gives x = 0.5 and width 0.25. Without a usable
// texture the full 0..1 range avoids a division by zero.
Rect Sprite::uvRect() const {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Bounds Sprite::bounds() const {
    Vector2 s = size();
    // The centre is measured from the pivot: a pivot of (0, 0) and a size of 2 x 1 put it at (1,
    // 0.5).
    Vector2 c{(0.5f - pivot_.x) * s.x, (0.5f - pivot_.y) * s.y};
    return Bounds(Vector3(c.x, c.y, 0), Vector3(s.x, s.y, 0));
}

}  // namespace eng
