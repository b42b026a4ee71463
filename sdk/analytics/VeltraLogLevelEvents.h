#pragma once
// The SDK's ready-made events of play and progress: level start and end
// (and their turn forms), level up, boosters, tutorials, feature levels and
// level data downloads (a level's suspend and resume are with the app's). Each sends its head,
// then its own parameters in the order below; Post adds the rest.
#include <string>
#include <vector>

#include "sdk/analytics/VeltraLogBase.h"

namespace Veltra {

// "level_start": head; "continue_with" when not empty; "continue_times"
// when > 0; "is_first_play"; "start_count"; in mode "classic" at a listed
// level not yet recorded, "vt_ltv_iaa". With setUserProperty the user
// properties "level" and "mode" are set and both are stored in UserData
// when the event is sent.
class VeltraLogLevelStart : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogLevelStart, "level_start")

    bool is_first_play = false;
    int start_count = 0;
    std::string continue_with;
    int continue_times = 0;
    bool setUserProperty = true;

protected:
    std::vector<LogParameter> GetParameters() override;
};

class VeltraLogLevelStartTurn : public VeltraLogLevelStart {
public:
    VELTRA_LOG_EVENT(VeltraLogLevelStartTurn, "level_start_turn")
};

// "level_end": head; "continue_with" when not empty; "continue_times" when
// > 0; "start_count", "use_booster_count", "play_time", "move_count",
// "success", "is_first_play"; "lose_cause" only for a failure. A
// successful post also checks the completed-level milestone.
class VeltraLogLevelEnd : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogLevelEnd, "level_end")

    VeltraLogLevelEnd() = default;
    VeltraLogLevelEnd(int level, int phase, int play_time, bool success, bool is_first_play, std::string mode);

    std::string continue_with;
    int continue_times = 0;
    int use_booster_count = 0;
    int play_time = 0;
    int move_count = 0;
    int start_count = 0;
    bool is_first_play = false;
    bool success = false;
    std::string lose_cause;

    void Post(bool logAf) override;

protected:
    std::vector<LogParameter> GetParameters() override;
};

class VeltraLogLevelEndTurn : public VeltraLogLevelEnd {
public:
    VELTRA_LOG_EVENT(VeltraLogLevelEndTurn, "level_end_turn")
    using VeltraLogLevelEnd::VeltraLogLevelEnd;
};

// "level_up": head; "character" when not empty.
class VeltraLogLevelUp : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogLevelUp, "level_up")
    std::string character;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "use_booster": head; "name", "placement", "location", "screen".
class VeltraLogUseBooster : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogUseBooster, "use_booster")
    std::string name;
    std::string placement;
    std::string location;
    std::string screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "tutorial_begin": head M; "placement", "step", "location", "screen".
class VeltraLogTutorialBegin : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogTutorialBegin, "tutorial_begin")
    VeltraLogTutorialBegin(std::string placementValue, int stepValue);

    std::string placement;
    int step = 0;
    std::string location;
    std::string screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "tutorial_complete": head B; "placement", "step", "location", "screen".
class VeltraLogTutorialComplete : public VeltraLogBasic {
public:
    VELTRA_LOG_EVENT(VeltraLogTutorialComplete, "tutorial_complete")
    VeltraLogTutorialComplete(std::string placementValue, int stepValue);

    std::string placement;
    int step = 0;
    std::string location;
    std::string screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "level_start_feature": head; "start_count".
class VeltraLogStartFeature : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogStartFeature, "level_start_feature")
    int start_count = 0;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// What the feature end and progress events send: "start_count"; "success"
// as the text "True" or "False" (capitalised, unlike level_end's bool).
class VeltraLogFeatureResult : public VeltraLogBasicMode {
public:
    int start_count = 0;
    bool success = false;

protected:
    std::vector<LogParameter> GetParameters() override;
};

class VeltraLogEndFeature : public VeltraLogFeatureResult {
public:
    VELTRA_LOG_EVENT(VeltraLogEndFeature, "level_end_feature")
};

class VeltraLogProgressFeature : public VeltraLogFeatureResult {
public:
    VELTRA_LOG_EVENT(VeltraLogProgressFeature, "level_progress_feature")
};

// "download_level_data": no head; "phase" (text here) and "map_id".
class VeltraLogDownloadLevelData : public VeltraLogBase {
public:
    VELTRA_LOG_EVENT(VeltraLogDownloadLevelData, "download_level_data")
    std::string phase;
    std::string map_id;

protected:
    std::vector<LogParameter> GetParameters() override;
};

}  // namespace Veltra
