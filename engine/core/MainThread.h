#pragma once
// The only cross-thread entry into the engine: callbacks posted from any
// thread run on the main thread when the frame loop drains the queue, once a
// frame, at the start of the frame (after pending scene loads are applied,
// before the first-frame calls and the fixed steps). A callback never runs
// inside Post, and one posted while the queue is being drained waits for the
// next frame's drain. A callback that throws is reported as a console
// error and the rest of the batch still runs.
#include <functional>

namespace eng::MainThread {

void Post(std::function<void()> fn);  // thread-safe
// Runs what was posted before this call began. The frame loop calls it.
void Drain();
size_t PendingCount();  // thread-safe
// Drops everything queued (runtime reset).
void Clear();

}  // namespace eng::MainThread
