#pragma once
// The records a unit hands to the listeners of its events, one per event.
// A record keeps its unit alive, so a listener may hold on to it.
#include <memory>
#include <string>

namespace Veltra::AdsModule {

class AdUnit;

struct AdEventData {
    explicit AdEventData(std::shared_ptr<AdUnit> unit) : adUnit(std::move(unit)) {}
    // The unit that raised the event.
    std::shared_ptr<AdUnit> adUnit;
};

struct AdLoadedData : AdEventData {
    using AdEventData::AdEventData;
};

struct AdLoadFailedData : AdEventData {
    AdLoadFailedData(std::shared_ptr<AdUnit> unit, std::string message, int errorCode)
        : AdEventData(std::move(unit)), message(std::move(message)), errorCode(errorCode) {}
    std::string message;  // the network's error message
    int errorCode = 0;
};

struct AdShowFailedData : AdEventData {
    AdShowFailedData(std::shared_ptr<AdUnit> unit, int errorCode) : AdEventData(std::move(unit)), errorCode(errorCode) {}
    int errorCode = 0;
};

struct AdOpenedData : AdEventData {
    using AdEventData::AdEventData;
};

struct AdClosedData : AdEventData {
    using AdEventData::AdEventData;
};

struct AdClickedData : AdEventData {
    using AdEventData::AdEventData;
};

struct EarnedRewardData : AdEventData {
    using AdEventData::AdEventData;
};

struct AdPaidData : AdEventData {
    AdPaidData(std::shared_ptr<AdUnit> unit, double value, std::string precision, std::string currencyCode)
        : AdEventData(std::move(unit)),
          value(value),
          precision(std::move(precision)),
          currencyCode(std::move(currencyCode)) {}
    double value = 0;  // revenue in currencyCode units, not micros
    std::string precision;
    std::string currencyCode;  // ISO 4217
};

}  // namespace Veltra::AdsModule
