#pragma once
// On the camera of every level scene; picks the level's thumbnail for the
// win and lose popups.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"


class CameraFit : public eng::Component {
public:
    // The last one created.
    static inline eng::Ref<CameraFit> Instance;
    eng::Ref<eng::Camera> cam;
    eng::SpritePtr screenshotSprite;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance.Reset();
    }

    // screenshotSprite = the current level's thumbnail: entry (n - 1)
    // modulo the length of the special, decor or numbered list by the
    // scene's kind; an empty list leaves it as it is.
    void GetThumbnail();
};
