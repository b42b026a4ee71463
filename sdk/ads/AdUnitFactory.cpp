/*
 * Finds or builds the unit that serves an ad record. CreateAdUnit looks for a unit already
 * recorded under the primary id, then calls the maker registered for the mediation and format and
 * initialises what it returns. Rows must be set before the first call that needs them, since a
 * pair without one gives null.
 */
#include "sdk/ads/AdUnitFactory.h"

namespace Veltra::AdsModule {

std::shared_ptr<AdUnit> AdUnitFactory::CreateAdUnit(MediationType mediationType, const AdUnitId* adUnitId,
                                                    bool& newUnit, bool forceNew) {
    newUnit = false;
    if (!adUnitId) return nullptr;
    const std::string id = adUnitId->id().value_or("");
    // A forced unit, or one without an id, is neither looked up nor recorded, so it never
    // displaces the shared unit.
    const bool reuse = !forceNew && !id.empty();
    if (reuse) {
        // The id alone decides the match. The unit found keeps its own priority and is not
        // initialised again.
        if (auto it = adUnitsById.find(id); it != adUnitsById.end()) return it->second;
    }

    auto row = unitClasses.find({mediationType, adUnitId->adType});
    if (row == unitClasses.end() || !row->second) return nullptr;
    std::shared_ptr<AdUnit> unit = row->second(*adUnitId);
    if (!unit) return nullptr;

    newUnit = true;
    // The key is the record's id, even when Initialize then resolves other ids from remote
    // configuration.
    if (reuse) adUnitsById.try_emplace(id, unit);
    unit->priority = adUnitId->priority;
    unit->Initialize(*adUnitId);
    return unit;
}

void AdUnitFactory::SetUnitClass(MediationType mediationType, AdType adType, Maker maker) {
    unitClasses.insert_or_assign({mediationType, adType}, std::move(maker));
}

void AdUnitFactory::RemoveUnitClass(MediationType mediationType, AdType adType) {
    unitClasses.erase({mediationType, adType});
}

bool AdUnitFactory::HasUnitClass(MediationType mediationType, AdType adType) {
    return unitClasses.contains({mediationType, adType});
}

void AdUnitFactory::RegisterUnitType(const std::string& typeName, Maker maker) {
    unitTypes.insert_or_assign(typeName, std::move(maker));
}

bool AdUnitFactory::HasUnitType(const std::string& typeName) { return unitTypes.contains(typeName); }

bool AdUnitFactory::UseUnitType(MediationType mediationType, AdType adType, const std::string& typeName) {
    auto it = unitTypes.find(typeName);
    if (it == unitTypes.end()) return false;
    // The row gets a copy of the maker, so registering the name again later leaves this row as it
    // is.
    SetUnitClass(mediationType, adType, it->second);
    return true;
}

}  // namespace Veltra::AdsModule
