/*
 * Blends brush alpha into a texture held in memory and keeps a running sum of its red channel, so
 * coverage can be read without rescanning the texels. A stamp call makes the accumulator ready,
 * fetches a padded copy of the brush, deposits the rectangles into the accumulator, then blends
 * the touched spans once and adjusts the sums by the change. Whole-image writes set or recount the
 * sums instead. The active target, the brush cache and the scratch vectors are static and
 * unlocked, so stamping calls must not overlap across threads.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/detail/StampKernels.h"

namespace eng {
namespace {
// Not owned. Release and the destructor reset it when it points at the texture going away, so it
// does not dangle.
RenderTexture* gActive = nullptr;

// A brush prepared for stamping: its alpha with a one-texel border that
// repeats the edge (clamp-to-edge sampling), rows from the bottom.
struct PreparedBrush {
    uint64_t uid = 0, version = 0;
    int width = 0, height = 0;  // of the brush itself
    int stride = 0;             // width + 2
    bool point = false;
    std::vector<uint8_t> alpha;  // (width + 2) x (height + 2)

    uint8_t At(int px, int py) const { return alpha[static_cast<size_t>(py) * stride + px]; }
};

// The result points into the static cache, and the fourth later miss overwrites it, so use it at
// once and do not store it. A hit needs the same uid, version and point filtering.
const PreparedBrush& Prepare(const Texture& brush) {
    // A few recently used brushes; a brush changes rarely, a card uses one.
    static PreparedBrush cache[4];
    static int nextSlot = 0;
    for (auto& b : cache)
        if (b.uid == brush.uid() && b.version == brush.version() && b.point == (brush.filterMode == FilterMode::Point))
            return b;
    PreparedBrush& b = cache[nextSlot];
    nextSlot = (nextSlot + 1) % 4;
    b.uid = brush.uid();
    b.version = brush.version();
    b.point = brush.filterMode == FilterMode::Point;
    b.width = brush.width();
    b.height = brush.height();
    b.stride = b.width + 2;
    b.alpha.assign(static_cast<size_t>(b.stride) * (b.height + 2), 0);
    // Padded index p holds brush texel p - 1, so the first and last index on each axis ask for a
    // coordinate just outside the brush.
    for (int py = 0; py < b.height + 2; ++py)
        for (int px = 0; px < b.stride; ++px)
            b.alpha[static_cast<size_t>(py) * b.stride + px] = brush.Texel(px - 1, py - 1).a;
    return b;
}

// Where one target column (or row) samples the brush: a padded brush index
// and an 8-bit weight of the next texel (the sub-texel precision of the
// filtering units of graphics devices).
struct Tap {
    int index;
    int weight;  // 0..255
};

// Target texels [first, last) whose centres lie in [lo, lo + size) of the
// unit interval, for n texels.
void CoveredRange(double lo, double size, int n, int& first, int& last) {
    // Texel i has its centre at (i + 0.5) / n, so the first one inside is ceil(lo * n - 0.5). With
    // lo 0.25, size 0.5 and n 8 this gives ceil(1.5) = 2 and ceil(5.5) = 6, texels 2 to 5. A range
    // wholly outside the target ends with last <= first, which Deposit tests for.
    first = static_cast<int>(std::ceil(lo * n - 0.5));
    last = static_cast<int>(std::ceil((lo + size) * n - 0.5));
    first = std::max(first, 0);
    last = std::min(last, n);
}

// Takes a position x in brush texels and returns a padded index. For x = 2.75 with filtering, b is
// 2.25, so the tap is {3, 64}: 192 parts of brush texel 2 and 64 parts of texel 3.
Tap TapAt(double x, int brushSize, bool point) {
    if (point) {
        int xi = static_cast<int>(std::floor(x));
        return {std::clamp(xi, 0, brushSize - 1) + 1, 0};
    }
    double b = x - 0.5;
    double f = std::floor(b);
    int x0 = static_cast<int>(f);
    int w = static_cast<int>((b - f) * 256.0 + 0.5);
    // A fraction such as 0.999 rounds to 256. Carrying it into the next texel keeps the weight
    // within 0..255.
    if (w >= 256) {
        ++x0;
        w = 0;
    }
    // Past either edge the tap rests on an edge value with weight 0. The index therefore stays
    // within 0..brushSize, and reading index + 1 stays inside the padded row.
    if (x0 < -1) return {0, 0};
    if (x0 > brushSize - 1) return {brushSize, 0};
    return {x0 + 1, w};
}

void Taps(double lo, double size, int n, int first, int last, int brushSize, bool point, std::vector<Tap>& out,
          bool& uniform) {
    const int count = std::max(last - first, 0);
    out.resize(static_cast<size_t>(count));
    if (count == 0) {
        uniform = false;
        return;
    }
    // Brush texels per target texel: exactly one when the stamp is drawn at
    // the brush's own size; then every texel samples at the same sub-texel
    // weight (taken from the first, so rounding cannot split them).
    const double step = brushSize / (size * n);
    const double start = (((first + 0.5) / n - lo) / size) * brushSize;  // brush x of the first centre
    uniform = !point && std::fabs(step - 1.0) < 1e-9;
    if (uniform) {
        // Testing the two ends is enough: clamping bends the run only there, and shows as an index
        // distance other than count - 1 or as a different weight.
        Tap t0 = TapAt(start, brushSize, point), tl = TapAt(start + (count - 1), brushSize, point);
        // The edges clamp, which would break the even spacing.
        uniform = tl.index == t0.index + count - 1 && tl.weight == t0.weight;
        if (uniform) {
            for (int k = 0; k < count; ++k) out[static_cast<size_t>(k)] = {t0.index + k, t0.weight};
            return;
        }
    }
    // Each position is computed from the start, not from the previous one, so rounding errors do
    // not build up along the row.
    for (int k = 0; k < count; ++k) out[static_cast<size_t>(k)] = TapAt(start + k * step, brushSize, point);
}

}  // namespace

// Internal steps of stamping, shared by Stamp and StampMany.
struct StampAccess {
    // Deposits one stamp into the texture's accumulator (saturating bytes)
    // and widens the row spans it touched.
    static void Deposit(RenderTexture& rt, const PreparedBrush& brush, const Rect& r) {
        const int W = rt.width_, H = rt.height_;
        // Written as a negated comparison so that a NaN size is rejected too.
        if (!(r.width > 0) || !(r.height > 0)) return;
        int x0, x1, y0, y1;
        CoveredRange(r.x, r.width, W, x0, x1);
        CoveredRange(r.y, r.height, H, y0, y1);
        // The code below relies on at least one column and one row, since it reads rows.front().
        if (x1 <= x0 || y1 <= y0) return;
        static std::vector<Tap> cols, rows;
        bool uniformCols = false, uniformRows = false;
        Taps(r.x, r.width, W, x0, x1, brush.width, brush.point, cols, uniformCols);
        Taps(r.y, r.height, H, y0, y1, brush.height, brush.point, rows, uniformRows);
        const int n = x1 - x0;

        // Horizontal pass into 16-bit rows, one per brush row used, then
        // the vertical pass per target row.
        static std::vector<uint16_t> hrows;
        // The vertical pass blends row index with row index + 1, so the range includes one row
        // beyond the highest tap. Taps from 3 to 5 need rows 3 to 6, which makes nrows 4.
        int rowLo = rows.front().index, rowHi = rows.front().index + 1;
        for (const Tap& t : rows) {
            rowLo = std::min(rowLo, t.index);
            rowHi = std::max(rowHi, t.index + 1);
        }
        const int nrows = rowHi - rowLo + 1;
        hrows.resize(static_cast<size_t>(nrows) * n);
        for (int rr = 0; rr < nrows; ++rr) {
            const uint8_t* src = &brush.alpha[static_cast<size_t>(rowLo + rr) * brush.stride];
            uint16_t* h = &hrows[static_cast<size_t>(rr) * n];
            if (uniformCols) {
                detail::StampHorizontal(src + cols[0].index, h, n, cols[0].weight);
            } else {
                for (int k = 0; k < n; ++k) {
                    const Tap& t = cols[k];
                    // The two weights add up to 256, so the largest value is 256 * 255 = 65280,
                    // which fits 16 bits. The division is left to the vertical pass.
                    h[k] = static_cast<uint16_t>((256 - t.weight) * src[t.index] + t.weight * src[t.index + 1]);
                }
            }
        }
        uint8_t* acc = rt.accum_.data();
        for (int j = y0; j < y1; ++j) {
            const Tap& t = rows[static_cast<size_t>(j - y0)];
            const uint16_t* h0 = &hrows[static_cast<size_t>(t.index - rowLo) * n];
            detail::StampVertical(h0, h0 + n, acc + static_cast<size_t>(j) * W + x0, n, t.weight);
            // Spans only widen here. Apply sets them back to empty, so several stamps can share
            // one pass.
            rt.spanMin_[j] = std::min(rt.spanMin_[j], x0);
            rt.spanMax_[j] = std::max(rt.spanMax_[j], x1);
        }
        rt.touchedLo_ = std::min(rt.touchedLo_, y0);
        rt.touchedHi_ = std::max(rt.touchedHi_, y1);
    }

    // Applies the accumulated deposit to every channel with the blend,
    // keeps the sums, and empties the accumulator.
    static void Apply(RenderTexture& rt, BlendOp op) {
        const int W = rt.width_;
        uint8_t* acc = rt.accum_.data();
        uint8_t* px = reinterpret_cast<uint8_t*>(rt.texels_.data());
        // Without an opaque map the kernel gets a null weight, and only the plain red sum is kept.
        const uint8_t* weight = rt.opaque_ ? rt.opaque_->weight.data() : nullptr;
        int64_t delta = 0, opaqueDelta = 0;
        for (int j = rt.touchedLo_; j < rt.touchedHi_; ++j) {
            int a = rt.spanMin_[j], b = rt.spanMax_[j];
            // Rows between two separate stamps lie inside the touched range but still have an
            // empty span.
            if (a >= b) continue;
            size_t base = static_cast<size_t>(j) * W + a;
            delta += detail::StampApply(px + base * 4, acc + base, b - a, op == BlendOp::ReverseSubtract,
                                        weight ? weight + base : nullptr, &opaqueDelta);
            // Minimum W and maximum 0 mean an empty span, so the next deposit's min and max take
            // its own bounds.
            rt.spanMin_[j] = W;
            rt.spanMax_[j] = 0;
        }
        rt.touchedLo_ = rt.height_;
        rt.touchedHi_ = 0;
        // The change is negative when the stamp lowers red, hence the signed arithmetic around the
        // unsigned sum.
        rt.redSum_ = static_cast<uint64_t>(static_cast<int64_t>(rt.redSum_) + delta);
        if (rt.opaque_) rt.opaque_->sum = static_cast<uint64_t>(static_cast<int64_t>(rt.opaque_->sum) + opaqueDelta);
        rt.MarkChanged();
    }

    // Allocates the accumulator on the first stamp, and again after Release has dropped it.
    // Otherwise its contents are kept, which relies on Apply having left it zeroed and the spans
    // empty.
    static bool Ready(RenderTexture& rt) {
        if (!rt.IsCreated()) return false;
        size_t n = static_cast<size_t>(rt.width_) * rt.height_;
        if (rt.accum_.size() != n) {
            rt.accum_.assign(n, 0);
            rt.spanMin_.assign(static_cast<size_t>(rt.height_), rt.width_);
            rt.spanMax_.assign(static_cast<size_t>(rt.height_), 0);
            rt.touchedLo_ = rt.height_;
            rt.touchedHi_ = 0;
        }
        return true;
    }
};

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

// Only constructs the object; it does not call the member Create(), which allocates the texels.
std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

// Does nothing when the texels already exist, so a repeated call keeps the image.
bool RenderTexture::Create() {
    if (!IsCreated()) {
        Allocate(width_, height_, Color32{0, 0, 0, 0});
        Recount();
    }
    return IsCreated();
}

// Width and height are kept, so Create() can allocate the same size again. Dropping the opaque map
// makes the next CoverageOver build a new one.
void RenderTexture::Release() {
    if (gActive == this) gActive = nullptr;
    texels_.clear();
    texels_.shrink_to_fit();
    accum_.clear();
    accum_.shrink_to_fit();
    spanMin_.clear();
    spanMax_.clear();
    opaque_.reset();
    redSum_ = 0;
    MarkChanged();
}

RenderTexture::~RenderTexture() {
    if (gActive == this) gActive = nullptr;
}

RenderTexture* RenderTexture::active() { return gActive; }
void RenderTexture::SetActive(RenderTexture* target) { gActive = target; }

void RenderTexture::Clear(const Color& c) {
    if (!IsCreated()) return;
    Color32 v = ToColor32(c);
    std::fill(texels_.begin(), texels_.end(), v);
    // All texels are equal, so the sums follow by multiplication: 16 texels with red 255 give
    // 4080.
    redSum_ = static_cast<uint64_t>(v.r) * texels_.size();
    if (opaque_) opaque_->sum = static_cast<uint64_t>(v.r) * opaque_->count;
    MarkChanged();
}

void RenderTexture::Stamp(const Texture& brush, const Rect& unitRect, BlendOp op) {
    StampMany(brush, &unitRect, 1, op);
}

void RenderTexture::StampMany(const Texture& brush, const Rect* rects, std::size_t count, BlendOp op) {
    if (count == 0 || !brush.HasPixels() || !StampAccess::Ready(*this)) return;
    // Any other blend operation is treated as Add.
    if (op != BlendOp::Add && op != BlendOp::ReverseSubtract) op = BlendOp::Add;
    const PreparedBrush& b = Prepare(brush);
    // All rectangles are deposited before the one blend, so overlapping stamps add up in the
    // accumulator, limited to 255 per texel, and reach the texels as a single change.
    for (std::size_t k = 0; k < count; ++k) StampAccess::Deposit(*this, b, rects[k]);
    StampAccess::Apply(*this, op);
}

// Mean red scaled to 0..1: a sum of 2040 over 16 texels gives 2040 / 4080 = 0.5.
double RenderTexture::Coverage() const {
    if (!IsCreated()) return 0;
    return static_cast<double>(redSum_) / (255.0 * static_cast<double>(texels_.size()));
}

uint64_t RenderTexture::RecountCoverageSum() const {
    return detail::SumRed(reinterpret_cast<const uint8_t*>(texels_.data()), texels_.size());
}

void RenderTexture::Recount() {
    redSum_ = RecountCoverageSum();
    if (opaque_) opaque_->sum = RecountOpaqueSum();
}

// Call after writing texels directly. Only stamping reports its change to the sums, so other
// writes need this full recount.
void RenderTexture::EndWrite() {
    Recount();
    MarkChanged();
}

void RenderTexture::BuildOpaqueMap(const Texture& source, float threshold) {
    if (!opaque_) opaque_ = std::make_unique<OpaqueMap>();
    OpaqueMap& m = *opaque_;
    m.sourceUid = source.uid();
    m.sourceVersion = source.version();
    m.threshold = threshold;
    m.weight.assign(texels_.size(), 0);
    m.count = 0;
    for (int j = 0; j < height_; ++j) {
        // Samples at the centres of this texture's texels, so the source may have a different
        // size.
        float v = (j + 0.5f) / height_;
        for (int i = 0; i < width_; ++i) {
            float u = (i + 0.5f) / width_;
            Color c = source.Sample(u, v, FilterMode::Point);
            bool opaque = c.a >= threshold;
            m.weight[static_cast<size_t>(j) * width_ + i] = opaque ? 0xFF : 0;
            m.count += opaque ? 1 : 0;
        }
    }
    // Starts from the texels as they are now; later stamps adjust this sum by their change.
    m.sum = RecountOpaqueSum();
}

uint64_t RenderTexture::RecountOpaqueSum() const {
    if (!opaque_ || opaque_->weight.size() != texels_.size()) return 0;
    uint64_t sum = 0;
    for (size_t i = 0; i < texels_.size(); ++i) sum += opaque_->weight[i] ? texels_[i].r : 0;
    return sum;
}

// Rebuilds the map when the source, its version, the threshold or the texel count differs, and
// otherwise answers from the running sum. One map is held, so alternating between sources rebuilds
// it on each call.
double RenderTexture::CoverageOver(const Texture& source, float alphaThreshold) {
    if (!IsCreated()) return 0;
    if (!opaque_ || opaque_->sourceUid != source.uid() || opaque_->sourceVersion != source.version() ||
        opaque_->threshold != alphaThreshold || opaque_->weight.size() != texels_.size())
        BuildOpaqueMap(source, alphaThreshold);
    // With no opaque texel to divide by, the result is the coverage of the whole texture.
    if (opaque_->count == 0) return Coverage();
    return static_cast<double>(opaque_->sum) / (255.0 * static_cast<double>(opaque_->count));
}

std::shared_ptr<Texture2D> RenderTexture::ReadBack(const RectInt& rect) const {
    // An empty rectangle still yields a texture of at least 1 x 1.
    auto out = Texture2D::Create(std::max(rect.width, 1), std::max(rect.height, 1));
    ReadInto(*out, rect, 0, 0);
    return out;
}

void RenderTexture::ReadInto(Texture2D& dest, const RectInt& rect, int destX, int destY) const {
    if (!IsCreated()) return;
    dest.CopyFrom(*this, rect, destX, destY);
}

// True means that a target was active. ReadInto copies nothing when that target has no texels.
bool Texture2D::ReadPixels(const RectInt& rect, int destX, int destY) {
    RenderTexture* source = RenderTexture::active();
    if (!source) {
        Log::Error("Texture2D.ReadPixels: no render texture is active");
        return false;
    }
    source->ReadInto(*this, rect, destX, destY);
    return true;
}

void RenderTexture::BlitFrom(const Texture& source) {
    if (!IsCreated() || !source.HasPixels()) return;
    if (source.width() == width_ && source.height() == height_) {
        std::memcpy(texels_.data(), source.data(), texels_.size() * sizeof(Color32));
    } else {
        for (int j = 0; j < height_; ++j)
            for (int i = 0; i < width_; ++i) {
                Color c = source.Sample((i + 0.5f) / width_, (j + 0.5f) / height_, FilterMode::Bilinear);
                texels_[static_cast<size_t>(j) * width_ + i] = ToColor32(c);
            }
    }
    // Every texel was replaced, so both sums are counted afresh.
    EndWrite();
}

}  // namespace eng
