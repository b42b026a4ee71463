/*
 * RawPointer turns the frame's pointer state into a press the level may use, with one flag
 * remembering a press that must stay dead. RunBar builds the progress bar once, and Show then
 * resizes its fill and moves its marker from one fraction.
 */
#include "RunCourse.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Placeholder.h"
#include "engine/ui/EventSystem.h"
#include "game/kit/LevelKit.h"

RawPress RawPointer::Read(bool open) {
    const bool down = eng::Input::PrimaryDown(), held = eng::Input::PrimaryHeld(), up = eng::Input::PrimaryUp();
    if (down) {
        const eng::Vector3 screen = eng::Input::PointerScreenPos();
        blocked_ = !open || eng::EventSystem::IsPointerOverUI({screen.x, screen.y});
    } else if (!open && (held || up)) {
        blocked_ = true;
    }
    // A press cut midway returns an empty result even on its release frame, so a level that saw
    // the down must not count on an up.
    if (blocked_) {
        if (up || !held) blocked_ = false;
        return {};
    }
    return {down, held, up};
}

namespace RunBar {

void Show(eng::SpriteRenderer* bar, eng::Transform* icon, float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    if (bar) bar->SetSize({kLength * p, kHeight});
    // At p = 0.5 the fill is 3.2 wide from -3.2, ending at 0, where the marker stands.
    if (icon) icon->SetLocalPosition({6 * p - 3, 0.01f, 0});
}

Parts Make(eng::Transform* parent, eng::Vector2 at) {
    using namespace kit;
    auto bar = kit::Make("Progress", parent).At(at);
    kit::Make("ProgressFrame", bar).Look(Flat({kLength + 0.2f, kHeight + 0.2f}, eng::Color::FromBytes(60, 60, 70), 20));
    auto fillObject = kit::Make("ProgressFill", bar).At(-kLength / 2, 0);
    auto* fill = fillObject.Add<eng::SpriteRenderer>();
    const eng::SpritePtr base = eng::Placeholder::MakeSprite("", {1, kHeight}, eng::PlaceholderShape::Rectangle,
                                                             eng::Color::FromBytes(120, 210, 90));
    // The pivot moves to the left edge, so a wider size grows rightwards only.
    fill->SetSprite(eng::Sprite::Create(base->texture(), base->rect(), {0, 0.5f}, base->pixelsPerUnit()));
    fill->SetDrawMode(eng::SpriteDrawMode::Sliced);
    fill->SetSize({0, kHeight});
    fill->SetSortingOrder(21);
    auto icon = kit::Make("ProgressIcon", bar).At(-3, 0.01f)
                    .Look(Flat({0.5f, 0.7f}, eng::Color::FromBytes(250, 200, 40), 22, eng::PlaceholderShape::Circle));
    return {fill, icon.transform()};
}

}  // namespace RunBar
