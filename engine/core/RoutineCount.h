#pragma once
// How many routines run, for leak checks in tests and benchmarks.
#include <cstddef>

namespace eng {

class Scene;
// Routines started and not yet finished or stopped; with a scene, those of
// objects of other scenes only.
size_t LiveRoutineCount(const Scene* excluding = nullptr);

}  // namespace eng
