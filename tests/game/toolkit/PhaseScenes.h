#pragma once
// Test-only level scenes of the multi-phase framework and the painter,
// numbered from "Level920" (below the other toolkit scenes).
//
// "Level920": three screens "Phase1".."Phase3" on the container "Phases"
//   (spacing -14.5, 0.5 s between a phase's end and the slide), each root a
//   task. Phase 1 is the tap "A"; phase 2 the taps "B" and "BOff" (switched
//   off from the start); phase 3 the tap "C". Each handler's Events records
//   the phase count it sees.
// "Level921": the same three screens with a fourth handler "Extra" (the tap
//   "D", on screen 3) that has no root of its own.
// "Level922": a painter "Picture" (the task) with three check points in a
//   row at x = -1, 0, 1 (y = 0), the brush "Brush" and the eraser "Eraser"
//   (which hides the brush's masks), one round through both tools; each
//   finished pass moves on to the next tool. The mask template "Mask" waits
//   off screen.
#include <vector>

namespace toolkit_test {

inline constexpr const char* kThreePhasesScene = "Level920";
inline constexpr const char* kExtraPhaseScene = "Level921";
inline constexpr const char* kPainterScene = "Level922";
inline constexpr float kPhaseSpacing = -14.5f;
inline constexpr float kPhaseWait = 0.5f;

// The phase count each phase's Events saw, in order, reset with the scene.
std::vector<int>& PhaseEventCounts();

void RegisterPhaseScenes();

}  // namespace toolkit_test
