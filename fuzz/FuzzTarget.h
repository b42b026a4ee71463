#pragma once
// What every fuzz target shares. A target defines fuzz::Run, which feeds one
// input to a parser and checks what must hold beside "no crash": a value that
// parsed writes back and parses to the same, a save that reported success is
// read by the next open. FuzzTarget.cpp wraps it as libFuzzer's entry point
// and also fails any input that takes more than kMaxInputMilliseconds of CPU.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

inline constexpr double kMaxInputMilliseconds = 100;

// One input, as text (it may hold any bytes, NUL included).
void Run(std::string_view input);

// Stops the run when an invariant does not hold; libFuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});
inline void Check(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds) Fail(what, detail);
}

// A folder of this process's own, made at the first call, for targets that
// read and write files; removed at exit.
const std::string& Scratch();

}  // namespace fuzz
