/*
 * Sizes the camera once at Start and resolves level pictures by scene kind and number.
 * GetThumbnail and CaptureScreenshotToSprite both write screenshotSprite, so whichever ran last
 * decides what a reader sees.
 */
#include "game/core/CameraFit.h"

#include "engine/platform/Screen.h"
#include "engine/render/Texture2D.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"

float CameraFit::FitSize(int width, int height) {
    if (width <= 0 || height <= 0) return 9.6f;
    // Orthographic size is half the view height. A 1080 x 2400 screen gives 12 * 1 = 12, and a 720
    // x 1600 one gives 8 * 1.5 = 12 too. At exactly 9:16 both branches give 9.6, so the view does
    // not jump there.
    if (static_cast<float>(width) / static_cast<float>(height) <= 0.5625f)
        return (static_cast<float>(height) / 200.0f) * (1080.0f / static_cast<float>(width));
    return 9.6f;
}

void CameraFit::Start() {
    cam = GetComponent<eng::Camera>();
    if (cam) cam->orthographicSize = FitSize(eng::Screen::Width(), eng::Screen::Height());
}

eng::SpritePtr ThumbnailForLevel(GameManager& gm, std::string_view kind, int number) {
    const bool spc = kind == "SPCLV", decor = kind == "Decor";
    const std::vector<eng::SpritePtr>& list = spc ? gm.sprThumbSPCs : decor ? gm.sprThumbDecors : gm.sprThumbs;
    if (list.empty()) return nullptr;
    if (spc || decor) {
        // A missing picture moved every later one up the list, so a place
        // in it does not name a level: load this level's own picture (the
        // same sprite the list holds when it was found).
        if (number < 1) return nullptr;
        return gm.LoadThumbByIndex(number - 1, spc, decor);
    }
    // With 5 pictures, level 7 gives index 1; number 0 gives -1, lifted to 4.
    const int count = static_cast<int>(list.size());
    // A positive remainder also for a scene numbered 0.
    const int index = ((number - 1) % count + count) % count;
    return gm.ThumbAt(index);
}

void CameraFit::GetThumbnail() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    const std::string kind = LevelControl::CurrentLevelKind();
    const std::vector<eng::SpritePtr>& list =
        kind == "SPCLV" ? gm->sprThumbSPCs : kind == "Decor" ? gm->sprThumbDecors : gm->sprThumbs;
    // ThumbnailForLevel returns null for an empty list, which would wipe the picture already held.
    if (list.empty()) return;
    screenshotSprite = ThumbnailForLevel(*gm, kind, LevelControl::CurrentLevelNumber());
}

void CameraFit::CaptureScreenshotToSprite() {
    if (!cam) cam = GetComponent<eng::Camera>();
    if (!cam) return;
    if (!textureCapture) textureCapture = eng::RenderTexture::Create(eng::Screen::Width(), eng::Screen::Height());
    // The camera's previous target is put back after the single render; otherwise it would keep
    // drawing into the capture texture.
    eng::RenderTexturePtr own = cam->targetTexture();
    cam->SetTargetTexture(textureCapture);
    cam->Render();
    cam->SetTargetTexture(own);
    constexpr int kWidth = 540, kHeight = 564;
    auto image = eng::Texture2D::Create(kWidth, kHeight);
    textureCapture->ReadInto(*image, {0, 0, kWidth, kHeight}, 0, 0);
    image->Apply();
    screenshotSprite = eng::Sprite::Create(image, eng::Rect(0, 0, kWidth, kHeight), {0.5f, 0.5f});
}
