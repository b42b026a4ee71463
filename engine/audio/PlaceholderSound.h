#pragma once
// Sounds made from a clip's name and length, for clips of the table that
// have no recording. The name tells what the sound stands for, so a player
// can tell the actions apart by ear: a pick-up rises, a put-down falls, a
// click is short, a win is a bright rising arpeggio, a lose falls in slow
// steps, an error buzzes, water and scrubbing are noise, and music and
// ambience are loops. Anything else is a soft tone whose pitch comes from
// the name.
//
// Every sound is exactly round(length x rate) samples of mono 16-bit and is
// the same for the same name, length and rate. It starts and ends in
// silence, so played in a loop it joins without a click; music is made of
// whole beats whose notes end with them, so its loop keeps the beat.
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

enum class PlaceholderShape { Tone, Rise, Fall, Click, Arpeggio, Lose, Buzz, Noise, Loop };

// The shape the words of a clip name ask for: "pick_object", "ButtonClick"
// and "music-main" are read as the words pick, object; button, click;
// music, main.
PlaceholderShape PlaceholderShapeFor(std::string_view clipName);

std::vector<int16_t> MakePlaceholderSound(std::string_view clipName, float length, int sampleRate);

}  // namespace eng
