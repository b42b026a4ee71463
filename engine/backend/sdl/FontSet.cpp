/*
 * Measures text and draws it into an alpha mask with SDL_ttf, taking each character from the first
 * face in an ordered list that has a glyph for it. The constructor opens the chain of fallback
 * faces once; a font named by a request is opened on first use and goes ahead of the chain.
 * Measure and Render both go through LayOut, which cleans the text, breaks it into lines, splits
 * those into runs of one face and fixes the line metrics. Open faces are shared by all requests
 * and keep the last size and style set, so Prepare has to come before a face is measured or drawn.
 */
#include "engine/backend/sdl/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/backend/sdl/TextLayout.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Copying a Face copies only the handle, so each open font must end up in exactly one of Impl's
// two vectors, whose destructor closes it. The size and style mirror what the font was last set
// to.
struct Face {
    std::string path;
    TTF_Font* font = nullptr;
    int size = 0;
    int style = -1;
};

bool IsFile(const std::string& p) {
    // With an error code the check answers false for an unreadable path, where the other overload
    // would throw.
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

// fontconfig's choice for a pattern; empty when fc-match is missing. The
// command is fixed text: nothing from outside reaches the shell.
std::string FcMatch(const char* pattern) {
    std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    // popen starts a shell, so it succeeds even without the command; the output is then simply
    // empty.
    if (!pipe) return {};
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// A font name from a text: a plain file name, never a path.
bool SafeFontName(std::string_view name) {
    // Refusing a leading dot rules out "..", and a slash is not among the accepted characters
    // below, so the name stays a single component when joined to the fonts folder.
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ' ')) return false;
    return true;
}

// The face is an index into the list FacesFor builds for the same request, not into the chain:
// with a named font present, chain face 0 is index 1.
struct Run {
    int face;
    std::string utf8;
    int width;
};

struct Line {
    std::vector<Run> runs;
    int width = 0;
};

}  // namespace

struct FontSet::Impl {
    std::vector<Face> chain;
    std::map<std::string, int, std::less<>> named;  // font name -> face index (-1: not found)
    // Growing this vector moves its elements, so a Face pointer into it holds only until another
    // named font is opened.
    std::vector<Face> namedFaces;
    bool warnedNoFont = false;
    bool started = false;  // this set holds a start of the font library

    ~Impl() {
        for (Face& f : chain)
            if (f.font) TTF_CloseFont(f.font);
        for (Face& f : namedFaces)
            if (f.font) TTF_CloseFont(f.font);
    }

    static bool Open(Face& f) {
        // Index 0 takes the first face of a collection (.ttc). The size is only a start, as
        // Prepare sets the one requested.
        f.font = TTF_OpenFontIndex(f.path.c_str(), 16, 0);
        if (!f.font) {
            Log::Warning("Text: cannot open the font " + f.path + ": " + TTF_GetError());
            return false;
        }
        TTF_SetFontHinting(f.font, TTF_HINTING_LIGHT);
        f.size = 16;
        f.style = TTF_STYLE_NORMAL;
        return true;
    }

    void Add(const std::string& path) {
        if (!IsFile(path)) return;
        // Faces are told apart by file name alone: DejaVuSans.ttf found in two folders is opened
        // once, from the first. Order of adding is order of preference.
        for (const Face& f : chain)
            if (fs::path(f.path).filename() == fs::path(path).filename()) return;
        Face f{path};
        if (Open(f)) chain.push_back(f);
    }

    static void Prepare(Face& f, int size, int style) {
        if (f.size != size) {
            TTF_SetFontSize(f.font, size);
            f.size = size;
        }
        if (f.style != style) {
            TTF_SetFontStyle(f.font, style);
            f.style = style;
        }
    }

