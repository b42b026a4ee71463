#pragma once
// The wind's sound name, kept with the level; nothing reads it.
namespace Level22_SoundNameDefine {
inline constexpr const char* Wind = "wind_blow";
}
