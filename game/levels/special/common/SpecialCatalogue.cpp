/*
 * Lists the special levels and guards their registration. RegisterSpecial looks the number up with
 * Find, builds the scene name from it and passes the builder on to SceneRegistry, so a scene must
 * have its row here before it can be registered.
 */
#include "game/levels/special/common/SpecialCatalogue.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "game/core/SceneRegistry.h"

namespace special {

namespace {

// The number in a row is what counts, not the one inside the family name: scene 12 runs the
// "SPCLevel1_" scripts. Find returns the first match, so numbers must stay unique.
constexpr CatalogueEntry kCatalogue[] = {
    {1, "SPCLV1_", false, "placing, spray painting, hearts"},
    {2, "SPCLV2_", false, "garden planting"},
    {3, "SPCLV3_", false, "cutting, gluing, crafts on ropes, rain"},
    {4, "Sp4", true, "timed fill, cheese, beef and tomato cuts"},
    {5, "SPCLV5_", false, "two placing phases, Cupid's bow"},
    {6, "SPCLV6_", false, "lipstick making"},
    {7, "SPCLV7_", false, "gold jewellery workshop"},
    {8, "LcSp8", true, "eyelid tool, step-gated scratch area"},
    {9, "SPCLV9_", false, "conveyor restaurant"},
    {10, "LevelSP10_", false, "makeover"},
    {11, "SPCLV11_", false, "grooming in stages, then placing"},
    {12, "SPCLevel1_", false, "placing in two steps, lights out"},
    {13, "SPCLevel3_", false, "plug, spray-wash-rag cleaning, reassembly"},
    {14, "LvlSp5", true, "washing in a basin, knife cut-scenes"},
    {15, "SPCLevel6_", false, "computer cleaning"},
    {16, "Level7_", false, "zebra groomed into a unicorn"},
    {17, "SPCLevel9_", false, "placeable task items"},
    {18, "Sp2", true, "scraper spots, frame sequences"},
};

}  // namespace

std::span<const CatalogueEntry> Catalogue() { return kCatalogue; }

const CatalogueEntry* Find(int number) {
    const auto it = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                                 [number](const CatalogueEntry& e) { return e.number == number; });
    // The pointer leads into the constant table, so it stays valid for the whole run and callers
    // must not free it.
    return it == std::end(kCatalogue) ? nullptr : &*it;
}

std::string SceneName(int number) { return "SPCLV" + std::to_string(number); }

bool RegisterSpecial(int number, eng::SceneBuilder builder) {
    // Checked before the registry is touched: 19 has no row, so it logs an error naming SPCLV19
    // and returns false, and the builder is never passed on.
    if (!Find(number)) {
        eng::Log::Error("Special level " + SceneName(number) + " is not in the special catalogue; not registered");
        return false;
    }
    return SceneRegistry::Register(SceneName(number), SceneKind::Special, std::move(builder));
}

}  // namespace special
