/*
 * Converts text between UTF-8 and code points and fills lines greedily up to a width. BreakLines
 * splits its text at newlines, lets Pieces cut a paragraph that is too wide into unbreakable runs,
 * and adds runs to a line until the next one would overflow. Widths come solely from the caller's
 * measure function, and nothing is kept between calls.
 */
#include "engine/backend/sdl/TextLayout.h"

namespace eng {

// The lead byte gives the length, 0 when it cannot start a sequence. A bad sequence costs one byte
// and one U+FFFD, and decoding resumes at the next byte: E2 82 at the end of the text gives two
// U+FFFD.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        // Checked before any continuation byte is read, so a sequence cut off by the end of the
        // text is not read past it.
        bool good = len > 0 && i + len <= s.size();
        for (int k = 1; good && k < len; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont >> 6) != 0x2) good = false;
            c = (c << 6) | (cont & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (good && (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) good = false;
        if (!good) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+20AC becomes E2 82 AC: its top 4 bits, then the middle 6, then the low 6.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||   // CJK radicals
           (c >= 0x3000 && c <= 0x30FF) ||   // CJK punctuation, hiragana, katakana
           (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);   // supplementary ideographs
}

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Splits a paragraph into pieces that are never broken inside: a word with
// the spaces after it, or a single character that breaks anywhere.
std::vector<std::u32string_view> Pieces(std::u32string_view p) {
    // The views point into p's characters, so those must outlive them. "ab  cd" gives "ab  " and
    // "cd"; a run of spaces stays whole because only its last space ends a piece.
    std::vector<std::u32string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const bool last = i + 1 == p.size();
        const bool endHere = BreaksAnywhere(p[i]) || (IsSpace(p[i]) && (last || !IsSpace(p[i + 1]))) ||
                             (!last && BreaksAnywhere(p[i + 1]) && !IsSpace(p[i]));
        if (endHere || last) {
            out.push_back(p.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    return out;
}

std::u32string TrimEnd(std::u32string s) {
    while (!s.empty() && IsSpace(s.back())) s.pop_back();
    return s;
}

}  // namespace

std::vector<std::u32string> BreakLines(std::u32string_view text, float maxWidth, const MeasureText& measure) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find(U'\n', start);
        std::u32string_view para = text.substr(start, nl == std::u32string_view::npos ? std::u32string_view::npos : nl - start);
        // Drops the CR of a CRLF line end before the paragraph is measured.
        if (!para.empty() && para.back() == U'\r') para.remove_suffix(1);
        if (maxWidth <= 0 || measure(para) <= maxWidth) {
            lines.emplace_back(para);
        } else {
            std::u32string line;
            for (std::u32string_view piece : Pieces(para)) {
                std::u32string candidate = line + std::u32string(piece);
                if (line.empty() || measure(TrimEnd(candidate)) <= maxWidth) {
                    // Spaces at the end do not count towards the width. With characters 1 wide and
                    // maxWidth 5, "ab cd ef" first holds "ab cd " (5 when trimmed); adding "ef"
                    // makes 8, so "ab cd" is pushed and "ef" starts the next line.
                    line = std::move(candidate);
                } else {
                    lines.push_back(TrimEnd(line));
                    line = std::u32string(piece);
                }
                // A piece wider than the line on its own is cut between
                // characters (at least one character per line).
                while (measure(TrimEnd(line)) > maxWidth && line.size() > 1) {
                    // Takes the longest prefix that fits, or one character if none does, so each
                    // round shortens the line and the loop ends. At maxWidth 3, "abcdefgh" gives
                    // "abc" and "def", and "gh" stays open for the next piece.
                    size_t keep = line.size() - 1;
                    while (keep > 1 && measure(std::u32string_view(line).substr(0, keep)) > maxWidth) --keep;
                    lines.push_back(line.substr(0, keep));
                    line.erase(0, keep);
                }
            }
            lines.push_back(TrimEnd(line));
        }
        // Tested after the paragraph is added, so empty text gives one empty line and "a\n" gives
        // "a" and an empty line.
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace eng
