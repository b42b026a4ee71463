#include "game/levels/numbered/Level128/Level128_AllPhase.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/DialogManager.h"

void Level128_AllPhase::Start() {
    if (canvas && DialogManager::Instance) canvas->worldCamera = DialogManager::Instance->GetCamera();
}

void Level128_AllPhase::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(canvas);
    remap.Remap(trfPieces);
    remap.Remap(txt);
    for (Level128Pieces& stage : level128Pieces)
        for (auto* list : {&stage.TopRight, &stage.TopLeft, &stage.BotLeft, &stage.BotRight})
            for (Level128PiecesData& piece : *list) remap.Remap(piece.trf);
}
