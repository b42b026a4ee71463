/*
 * Filters brush rows in two integer passes and applies the accumulated bytes to RGBA texels,
 * keeping track of the red sum. The horizontal pass writes 16-bit rows at 256 times the brush
 * value, which is the scale the vertical pass expects of its two inputs; that pass adds rounded
 * bytes into an 8-bit row, the form StampApply consumes and clears. Vector loops take whole blocks
 * and hand the rest to a narrower form, ending in the scalar one, so a change to the arithmetic
 * must be made in each form alike. The two filters are called through pointers picked at start-up,
 * while StampApply and SumRed use SSE2 directly; without SSE2 the scalar forms serve all four.
 */
#include "engine/render/detail/StampKernels.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define VELTRA_STAMP_SSE2 1
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// AVX2 forms are compiled for that target alone and used only when the
// processor has it.
#include <immintrin.h>
#define VELTRA_STAMP_AVX2 1
#endif
#endif

namespace eng::detail {

void StampHorizontalScalar(const uint8_t* s, uint16_t* h, int n, int w) {
    // The weights add up to 256, so the largest result is 256 * 255 = 65280 and fits 16 bits. With
    // w = 64 and neighbours 100 and 200: 192 * 100 + 64 * 200 = 32000, which is 125 * 256. The row
    // must have n + 1 readable bytes, even for w = 0.
    const unsigned b = static_cast<unsigned>(w), a = 256 - b;
    for (int k = 0; k < n; ++k) h[k] = static_cast<uint16_t>(a * s[k] + b * s[k + 1]);
}

void StampVerticalScalar(const uint16_t* h0, const uint16_t* h1, uint8_t* dst, int n, int w) {
    for (int k = 0; k < n; ++k) {
        unsigned v;
        // A weight of 256 << 8 would be 65536, one more than a 16-bit lane can hold, so w = 0 has
        // its own formula in every form. h1 is not read in this case.
        if (w == 0) {
            v = (h0[k] + 128u) >> 8;
        } else {
            unsigned A = static_cast<unsigned>(256 - w) << 8, B = static_cast<unsigned>(w) << 8;
            // Each product is cut to its high half before the two are added, because that is what
            // the vector multiply yields; adding first and shifting once could round differently.
            // For h0 = 25600, h1 = 51200 and w = 64 the halves are 19200 and 12800, and (32000 +
            // 128) >> 8 gives 125.
            v = (((h0[k] * A) >> 16) + ((h1[k] * B) >> 16) + 128u) >> 8;
        }
        unsigned s = dst[k] + v;
        dst[k] = static_cast<uint8_t>(s > 255 ? 255 : s);
    }
}

int64_t StampApplyScalar(uint8_t* rgba, uint8_t* acc, int n, bool subtract, const uint8_t* weight,
                         int64_t* weighted) {
    int64_t delta = 0, wdelta = 0;
    for (int i = 0; i < n; ++i) {
        int v = acc[i];
        uint8_t* t = rgba + static_cast<std::size_t>(i) * 4;
        // The red change is measured after clamping, so it is what really happened to the texel:
        // red 250 plus 10 stores 255 and counts as 5.
        int before = t[0];
        for (int c = 0; c < 4; ++c) {
            int r = subtract ? t[c] - v : t[c] + v;
            t[c] = static_cast<uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
        }
        int d = t[0] - before;
        delta += d;
        // Any nonzero weight counts here, whereas the SSE2 form uses the weight as a bit mask; the
        // two agree only for weights of 0 and 0xFF.
        if (weight && weight[i]) wdelta += d;
        acc[i] = 0;
    }
    // Adds to the caller's running total instead of replacing it, so one total can span many rows.
    if (weighted) *weighted += wdelta;
    return delta;
}

uint64_t SumRedScalar(const uint8_t* rgba, std::size_t n) {
    uint64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += rgba[i * 4];
    return sum;
}

#if VELTRA_STAMP_SSE2

namespace {

void HorizontalSse2(const uint8_t* s, uint16_t* h, int n, int w) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_set1_epi16(static_cast<short>(256 - w)), b = _mm_set1_epi16(static_cast<short>(w));
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        __m128i s0 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + k)), zero);
        // The eight bytes from s + k + 1 end at s[k + 8], at most s[n], so this reads no further
        // than the scalar form does.
        __m128i s1 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + k + 1)), zero);
        // Keeping only the low 16 bits of each product loses nothing, since neither the products
        // nor their sum exceed 65280.
        __m128i r = _mm_add_epi16(_mm_mullo_epi16(s0, a), _mm_mullo_epi16(s1, b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(h + k), r);
    }
    StampHorizontalScalar(s + k, h + k, n - k, w);
}