    // The face for a named font, or null when it is not under assets/fonts.
    Face* NamedFace(const std::string& name) {
        if (name.empty()) return nullptr;
        // Misses are remembered too, as -1, so a name costs its file lookups and its log line
        // once.
        auto it = named.find(name);
        if (it == named.end()) {
            int index = -1;
            if (SafeFontName(name)) {
                const std::string base = Resources::Root() + "/fonts/" + name;
                // The bare name comes first, for names that bring their extension. A file that
                // exists but does not open lets the search go on.
                for (const char* ext : {"", ".ttf", ".otf", ".ttc"}) {
                    Face f{base + ext};
                    if (IsFile(f.path) && Open(f)) {
                        namedFaces.push_back(f);
                        index = static_cast<int>(namedFaces.size()) - 1;
                        break;
                    }
                }
            }
            // Fonts the scenes name without shipping them ("Arial.ttf")
            // fall back to the chain quietly; other misses say so once.
            if (index < 0 && !chain.empty())
                Log::Info("Text: font \"" + name + "\" is not in assets/fonts; using " +
                          fs::path(chain[0].path).filename().string());
            it = named.emplace(name, index).first;
        }
        return it->second >= 0 ? &namedFaces[static_cast<size_t>(it->second)] : nullptr;
    }

    // Faces to try for a request: its named font, then the chain.
    std::vector<Face*> FacesFor(const TextRequest& r) {
        std::vector<Face*> faces;
        if (Face* n = NamedFace(r.font)) faces.push_back(n);
        for (Face& f : chain) faces.push_back(&f);
        return faces;
    }

    // With no glyph anywhere the first face is chosen and shows its own missing-glyph mark. The
    // list must not be empty, which LayOut checks before calling.
    static int PickFace(const std::vector<Face*>& faces, char32_t c) {
        for (size_t i = 0; i < faces.size(); ++i)
            if (TTF_GlyphIsProvided32(faces[i]->font, static_cast<Uint32>(c))) return static_cast<int>(i);
        return 0;
    }

    static int Style(const TextRequest& r) {
        return (r.bold ? TTF_STYLE_BOLD : 0) | (r.italic ? TTF_STYLE_ITALIC : 0);
    }

    // Splits a line into runs of one face and measures them.
    static Line Shape(const std::vector<Face*>& faces, std::u32string_view text, int size, int style) {
        Line line;
        size_t i = 0;
        // A run is as long as one face serves it: "ab", a Korean letter and "c" become three runs
        // when the first face lacks Korean. A run that cannot be measured keeps width 0.
        while (i < text.size()) {
            const int face = PickFace(faces, text[i]);
            size_t j = i + 1;
            while (j < text.size() && PickFace(faces, text[j]) == face) ++j;
            Run run{face, EncodeUtf8(text.substr(i, j - i)), 0};
            Prepare(*faces[static_cast<size_t>(face)], size, style);
            int w = 0, h = 0;
            if (TTF_SizeUTF8(faces[static_cast<size_t>(face)]->font, run.utf8.c_str(), &w, &h) == 0) run.width = w;
            line.width += run.width;
            line.runs.push_back(std::move(run));
            i = j;
        }
        return line;
    }

    struct Layout {
        std::vector<Line> lines;
        int width = 0, height = 0;
        int ascent = 0, lineHeight = 0, advance = 0;
    };

