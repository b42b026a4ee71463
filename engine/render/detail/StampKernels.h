#pragma once
// Engine-internal: the inner loops of brush stamping, in 8- and 16-bit
// integer arithmetic. Each kernel has a portable form and, where the
// processor has SSE2 (and AVX2, chosen when the program starts), vector
// forms that give the same bytes; tests check that they agree.
#include <cstdint>

namespace eng::detail {

// h[k] = (256 - w) * s[k] + w * s[k + 1]: a brush row filtered between
// neighbours, 256 times the value (w in 0..255).
void StampHorizontal(const uint8_t* s, uint16_t* h, int n, int w);
void StampHorizontalScalar(const uint8_t* s, uint16_t* h, int n, int w);

// The vertical filter of two filtered rows, rounded to a byte, added with
// saturation into dst: v = (hi(h0 * (256 - w) * 256) + hi(h1 * w * 256)
// + 128) >> 8 where hi(x) = x >> 16; for w = 0, v = (h0 + 128) >> 8.
void StampVertical(const uint16_t* h0, const uint16_t* h1, uint8_t* dst, int n, int w);
void StampVerticalScalar(const uint16_t* h0, const uint16_t* h1, uint8_t* dst, int n, int w);

// Applies accumulated stamp values acc[0..n) to n RGBA texels with the
// saturating add (subtract when `subtract`), then zeroes acc. Returns the
// change of the red sum; with `weight` (0 or 0xFF per texel) also adds the
// change of the red sum over weighted texels to *weighted.
int64_t StampApply(uint8_t* rgba, uint8_t* acc, int n, bool subtract, const uint8_t* weight, int64_t* weighted);
int64_t StampApplyScalar(uint8_t* rgba, uint8_t* acc, int n, bool subtract, const uint8_t* weight,
                         int64_t* weighted);

// Sum of the red bytes of n RGBA texels.
uint64_t SumRed(const uint8_t* rgba, std::size_t n);

}  // namespace eng::detail
