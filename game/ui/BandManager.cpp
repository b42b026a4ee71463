#include "game/ui/BandManager.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"

void BandManager::SaveBand() {
    std::string saved;
    saved.reserve(bands.size());
    for (TypeBand band : bands) saved += static_cast<char>('a' + static_cast<int>(band));
    eng::PlayerPrefs::SetString("BandSave", saved);
}
