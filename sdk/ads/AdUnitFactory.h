#pragma once
// The one place that decides which unit class serves which mediation and
// format, and that keeps one unit per primary ad id.
//
// Each mediation declares its classes as rows (mediation, format, maker) when
// it starts; rows and recorded units go with the run. A maker may answer
// null when its class does not apply now (a remote switch off, for example).
// A format without a row has no class for the mediation.
//
// Unit classes may also be registered by their type name; a configuration
// that names a class for a format makes it that format's row (UseUnitType).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Teardown.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUnit.h"
#include "sdk/ads/AdUnitId.h"

namespace Veltra::AdsModule {

class AdUnitFactory {
public:
    using Maker = std::function<std::shared_ptr<AdUnit>(const AdUnitId&)>;

    // A unit for the record: the unit made before for its primary id (unless
    // `forceNew`), else a new one of the row's class, given the record's
    // priority and initialised. Null for a null record or when no class
    // serves the pair. `newUnit` tells whether the unit was made now.
    static std::shared_ptr<AdUnit> CreateAdUnit(MediationType mediationType, const AdUnitId* adUnitId,
                                                bool& newUnit, bool forceNew = false);

    // The class rows. A second row for a pair replaces the first.
    static void SetUnitClass(MediationType mediationType, AdType adType, Maker maker);
    static void RemoveUnitClass(MediationType mediationType, AdType adType);
    static bool HasUnitClass(MediationType mediationType, AdType adType);

    // A unit class under its type name ("AdUnitNativeAdvancedAdmob").
    static void RegisterUnitType(const std::string& typeName, Maker maker);
    static bool HasUnitType(const std::string& typeName);
    // The named class becomes the row of the pair; an unknown name changes
    // nothing and answers false.
    static bool UseUnitType(MediationType mediationType, AdType adType, const std::string& typeName);

    // The units recorded by primary id (for the run).
    static const std::map<std::string, std::shared_ptr<AdUnit>>& AdUnitsById() { return adUnitsById; }

private:
    static inline std::map<std::string, std::shared_ptr<AdUnit>> adUnitsById;
    static inline const int adUnitsByIdTeardown = eng::AtTeardown([] { adUnitsById.clear(); });
    static inline std::map<std::pair<MediationType, AdType>, Maker> unitClasses;
    static inline const int unitClassesTeardown = eng::AtTeardown([] { unitClasses.clear(); });
    static inline std::map<std::string, Maker> unitTypes;
    static inline const int unitTypesTeardown = eng::AtTeardown([] { unitTypes.clear(); });
};

}  // namespace Veltra::AdsModule
