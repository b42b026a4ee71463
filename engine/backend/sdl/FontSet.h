#pragma once
// The desktop's fonts (SDL2_ttf): a chain of faces tried in order for every
// character, so one line can mix Latin and Vietnamese (DejaVu Sans) with
// Korean and Japanese (Noto Sans CJK). Faces are found by path from a list
// of the usual places, then through fontconfig's fc-match; a text may name
// a font file under assets/fonts/, tried before the chain. Without any
// font, text is not drawn (one console line says so); nothing fails.
//
// Text comes out as a coverage image (white glyphs: an alpha per pixel) that
// the renderer tints with the text's colour.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextImage {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;  // width * height, rows from the top
};

struct TextRequest {
    std::string text;  // UTF-8 without rich text tags
    int pixelSize = 16;
    bool bold = false, italic = false;
    float maxWidth = 0;   // pixels; 0 or less: break at newlines only
    float maxHeight = 0;  // pixels; lines below it are dropped (the first one stays); 0: no limit
    int align = 0;        // lines: 0 left, 1 centred, 2 right
    float lineSpacing = 1;
    std::string font;     // a font under assets/fonts/ (with or without its extension); empty: the chain
};

class FontSet {
public:
    // Texts larger than this many pixels on a side are not drawn.
    static constexpr int kMaxSide = 8192;

    // Finds and opens the faces (SDL2_ttf must be initialised first).
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // At least one face opened.
    bool available() const;
    // Whether some face of the chain has a glyph for the character.
    bool Covers(char32_t c) const;
    // File names of the faces in the chain, in order.
    std::vector<std::string> FaceFiles() const;

    // The laid-out size in pixels (0 x 0 with no font or no text).
    void Measure(const TextRequest& request, int& width, int& height);
    // Draws the text; false when there is nothing to draw.
    bool Render(const TextRequest& request, TextImage& out);

    // The places looked at for the chain, in order (Latin and Vietnamese
    // faces first, then CJK ones).
    static std::vector<std::string> CandidatePaths();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
