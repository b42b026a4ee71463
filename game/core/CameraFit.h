#pragma once
// On the camera of every level scene; picks the level's thumbnail for the
// win and lose popups.
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/core/SceneInstance.h"

class CameraFit : public SceneInstance<CameraFit> {
public:
    eng::Ref<eng::Camera> cam;
    eng::SpritePtr screenshotSprite;

    // screenshotSprite = the current level's thumbnail: entry (n - 1)
    // modulo the length of the special, decor or numbered list by the
    // scene's kind; an empty list leaves it as it is.
    void GetThumbnail();
};
