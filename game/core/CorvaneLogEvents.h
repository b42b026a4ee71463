#pragma once
// The game's own analytics events, built on the SDK's event classes. The
// analytics back end reads them as they are sent, including the repeated
// "start_count" entries and "default_time" carrying the remaining time.
#include <string>
#include <vector>

#include "sdk/analytics/VeltraLogBase.h"
#include "sdk/analytics/VeltraLogLevelEvents.h"

namespace CorvanexVeltra {

// "complete_level_" + the level as at least three digits; no parameters of
// its own.
class CorvaneLogCompleteLevel : public Veltra::VeltraLogBasicMode {
public:
    std::string EventName() const override;
    std::unique_ptr<Veltra::VeltraLogBase> Clone() const override {
        return std::make_unique<CorvaneLogCompleteLevel>(*this);
    }

protected:
    std::vector<Veltra::LogParameter> GetParameters() override { return {}; }
};

// "complete_rwd_" + count as at least two digits; no parameters of its own.
class CorvaneLogCompleteRwd : public Veltra::VeltraLogBasicMode {
public:
    int count = 0;

    std::string EventName() const override;
    std::unique_ptr<Veltra::VeltraLogBase> Clone() const override {
        return std::make_unique<CorvaneLogCompleteRwd>(*this);
    }

protected:
    std::vector<Veltra::LogParameter> GetParameters() override { return {}; }
};

// "level_start": the SDK's list, then "start_count" once more.
class CorvaneLogLevelStart : public Veltra::VeltraLogLevelStart {
public:
    VELTRA_LOG_EVENT(CorvaneLogLevelStart, "level_start")

protected:
    std::vector<Veltra::LogParameter> GetParameters() override;
};

// "level_end": the SDK's list, then "start_count", "remain_time" and
// "default_time" (both the level's full time).
class CorvaneLogLevelEnd : public Veltra::VeltraLogLevelEnd {
public:
    VELTRA_LOG_EVENT(CorvaneLogLevelEnd, "level_end")

    int remain_time = 0;

protected:
    std::vector<Veltra::LogParameter> GetParameters() override;
};

// "step_end": "level", "start_count", "id".
class CorvaneLogStepEnd : public Veltra::VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(CorvaneLogStepEnd, "step_end")

    int start_count = 0;
    int playtime = 0;
    int id = 0;

protected:
    std::vector<Veltra::LogParameter> GetParameters() override;
};

}  // namespace CorvanexVeltra