void VerticalSse2(const uint16_t* h0, const uint16_t* h1, uint8_t* dst, int n, int w) {
    int k = 0;
    const __m128i round = _mm_set1_epi16(128);
    if (w == 0) {
        for (; k + 16 <= n; k += 16) {
            // The rounding cannot wrap: filtered rows reach at most 65280, and 65280 + 128 still
            // fits 16 bits.
            __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h0 + k)), round), 8);
            __m128i hi =
                _mm_srli_epi16(_mm_add_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h0 + k + 8)), round), 8);
            // After the shift every lane is at most 255, so the pack only narrows; saturation
            // happens in the add into dst.
            __m128i v = _mm_packus_epi16(lo, hi);
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), _mm_adds_epu8(d, v));
        }
    } else {
        // Weights from 128 << 8 upward turn negative as a short, but the bits stay the same and
        // the unsigned multiply reads them as intended: 192 << 8 = 49152 is 0xC000 either way.
        const __m128i A = _mm_set1_epi16(static_cast<short>((256 - w) << 8));
        const __m128i B = _mm_set1_epi16(static_cast<short>(w << 8));
        for (; k + 16 <= n; k += 16) {
            __m128i l0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h0 + k));
            __m128i l1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h1 + k));
            __m128i u0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h0 + k + 8));
            __m128i u1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h1 + k + 8));
            __m128i lo = _mm_srli_epi16(
                _mm_add_epi16(_mm_add_epi16(_mm_mulhi_epu16(l0, A), _mm_mulhi_epu16(l1, B)), round), 8);
            __m128i hi = _mm_srli_epi16(
                _mm_add_epi16(_mm_add_epi16(_mm_mulhi_epu16(u0, A), _mm_mulhi_epu16(u1, B)), round), 8);
            __m128i v = _mm_packus_epi16(lo, hi);
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), _mm_adds_epu8(d, v));
        }
    }
    StampVerticalScalar(h0 + k, h1 + k, dst + k, n - k, w);
}

}  // namespace

#if VELTRA_STAMP_AVX2

namespace {

__attribute__((target("avx2"))) void HorizontalAvx2(const uint8_t* s, uint16_t* h, int n, int w) {
    const __m256i a = _mm256_set1_epi16(static_cast<short>(256 - w)), b = _mm256_set1_epi16(static_cast<short>(w));
    int k = 0;
    for (; k + 16 <= n; k += 16) {
        __m256i s0 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k)));
        __m256i s1 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k + 1)));
        __m256i r = _mm256_add_epi16(_mm256_mullo_epi16(s0, a), _mm256_mullo_epi16(s1, b));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(h + k), r);
    }
    // Fewer than 16 values remain; the SSE2 form takes eight of them if it can and passes the rest
    // to the scalar loop.
    HorizontalSse2(s + k, h + k, n - k, w);
}

__attribute__((target("avx2"))) inline __m256i VerticalRowAvx2(const uint16_t* h0, const uint16_t* h1, int w,
                                                               __m256i A, __m256i B) {
    const __m256i round = _mm256_set1_epi16(128);
    __m256i x0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h0));
    // Returns before h1 is loaded, and before A is used, which matters because of how A is built
    // for w = 0.
    if (w == 0) return _mm256_srli_epi16(_mm256_add_epi16(x0, round), 8);
    __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h1));
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mulhi_epu16(x0, A), _mm256_mulhi_epu16(x1, B)), round), 8);
}

__attribute__((target("avx2"))) void VerticalAvx2(const uint16_t* h0, const uint16_t* h1, uint8_t* dst, int n, int w) {
    // For w = 0 this wraps to zero; the row helper does not use A in that case.
    const __m256i A = _mm256_set1_epi16(static_cast<short>((256 - w) << 8));
    const __m256i B = _mm256_set1_epi16(static_cast<short>(w << 8));
    int k = 0;
    for (; k + 32 <= n; k += 32) {
        // The pack works per 128-bit half; the permute puts the bytes back
        // in order.
        __m256i lo = VerticalRowAvx2(h0 + k, h1 + k, w, A, B);
        __m256i hi = VerticalRowAvx2(h0 + k + 16, h1 + k + 16, w, A, B);
        // The pack leaves the quarters as lo, hi, lo, hi; 0xD8 selects them in the order 0, 2, 1,
        // 3.
        __m256i v = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8);
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + k));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + k), _mm256_adds_epu8(d, v));
    }
    VerticalSse2(h0 + k, h1 + k, dst + k, n - k, w);
}

}  // namespace
#endif

namespace {

using HorizontalFn = void (*)(const uint8_t*, uint16_t*, int, int);
using VerticalFn = void (*)(const uint16_t*, const uint16_t*, uint8_t*, int, int);

// The widest form the processor runs, chosen once.
struct Kernels {
    HorizontalFn horizontal = &HorizontalSse2;
    VerticalFn vertical = &VerticalSse2;
    Kernels() {
#if VELTRA_STAMP_AVX2
        __builtin_cpu_init();  // this may run before the runtime's own set-up
        // The AVX2 functions may only be entered behind this test, since a processor without those
        // instructions would fault on them.
        if (__builtin_cpu_supports("avx2")) {
            horizontal = &HorizontalAvx2;
            vertical = &VerticalAvx2;
        }
#endif
    }
};

// Chosen during static initialisation, so the hot calls test no guard.
const Kernels gKernels;
const Kernels& K() { return gKernels; }

}  // namespace

