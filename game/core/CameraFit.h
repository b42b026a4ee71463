#pragma once
// On the camera of every level scene: fits the view to the screen (10.8
// world units wide on screens 9:16 or taller, 19.2 high on wider ones) and
// picks the level's thumbnail for the win and lose popups.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "game/core/SceneInstance.h"

class GameManager;

class CameraFit : public SceneInstance<CameraFit> {
public:
    eng::Ref<eng::Camera> cam;
    eng::SpritePtr screenshotSprite;
    // Where CaptureScreenshotToSprite draws; made at the screen's size when
    // missing.
    eng::RenderTexturePtr textureCapture;

    // The orthographic size for a screen of that many pixels.
    static float FitSize(int width, int height);

    void Start() override;

    // screenshotSprite = the current level's thumbnail. Numbered levels take
    // entry (n - 1) modulo the length of their list, which keeps a place
    // for every level; the special and decor lists keep only the pictures
    // found, so there the picture is looked up by the level's number. An
    // empty list (not loaded yet) leaves screenshotSprite as it is.
    void GetThumbnail();
    // Draws the camera once into textureCapture and keeps the lower-left
    // 540 x 564 pixels as screenshotSprite.
    void CaptureScreenshotToSprite();
};

// The thumbnail of level `number` of the given kind ("Level", "SPCLV",
// "Decor") by the rules of CameraFit::GetThumbnail; none when there is none
// to show.
eng::SpritePtr ThumbnailForLevel(GameManager& gm, std::string_view kind, int number);
