#pragma once
// How a placeholder's caption fits its shape: broken into lines between
// words only (a word is never split), at the largest pixel size from
// `maxPixels` down to `minPixels` whose lines fit the box. The desktop
// draws captions this way with its font's own widths; a scene builder and
// the tests use an estimate of the same font (DejaVu Sans), a little wide,
// so a caption that fits by the estimate fits when drawn.
#include <functional>
#include <string>
#include <string_view>

namespace eng::CaptionFit {

// How tall the capitals and the tall small letters of the font stand over
// the line the letters stand on, of the pixel size.
inline constexpr float kLetterHeight = 0.73f;
// The smallest letters that read on a phone (12 sp at its density of 2):
// 16 px from the line to the top of a capital on the 540 x 960 screen.
inline constexpr int kMinLetterPixels = 16;
// The smallest caption, the size whose letters stand kMinLetterPixels
// tall, and the largest a caption is drawn at, in pixels of that screen
// (50 per world unit).
inline constexpr int kMinPixels = 22;
static_assert(kMinPixels * kLetterHeight >= kMinLetterPixels);
inline constexpr int kMaxPixels = 28;
inline constexpr float kPixelsPerUnit = 50;
inline constexpr float kLineHeight = 1.17f;  // of the pixel size

// A caption as it is drawn: a name run together from words ("CottonPad",
// "SockLeft") reads as its words ("Cotton pad", "Sock left"), so it can break
// between them. Anything else is left as it is.
std::string Spaced(std::string_view caption);

// The width in pixels of a text (no line breaks) at a pixel size.
using Measure = std::function<float(std::string_view text, int pixels)>;
float EstimatedWidth(std::string_view text, int pixels);

struct Fit {
    int pixels = 0;      // 0: no size from max to min fits
    std::string lines;   // the caption broken between words ("\n")
    bool turned = false; // drawn a quarter turn round, along the box's height
};
// The fit in a box of width x height pixels.
Fit FitIn(std::string_view caption, float width, float height, int maxPixels = kMaxPixels,
          int minPixels = kMinPixels, const Measure& measure = EstimatedWidth);

// The fit upright, or else, in a box taller than it is wide (a pen, a
// swab), the fit along its height, drawn turned.
Fit FitUprightOrTurned(std::string_view caption, float width, float height, int maxPixels = kMaxPixels,
                       int minPixels = kMinPixels, const Measure& measure = EstimatedWidth);

// The room a shape of `size` world units leaves its caption on the
// 540 x 960 screen, and the fit there by the estimate.
Fit FitOnScreen(std::string_view caption, float widthUnits, float heightUnits);

}  // namespace eng::CaptionFit
