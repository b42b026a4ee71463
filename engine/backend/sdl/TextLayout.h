#pragma once
// Text set out in lines before the fonts draw it: UTF-8 decoding, the rich
// text tags the game uses (b, i, color, size) taken out, and line breaking
// at a width. Lines break at newlines, after spaces and next to CJK
// ideographs and kana (which may break anywhere); a word wider than the
// line is cut between characters. Spaces at the end of a broken line are
// dropped.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RichText.h"

namespace eng {

// Code points of UTF-8 text; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// True for code points a line may break before or after without a space.
bool BreaksAnywhere(char32_t c);

// Lines of `text` no wider than `maxWidth` (by `measure`, in any unit);
// maxWidth <= 0 breaks at newlines only.
using MeasureText = std::function<float(std::u32string_view)>;
std::vector<std::u32string> BreakLines(std::u32string_view text, float maxWidth, const MeasureText& measure);

}  // namespace eng
