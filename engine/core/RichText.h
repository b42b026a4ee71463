#pragma once
// The rich text tags the game's texts carry (<b>, <i>, <color=...>,
// <size=...> and their closing tags): found, taken out, or turned into a
// terminal's colours. Anything else in angle brackets is plain text.
#include <string>
#include <string_view>

namespace eng {

// The length of a rich text tag at the start of `s`, or 0.
size_t RichTagLength(std::string_view s);

// The text without its rich text tags.
std::string StripRichText(std::string_view text);

// The text for a colour terminal: <color=...> (a name such as "green", or
// "#RRGGBB" / "#RRGGBBAA") becomes that colour and </color> goes back to
// the colour outside it; the other tags, and colours it cannot read, are
// taken out. The text ends in the terminal's own colour.
std::string RichTextForTerminal(std::string_view text);

}  // namespace eng
