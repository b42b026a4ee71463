#pragma once
// The fixture of the suites that run the ads service over the networks' own
// stand-ins rather than doubles: analytics recorded in memory only, the
// analytics flags up, a consent message that answers at once, and quick
// network settings for each suite to choose from. Every stand-in setting it
// or a suite sets in code is cleared at the end.
#include <initializer_list>
#include <optional>
#include <string>

#include "AdsDoubles.h"
#include "engine/platform/Screen.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "services/ads/AdmobSdk.h"
#include "services/ads/ConsentMessage.h"
#include "services/ads/MaxSdk.h"
#include "services/analytics/Analytics.h"

namespace Veltra::Testing {

// A show callback's answers: how many came and the last one.
struct Answer {
    int calls = 0;
    bool value = false;
    VeltraAds::Callback Callback() {
        return [this](bool v) {
            ++calls;
            value = v;
        };
    }
};

class StandInAdsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        svc::Analytics::Reset();
        svc::Analytics::SetFileLogging(false);
        VeltraFirebase::analytic.DependencyStatusAvailable = true;
        VeltraAnalyticTracker::FirebaseReady = true;
        svc::ConsentSettings consent;
        consent.latency = 0;
        svc::ConsentMessage::SetSettings(consent);
    }
    void TearDown() override {
        AdsTest::TearDown();
        svc::MaxSdk::SetSettings(std::nullopt);
        svc::AdmobSdk::SetSettings(std::nullopt);
        svc::ConsentMessage::SetSettings(std::nullopt);
        svc::Analytics::Reset();
        eng::Screen::Reset();
    }

    // Networks without panels that start after half a second, answer every
    // load after a quarter, close a shown ad by itself after three seconds
    // and never load a view again by themselves.
    static svc::MaxSettings QuickMax() {
        return Quick<svc::MaxSettings>({svc::MaxAdFormat::AppOpen, svc::MaxAdFormat::Interstitial,
                                        svc::MaxAdFormat::Rewarded, svc::MaxAdFormat::Banner, svc::MaxAdFormat::MRec});
    }
    static svc::AdmobSettings QuickAdmob() {
        return Quick<svc::AdmobSettings>({svc::AdmobFormat::AppOpen, svc::AdmobFormat::Interstitial,
                                          svc::AdmobFormat::Rewarded, svc::AdmobFormat::Banner,
                                          svc::AdmobFormat::Native});
    }

    // The consent message's settings in use, for a test to change.
    svc::ConsentSettings& Consent() { return const_cast<svc::ConsentSettings&>(svc::ConsentMessage::Settings()); }

    // An editor record of one exact id.
    static AdUnitId Record(AdType type, const std::string& id) {
        AdUnitId record;
        record.adType = type;
        record.ids = {id};
        record.useExactIds = true;
        return record;
    }
    // Analytics events of that name so far.
    static size_t Count(const std::string& name) { return svc::Analytics::Events(name).size(); }

private:
    // The two networks' settings name these members alike.
    template <class Settings, class Format>
    static Settings Quick(std::initializer_list<Format> formats) {
        Settings network;
        network.startLatency = 0.5;
        network.panels = false;
        typename decltype(network.formats)::mapped_type format;
        format.latency = 0.25;
        format.showSeconds = 3;
        format.refreshSeconds = 0;
        for (Format f : formats) network.formats[f] = format;
        return network;
    }
};

}  // namespace Veltra::Testing
