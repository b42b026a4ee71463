#pragma once
// User-value tracking: value events for user acquisition built from ad
// revenue. Start-up starts it once it has completed; the revenue schemes are
// not part of this build yet, so starting it does nothing.
namespace Veltra {

class VeltraTrackingUserValue {
public:
    static void Initialize();
};

}  // namespace Veltra
