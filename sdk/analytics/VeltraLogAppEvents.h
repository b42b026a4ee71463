#pragma once
// The SDK's ready-made events of the app's life: time spent on a screen or
// a scene, and the suspend and resume of the app and of a level. Each sends the level and mode
// head, then its own parameters in the order below, every one always (a
// text never set goes as the empty text); Post adds the rest.
//
// The names and units are what the analytics back end reads: "time_msec"
// and "millisecond" carry whatever the caller measured (the game's glue
// gives whole seconds).
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/analytics/VeltraLogBase.h"

namespace Veltra {

// "app_spent_time": "type", "name", "placement", "time_msec" (a float made
// from the 64-bit field), "location", "screen".
class VeltraLogSpentTime : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogSpentTime, "app_spent_time")
    std::string type;
    std::string name;
    std::string placement;
    int64_t time_msec = 0;
    std::string location;
    std::string screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// What the two scene-time events send: "placement", "millisecond" (int),
// "location", "screen".
class VeltraLogSceneTime : public VeltraLogBasicMode {
public:
    std::string placement;
    int millisecond = 0;
    std::string location;
    std::string screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "app_spent_time" with an int "millisecond".
class VeltraAppSpentTime : public VeltraLogSceneTime {
public:
    VELTRA_LOG_EVENT(VeltraAppSpentTime, "app_spent_time")
};

// "complete_scene_time".
class VeltraCompleteSceneTime : public VeltraLogSceneTime {
public:
    VELTRA_LOG_EVENT(VeltraCompleteSceneTime, "complete_scene_time")
};

// What the suspend and resume events send: "firebase_screen".
class VeltraLogScreenState : public VeltraLogBasicMode {
public:
    std::string firebase_screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

class VeltraLogAppSuspend : public VeltraLogScreenState {
public:
    VELTRA_LOG_EVENT(VeltraLogAppSuspend, "app_suspend")
};

class VeltraLogAppResume : public VeltraLogScreenState {
public:
    VELTRA_LOG_EVENT(VeltraLogAppResume, "app_resume")
};

// The level's own suspend and resume.
class VeltraLogLevelSuspend : public VeltraLogScreenState {
public:
    VELTRA_LOG_EVENT(VeltraLogLevelSuspend, "level_suspend")
};

class VeltraLogLevelResume : public VeltraLogScreenState {
public:
    VELTRA_LOG_EVENT(VeltraLogLevelResume, "level_resume")
};

}  // namespace Veltra