    // Returns false when there is nothing to draw; callers then must not use `out`. A named font
    // can serve alone when the chain is empty.
    bool LayOut(const TextRequest& r, Layout& out) {
        if (chain.empty() && !NamedFace(r.font)) {
            if (!warnedNoFont) {
                warnedNoFont = true;
                Log::Warning("Text: no font was found (install fonts-dejavu-core and fonts-noto-cjk); text is not drawn");
            }
            return false;
        }
        const std::vector<Face*> faces = FacesFor(r);
        // Render repeats this clamp and must keep the same limits, or glyphs would be drawn at a
        // size other than the measured one.
        const int size = std::clamp(r.pixelSize, 1, 512);
        const int style = Style(r);
        std::u32string text = DecodeUtf8(r.text);
        // Tabs turn into spaces before the control characters go, or the words around them would
        // join: "a\tb\r\n" becomes "a b\n".
        for (char32_t& c : text)
            if (c == U'\t') c = U' ';
        text.erase(std::remove_if(text.begin(), text.end(), [](char32_t c) { return c < 0x20 && c != U'\n'; }),
                   text.end());
        if (text.empty()) return false;

        // Breaking measures with the same Shape that makes the final runs, so fallback faces count
        // at their real widths.
        auto measure = [&](std::u32string_view s) { return static_cast<float>(Shape(faces, s, size, style).width); };
        std::vector<std::u32string> lines = BreakLines(text, r.maxWidth, measure);

        // Line metrics from every face that the text uses.
        int ascent = 0, descent = 0;
        std::vector<Line> shaped;
        for (const std::u32string& l : lines) shaped.push_back(Shape(faces, l, size, style));
        bool any = false;
        for (const Line& l : shaped)
            for (const Run& run : l.runs) {
                // Shape has already set every face used here to this size and style, so the
                // metrics are current. Descent is negative below the baseline, hence the minimum:
                // ascent 15 and descent -4 give a line height of 19.
                TTF_Font* f = faces[static_cast<size_t>(run.face)]->font;
                ascent = std::max(ascent, TTF_FontAscent(f));
                descent = std::min(descent, TTF_FontDescent(f));
                any = true;
            }
        if (!any) {
            // No run has prepared a face here, and the first one may still have another request's
            // size.
            Prepare(*faces[0], size, style);
            ascent = TTF_FontAscent(faces[0]->font);
            descent = TTF_FontDescent(faces[0]->font);
        }
        out.ascent = ascent;
        out.lineHeight = std::max(1, ascent - descent);
        // Baseline to baseline, at least 1 even for zero or negative spacing: a height of 19 with
        // spacing 1.5 gives 28.5, rounded to 29.
        out.advance = std::max(1, static_cast<int>(std::lround(out.lineHeight * std::max(0.0f, r.lineSpacing))));
        size_t keep = shaped.size();
        // Drops lines from the end until the rest fit, but never the first. With height 19,
        // advance 29 and a limit of 60, three lines need 77 and two need 48, so two stay.
        if (r.maxHeight > 0)
            while (keep > 1 && out.lineHeight + static_cast<int>(keep - 1) * out.advance > r.maxHeight + 0.5f) --keep;
        shaped.resize(keep);
        out.width = 0;
        // Only the kept lines count, so a long line that was dropped does not widen the result.
        for (const Line& l : shaped) out.width = std::max(out.width, l.width);
        out.height = out.lineHeight + static_cast<int>(shaped.size() - 1) * out.advance;
        out.lines = std::move(shaped);
        return out.width > 0;
    }
};

