#pragma once
// Statics of game and SDK code (published instances, caches, queues,
// counters) go back to their start values when a runtime is torn down (and
// when one starts), so the next runtime, the next test, starts clean and no
// test keeps a list of resets by hand.
//
// The owner registers the reset right beside the static, as the initialiser
// of a companion static, so the reset is linked in wherever the static is:
//
//   static inline bool ready = false;
//   static inline const int readyTeardown = eng::ResetAtTeardown(ready);
//
//   static inline std::deque<Item> queue;
//   static inline const int queueTeardown = eng::AtTeardown([] { queue.clear(); });
//
// The resets run in the runtime's Reset phase, after every object is gone.
#include <functional>

namespace eng {

// Runs reset at every teardown. Returns the hook's id.
int AtTeardown(std::function<void()> reset);

// Runs every teardown reset now, as a torn-down runtime does: for tests of
// code that runs without a runtime. Never while a runtime exists.
void RunTeardown();

// Sets value back, at every teardown, to what it holds now (its initial
// value when this initialises a companion static declared after it).
template <class T>
int ResetAtTeardown(T& value) {
    return AtTeardown([&value, initial = value] { value = initial; });
}

}  // namespace eng
