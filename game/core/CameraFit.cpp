#include "game/core/CameraFit.h"

#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"

void CameraFit::GetThumbnail() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    const std::string kind = LevelControl::CurrentLevelKind();
    const std::vector<eng::SpritePtr>& list =
        kind == "SPCLV" ? gm->sprThumbSPCs : kind == "Decor" ? gm->sprThumbDecors : gm->sprThumbs;
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    // A positive remainder also for a scene numbered 0.
    const int index = ((LevelControl::CurrentLevelNumber() - 1) % count + count) % count;
    screenshotSprite = list[static_cast<size_t>(index)];
}