// Every file that exists joins the chain, not just the first, and the order decides which face
// wins a character. Latin faces stand first because the CJK fonts have Latin letters of their own.
std::vector<std::string> FontSet::CandidatePaths() {
    return {
        // Latin with Vietnamese.
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        // Korean and Japanese.
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
        "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
        "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    };
}

FontSet::FontSet() : impl_(std::make_unique<Impl>()) {
    // On failure `started` stays false and the chain empty, so the destructor does not call
    // TTF_Quit.
    if (TTF_Init() != 0) {
        Log::Warning(std::string("Text: the font library did not start: ") + TTF_GetError());
        return;
    }
    impl_->started = true;
    const fs::path assetDefault = fs::path(Resources::Root()) / "fonts" / "Default.ttf";
    impl_->Add(assetDefault.string());
    for (const std::string& p : CandidatePaths()) impl_->Add(p);
    // Scripts still uncovered: ask fontconfig.
    const std::pair<char32_t, const char*> scripts[] = {
        {U'A', "sans-serif"}, {U'\u1EC7', "sans-serif:lang=vi"}, {U'\uD55C', "sans-serif:lang=ko"}, {U'\u3042', "sans-serif:lang=ja"}};
    // One letter stands for each script. The check is made afresh after each addition, so a font
    // found for one script can spare the next its fc-match process. fontconfig may answer with a
    // font lacking the letter, hence the checks further down.
    for (const auto& [probe, pattern] : scripts)
        if (!Covers(probe)) impl_->Add(FcMatch(pattern));

    if (impl_->chain.empty()) {
        Log::Warning("Text: no font was found (install fonts-dejavu-core and fonts-noto-cjk); text is not drawn");
        impl_->warnedNoFont = true;
        return;
    }
    std::string names;
    for (const std::string& f : FaceFiles()) names += (names.empty() ? "" : ", ") + f;
    Log::Info("Text: fonts " + names);
    if (!Covers(U'\uD55C') || !Covers(U'\u3042'))
        Log::Warning("Text: no font with Korean and Japanese letters was found (install fonts-noto-cjk); they show as boxes");
    if (!Covers(U'\u1EC7'))
        Log::Warning("Text: no font with Vietnamese letters was found (install fonts-dejavu-core)");
}

FontSet::~FontSet() {
    // Read before impl_ goes. The fonts must be closed while the library still runs, so the reset
    // comes before TTF_Quit.
    const bool started = impl_->started;
    impl_.reset();
    if (started) TTF_Quit();
}

bool FontSet::available() const { return !impl_->chain.empty(); }

// Looks at the chain only; fonts opened by name do not count.
bool FontSet::Covers(char32_t c) const {
    for (const Face& f : impl_->chain)
        if (TTF_GlyphIsProvided32(f.font, static_cast<Uint32>(c))) return true;
    return false;
}

std::vector<std::string> FontSet::FaceFiles() const {
    std::vector<std::string> out;
    for (const Face& f : impl_->chain) out.push_back(fs::path(f.path).filename().string());
    return out;
}

// Gives the layout's size, without the padding Render adds at the right.
void FontSet::Measure(const TextRequest& request, int& width, int& height) {
    Impl::Layout layout;
    if (!impl_->LayOut(request, layout)) {
        width = height = 0;
        return;
    }
    width = layout.width;
    height = layout.height;
}

bool FontSet::Render(const TextRequest& request, TextImage& out) {
    Impl::Layout layout;
    if (!impl_->LayOut(request, layout)) return false;
    if (layout.width > kMaxSide || layout.height > kMaxSide) {
        Log::Warning("Text: a text of " + std::to_string(layout.width) + " x " + std::to_string(layout.height) +
                     " pixels is too large to draw");
        return false;
    }
    // Must list the faces in LayOut's order, since the runs hold indices into it. The name was
    // looked up there already, so no new font is opened.
    const std::vector<Face*> faces = impl_->FacesFor(request);
    const int size = std::clamp(request.pixelSize, 1, 512);
    const int style = Impl::Style(request);
    // Room for italic overhang at the right.
    const int pad = request.italic ? size / 4 + 1 : 1;
    out.width = layout.width + pad;
    out.height = layout.height;
    out.alpha.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
    // Only the alpha of the drawn glyphs is kept, so the colour is of no account but its alpha
    // must be full.
    const SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const Line& line = layout.lines[li];
        // 1 centres and 2 aligns right, within the widest line and not the padding: a line of 60
        // in 100 starts at 20 or 40.
        int x = request.align == 1 ? (layout.width - line.width) / 2 : request.align == 2 ? layout.width - line.width : 0;
        const int baseline = static_cast<int>(li) * layout.advance + layout.ascent;
        for (const Run& run : line.runs) {
            Face& face = *faces[static_cast<size_t>(run.face)];
            Impl::Prepare(face, size, style);
            SDL_Surface* s = TTF_RenderUTF8_Blended(face.font, run.utf8.c_str(), white);
            if (!s) {
                // The run's space is still taken, so what follows stays where it was measured.
                x += run.width;
                continue;
            }
            // The loop below reads alpha from the top byte of 32-bit pixels, which this format
            // guarantees.
            SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                SDL_LockSurface(argb);
                // Faces of different ascent share one baseline: in a line of ascent 15, a face of
                // ascent 12 starts 3 rows down.
                const int top = baseline - TTF_FontAscent(face.font);
                for (int y = 0; y < argb->h; ++y) {
                    const int oy = top + y;
                    if (oy < 0 || oy >= out.height) continue;
                    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
                    for (int px = 0; px < argb->w; ++px) {
                        const int ox = x + px;
                        if (ox < 0 || ox >= out.width) continue;
                        uint8_t& dst = out.alpha[static_cast<size_t>(oy) * out.width + ox];
                        // Surfaces of neighbouring runs or tightly spaced lines can overlap.
                        // Keeping the larger value stops the empty margin of one from erasing the
                        // other.
                        dst = std::max(dst, static_cast<uint8_t>(row[px] >> 24));
                    }
                }
                SDL_UnlockSurface(argb);
                // A converted surface is separate and freed here; otherwise it is `s` itself,
                // freed once below.
                if (argb != s) SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(s);
            x += run.width;
        }
    }
    return true;
}

}  // namespace eng
