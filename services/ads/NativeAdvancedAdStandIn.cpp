/*
 * Simulates a native ad whose parts the caller fetches one by one and draws itself. Answer maps
 * each Java method name to a field of the current Content, or to the callbacks that an impression
 * or a click posts, and gives out parts only while an ad is loaded. Content is shared by all
 * instances and comes from SetContent or from built-in defaults. The default images are made by
 * SolidPng, which writes the PNG chunks, the zlib stream and both checksums by hand.
 */
#include "services/ads/NativeAdvancedAdStandIn.h"

#include <algorithm>
#include <array>
#include <map>

#include "services/ads/AdmobSdk.h"

namespace svc {

namespace {

NativeAdBridgeStandIn::Registry& R() {
    static NativeAdBridgeStandIn::Registry registry;
    return registry;
}

// Empty means that the defaults in CurrentContent apply.
std::optional<NativeAdvancedAdStandIn::Content>& ContentSlot() {
    static std::optional<NativeAdvancedAdStandIn::Content> content;
    return content;
}

// ---- a minimal PNG writer: stored (uncompressed) deflate blocks ----------------

uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0) {
    // Built once, on the first call: entry n is what eight shift steps of the bit-reversed CRC-32
    // make of the byte n, so the loop below handles a whole byte per lookup.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting on entry and on exit is part of CRC-32. It also lets a result be passed back in as
    // crc to continue over more data.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void Be32(std::vector<uint8_t>& out, uint32_t v) {
    // PNG stores its integers high byte first: 160 becomes 00 00 00 A0.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Be32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its range starts after the
    // length just written.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Be32(out, Crc(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<uint8_t> NativeAdvancedAdStandIn::SolidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    // PNG allows no zero width or height, so smaller values become 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<uint8_t> raw;  // each row: filter 0, then RGB texels
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) raw.insert(raw.end(), {r, g, b});
    }
    // The zlib header: deflate with a 32K window. The two bytes read as one number, 30721, must be
    // a multiple of 31.
    std::vector<uint8_t> z = {0x78, 0x01};
    for (size_t at = 0; at < raw.size() || at == 0;) {
        // A stored block has a 16-bit length, so longer data is split: 200 x 200 texels give 200 *
        // 601 = 120200 bytes, in blocks of 65535 and 54665.
        const size_t n = std::min<size_t>(raw.size() - at, 65535);
        const bool last = at + n >= raw.size();
        z.push_back(last ? 1 : 0);
        // The length goes low byte first, then its complement as a check: 43290 (0xA91A) is
        // written as 1A A9 E5 56.
        z.insert(z.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(~n),
                           static_cast<uint8_t>(~n >> 8)});
        z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
        at += n;
        if (last) break;
    }
    // Adler-32 of the uncompressed bytes, which ends the zlib stream. A black 1 x 1 image has four
    // zero bytes, so a stays 1, s reaches 4 and the sum is 0x00040001.
    uint32_t a = 1, s = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        s = (s + a) % 65521;
    }
    Be32(z, (s << 16) | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Be32(header, static_cast<uint32_t>(width));
    Be32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter method, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

NativeAdvancedAdStandIn::NativeAdvancedAdStandIn() : NativeAdBridgeStandIn(R()) {}

void NativeAdvancedAdStandIn::SetContent(std::optional<Content> content) { ContentSlot() = std::move(content); }

// The reference points into the shared slot or at the defaults, so don't keep it across a
// SetContent.
const NativeAdvancedAdStandIn::Content& NativeAdvancedAdStandIn::CurrentContent() {
    static const Content defaults;
    return ContentSlot() ? *ContentSlot() : defaults;
}

bool NativeAdvancedAdStandIn::Answer(std::string_view method, const std::vector<JavaValue>&, JavaAnswer& answer) {
    using Text = std::optional<std::string> Content::*;
    using Bytes = std::vector<uint8_t> Content::*;
    static const std::map<std::string_view, Text, std::less<>> texts = {
        {"getHeadline", &Content::headline}, {"getBody", &Content::body},
        {"getCallToAction", &Content::callToAction}, {"getAdvertiser", &Content::advertiser},
        {"getStore", &Content::store}, {"getPrice", &Content::price}};
    static const std::map<std::string_view, Bytes, std::less<>> images = {
        {"getIconData", &Content::icon}, {"getImageData", &Content::image}, {"getAdChoicesData", &Content::adChoices}};
    // Read at each call, not fixed at load, so new content also shows in an ad that is already
    // loaded.
    const Content& content = CurrentContent();
    // Without an ad the Java side answers nulls.
    if (auto t = texts.find(method); t != texts.end()) {
        // A missing text leaves the answer's value untouched, yet the method still counts as known
        // and returns true.
        if (loaded_ && content.*(t->second)) answer.value = JavaValue::Of(*(content.*(t->second)));
    } else if (auto i = images.find(method); i != images.end()) {
        if (loaded_ && !(content.*(i->second)).empty()) answer.value = JavaValue::Of(content.*(i->second));
    } else if (method == "getStarRating") {
        // Numbers have no null: without an ad they answer 0, and hasVideoContent answers false.
        answer.value = JavaValue::Of(loaded_ ? content.starRating : 0.0f);
    } else if (method == "getMediaAspectRatio") {
        answer.value = JavaValue::Of(loaded_ ? content.mediaAspectRatio : 0.0f);
    } else if (method == "hasVideoContent") {
        answer.value = JavaValue::Of(loaded_ && content.hasVideoContent);
    } else if (method == "recordImpression") {
        if (loaded_) {
            Post("OnNativeAdImpression", "", 0);
            Post("OnNativeAdPaid", std::to_string(Native().valueMicros) + "|" + Native().currency, 0);
        }
    } else if (method == "performClick") {
        if (loaded_) {
            Post("OnNativeAdClicked", "", 0);
            Post("OnNativeAdOpened", "", 0);
        }
    } else if (method != "openAdChoices" && method != "showMediaView" && method != "hideMediaView" &&
               method != "setClickableArea" && method != "setClickableAreaWithExclusion" &&
               method != "showNativeAdView") {
        return false;
    }
    return true;
}

const std::vector<NativeAdBridgeStandIn::Record>& NativeAdvancedAdStandIn::Calls() { return R().calls; }

void NativeAdvancedAdStandIn::ClearRecords() { R().Clear(); }

}  // namespace svc