void StampHorizontal(const uint8_t* s, uint16_t* h, int n, int w) { K().horizontal(s, h, n, w); }
void StampVertical(const uint16_t* h0, const uint16_t* h1, uint8_t* dst, int n, int w) { K().vertical(h0, h1, dst, n, w); }

int64_t StampApply(uint8_t* rgba, uint8_t* acc, int n, bool subtract, const uint8_t* weight, int64_t* weighted) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i red = _mm_set1_epi32(0xFF);
    __m128i before = zero, after = zero, wbefore = zero, wafter = zero;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        uint32_t a4;
        std::memcpy(&a4, acc + i, 4);
        // Skipping is exact: adding or subtracting zero alters no texel and no sum, and these acc
        // bytes are already clear.
        if (a4 == 0) continue;  // nothing landed on these four texels
        __m128i a = _mm_cvtsi32_si128(static_cast<int>(a4));
        // Values 3, 0, 5, 7 become 3, 3, 0, 0, 5, 5, 7, 7 here, and four copies of each after the
        // next step.
        a = _mm_unpacklo_epi8(a, a);
        a = _mm_unpacklo_epi16(a, a);  // each value in all four channels
        __m128i* p = reinterpret_cast<__m128i*>(rgba + static_cast<std::size_t>(i) * 4);
        __m128i t = _mm_loadu_si128(p);
        __m128i r = subtract ? _mm_subs_epu8(t, a) : _mm_adds_epu8(t, a);
        _mm_storeu_si128(p, r);
        __m128i tr = _mm_and_si128(t, red), rr = _mm_and_si128(r, red);
        // Summing absolute differences against zero adds up the bytes of each 64-bit half, so the
        // totals have room for long rows.
        before = _mm_add_epi64(before, _mm_sad_epu8(tr, zero));
        after = _mm_add_epi64(after, _mm_sad_epu8(rr, zero));
        if (weight) {
            uint32_t w4;
            std::memcpy(&w4, weight + i, 4);
            __m128i w = _mm_cvtsi32_si128(static_cast<int>(w4));
            w = _mm_unpacklo_epi8(w, w);
            w = _mm_and_si128(_mm_unpacklo_epi16(w, w), red);
            wbefore = _mm_add_epi64(wbefore, _mm_sad_epu8(_mm_and_si128(tr, w), zero));
            wafter = _mm_add_epi64(wafter, _mm_sad_epu8(_mm_and_si128(rr, w), zero));
        }
        std::memset(acc + i, 0, 4);
    }
    auto total = [](__m128i v) {
        alignas(16) uint64_t parts[2];
        _mm_store_si128(reinterpret_cast<__m128i*>(parts), v);
        return static_cast<int64_t>(parts[0] + parts[1]);
    };
    int64_t wtail = 0;
    // The red sums before and after are kept apart because the lanes are unsigned; their signed
    // difference is negative when subtracting. The scalar call covers the last zero to three
    // texels.
    int64_t delta = total(after) - total(before) +
                    StampApplyScalar(rgba + static_cast<std::size_t>(i) * 4, acc + i, n - i, subtract,
                                     weight ? weight + i : nullptr, &wtail);
    if (weighted) *weighted += total(wafter) - total(wbefore) + wtail;
    return delta;
}

uint64_t SumRed(const uint8_t* rgba, std::size_t n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i red = _mm_set1_epi32(0xFF);
    __m128i sum = zero;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        sum = _mm_add_epi64(sum, _mm_sad_epu8(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + i * 4)), red), zero));
    alignas(16) uint64_t parts[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(parts), sum);
    // Joins the two 64-bit halves, then adds the up to three texels that did not fill a vector.
    return parts[0] + parts[1] + SumRedScalar(rgba + i * 4, n - i);
}

#else

void StampHorizontal(const uint8_t* s, uint16_t* h, int n, int w) { StampHorizontalScalar(s, h, n, w); }
void StampVertical(const uint16_t* h0, const uint16_t* h1, uint8_t* dst, int n, int w) {
    StampVerticalScalar(h0, h1, dst, n, w);
}
int64_t StampApply(uint8_t* rgba, uint8_t* acc, int n, bool subtract, const uint8_t* weight, int64_t* weighted) {
    return StampApplyScalar(rgba, acc, n, subtract, weight, weighted);
}
uint64_t SumRed(const uint8_t* rgba, std::size_t n) { return SumRedScalar(rgba, n); }

#endif

}  // namespace eng::detail
