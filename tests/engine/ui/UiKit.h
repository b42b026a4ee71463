#pragma once
// Building blocks for UI tests: an overlay canvas on the default 540 x 960
// screen (canvas units are screen pixels unless a scale is set), boxes,
// images and buttons placed by anchored position from the canvas centre,
// and screen points of a rectangle's centre.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace uikit {

inline eng::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->AddComponent<eng::RectTransform>();
    eng::Canvas* c = go->AddComponent<eng::Canvas>();
    c->sortingOrder = sortingOrder;
    c->Refresh();
    return c;
}

inline eng::RectTransform* Box(eng::RectTransform* parent, const std::string& name, eng::Vector2 pos,
                               eng::Vector2 size) {
    eng::RectTransform* rt = eng::RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

inline eng::Image* MakeImage(eng::RectTransform* parent, const std::string& name, eng::Vector2 pos,
                             eng::Vector2 size) {
    return Box(parent, name, pos, size)->gameObject()->AddComponent<eng::Image>();
}

inline eng::Button* MakeButton(eng::RectTransform* parent, const std::string& name, eng::Vector2 pos,
                               eng::Vector2 size, int* clicks) {
    eng::Image* img = MakeImage(parent, name, pos, size);
    eng::Button* b = img->gameObject()->AddComponent<eng::Button>();
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
}

inline eng::RectTransform* RectOf(eng::Component* c) { return c->gameObject()->GetComponent<eng::RectTransform>(); }

// The screen point of a rectangle's centre.
inline eng::Vector2 ScreenCenter(const eng::RectTransform& rt) {
    eng::Rect r = rt.rect();
    eng::Vector3 w = rt.transform()->TransformPoint({r.center().x, r.center().y, 0});
    return eng::RectTransformUtility::WorldToScreenPoint(rt, w);
}

}  // namespace uikit
