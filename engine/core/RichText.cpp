/*
 * Finds rich text tags and either drops them or turns the colour tags into terminal escape codes.
 * Both conversions ask RichTagLength at each position: a non-zero answer is a whole tag to step
 * over, zero means the byte is copied, so unknown or unfinished tags stay visible as text. The
 * terminal version also keeps a stack of open colours, so a closing tag returns to the colour
 * around it.
 */
#include "engine/core/RichText.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace eng {
namespace {

constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";

struct Rgb {
    int r, g, b;
};

// Reads "#ff8000" as 255, 128, 0. With eight digits the last two are ignored, and names match in
// lower case only.
std::optional<Rgb> ParseColour(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return std::nullopt;
        std::array<int, 3> c{};
        for (size_t i = 0; i < 3; ++i) {
            const char* first = value.data() + 2 * i;
            // from_chars stops without an error at a character that is no digit: "fg" would pass
            // as 15 if the end were not compared.
            const auto [end, error] = std::from_chars(first, first + 2, c[i], 16);
            if (error != std::errc{} || end != first + 2) return std::nullopt;
        }
        return Rgb{c[0], c[1], c[2]};
    }
    struct Named {
        std::string_view name;
        Rgb rgb;
    };
    static constexpr Named kNames[] = {
        {"black", {0, 0, 0}},       {"white", {255, 255, 255}}, {"red", {255, 0, 0}},
        {"green", {0, 128, 0}},     {"lime", {0, 255, 0}},      {"blue", {0, 0, 255}},
        {"yellow", {255, 255, 0}},  {"cyan", {0, 255, 255}},    {"aqua", {0, 255, 255}},
        {"magenta", {255, 0, 255}}, {"orange", {255, 165, 0}},  {"grey", {128, 128, 128}},
        {"gray", {128, 128, 128}},  {"brown", {165, 42, 42}},   {"purple", {128, 0, 128}},
    };
    for (const Named& n : kNames)
        if (n.name == value) return n.rgb;
    return std::nullopt;
}

std::string Escape(const std::optional<Rgb>& c) {
    if (!c) return "\x1b[39m";
    return "\x1b[38;2;" + std::to_string(c->r) + ";" + std::to_string(c->g) + ";" + std::to_string(c->b) + "m";
}

}  // namespace

size_t RichTagLength(std::string_view s) {
    if (s.empty() || s[0] != '<') return 0;
    const size_t close = s.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view inner = s.substr(1, close - 1);
    if (!inner.empty() && inner[0] == '/') {
        inner.remove_prefix(1);
        return inner == "b" || inner == "i" || inner == "color" || inner == "size" ? close + 1 : 0;
    }
    if (inner == "b" || inner == "i") return close + 1;
    // A value must follow the '=' but is not judged here: <color=red> gives 11, <color=> gives 0.
    for (std::string_view name : {std::string_view("color="), std::string_view("size=")})
        if (inner.size() > name.size() && inner.substr(0, name.size()) == name) return close + 1;
    return 0;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (size_t n = RichTagLength(text.substr(i))) {
            i += n;
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string RichTextForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    // The colours open around the current point; none: the terminal's own.
    std::vector<std::optional<Rgb>> open;
    bool coloured = false;
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        const size_t n = RichTagLength(rest);
        if (!n) {
            out.push_back(text[i++]);
            continue;
        }
        if (rest.substr(0, kColorOpen.size()) == kColorOpen) {
            // Cuts the prefix and the '>' off the tag: 11 - 7 - 1 leaves the 3 letters of "red".
            // An unknown colour is pushed too, as none, so that its closing tag does not pop the
            // outer colour.
            open.push_back(ParseColour(rest.substr(kColorOpen.size(), n - kColorOpen.size() - 1)));
            out += Escape(open.back());
            coloured = true;
        } else if (rest.substr(0, n) == kColorClose && !open.empty()) {
            open.pop_back();
            out += Escape(open.empty() ? std::nullopt : open.back());
        }
        i += n;
    }
    // A colour left open would otherwise run on into whatever the terminal prints next.
    if (coloured && !open.empty()) out += Escape(std::nullopt);
    return out;
}

}  // namespace eng
