/*
 * Finds the largest pixel size at which a caption, broken between words, fits a box. FitOnScreen
 * turns world units into pixels and spaces out the name, FitUprightOrTurned tries the box upright
 * and then on its side, and FitIn does the search, measuring text through a callback.
 * EstimatedWidth is the default callback and works from a table of letter widths. A result of 0
 * pixels means that nothing fitted.
 */
#include "engine/render/CaptionFit.h"

#include <cmath>
#include <vector>

namespace eng::CaptionFit {
namespace {

// Advance widths of DejaVu Sans in ems, rounded up; a character outside
// ASCII counts as a wide letter.
float Advance(unsigned char c) {
    if (c >= 0x80) return 0.7f;
    switch (c) {
        case ' ': return 0.32f;
        case 'i': case 'j': case 'l': case '.': case ',': case ':': case ';': case '!': case '|': case '\'':
        case 'I': return 0.3f;
        case 'f': case 't': case 'r': case '(': case ')': case '[': case ']': case '-': case '/': return 0.43f;
        case 'm': return 0.98f;
        case 'w': return 0.82f;
        case 'M': return 0.87f;
        case 'W': return 0.99f;
        default: break;
    }
    if (c >= 'A' && c <= 'Z') return 0.72f;
    if (c >= '0' && c <= '9') return 0.64f;
    return 0.62f;
}

// An empty entry stands for a forced break: "ab\ncd" gives "ab", "", "cd". Runs of spaces add no
// entries. The views point into `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) words.push_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == '\n') words.emplace_back();  // a forced break
        start = end + 1;
    }
    return words;
}

}  // namespace

std::string Spaced(std::string_view caption) {
    std::string out;
    out.reserve(caption.size() + 4);
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    for (size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        // A capital after a small letter starts a word; followed by a small
        // letter it is an ordinary word's and is written small.
        if (i > 0 && upper(c) && lower(caption[i - 1])) {
            out += ' ';
            // "PartAB" becomes "Part AB": the A is followed by another capital, so it stays large.
            const bool word = i + 1 < caption.size() && lower(caption[i + 1]);
            out += word ? static_cast<char>(c - 'A' + 'a') : c;
            continue;
        }
        out += c;
    }
    return out;
}

float EstimatedWidth(std::string_view text, int pixels) {
    float ems = 0;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Only the lead byte of a multi-byte character is counted, so each such character adds one
        // wide letter.
        if ((u & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte
        ems += Advance(u);
    }
    return ems * static_cast<float>(pixels);
}

Fit FitIn(std::string_view caption, float width, float height, int maxPixels, int minPixels, const Measure& measure) {
    const std::vector<std::string_view> words = Words(caption);
    // An empty caption counts as fitting; 0 pixels would report a failure.
    if (words.empty()) return {maxPixels, ""};
    // Sizes are tried from the largest down, so the first that fits is the answer. The lines are
    // broken afresh at each size.
    for (int px = maxPixels; px >= minPixels; --px) {
        std::string lines, line;
        int count = 1;
        bool fits = true;
        for (std::string_view word : words) {
            if (word.empty()) {  // a forced break
                lines += line + "\n";
                line.clear();
                ++count;
                continue;
            }
            // A word is never split, so one that is too wide rules out this size.
            if (measure(word, px) > width) {
                fits = false;
                break;
            }
            const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
            // The first word of a line has already been measured alone, so it goes in without a
            // second check.
            if (line.empty() || measure(longer, px) <= width) {
                line = longer;
            } else {
                lines += line + "\n";
                line = std::string(word);
                ++count;
            }
        }
        // Two lines at 28 px need 2 * 1.17 * 28 = 65.52 px of height.
        if (fits && static_cast<float>(count) * kLineHeight * static_cast<float>(px) <= height)
            return {px, lines + line};
    }
    return {};
}

Fit FitUprightOrTurned(std::string_view caption, float width, float height, int maxPixels, int minPixels,
                       const Measure& measure) {
    Fit fit = FitIn(caption, width, height, maxPixels, minPixels, measure);
    // Turning is tried only after the upright fit fails, and only where the height offers more
    // room than the width.
    if (fit.pixels != 0 || !(height > width)) return fit;
    fit = FitIn(caption, height, width, maxPixels, minPixels, measure);
    fit.turned = fit.pixels != 0;
    return fit;
}

Fit FitOnScreen(std::string_view caption, float widthUnits, float heightUnits) {
    // The desktop leaves a small margin inside the shape.
    return FitUprightOrTurned(Spaced(caption), std::abs(widthUnits) * kPixelsPerUnit * 0.92f, std::abs(heightUnits) * kPixelsPerUnit * 0.95f);
}

}  // namespace eng::CaptionFit
