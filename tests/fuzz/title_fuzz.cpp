// The window title's text handling on fuzzed bytes: every conversion gives valid UTF-8 within
// its byte limit; valid input passes unchanged, cut only at a character boundary; Latin-1 goes to
// UTF-8 and back unchanged; UTF-8 to Latin-1 keeps one byte per character; a title read as UTF-8
// when valid is the text itself, else its Latin-1 reading.
#include "fuzz_check.h"
#include "title_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Length of the sequence a lead byte starts (1 to 4), 0 for a byte that cannot lead one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead < 0xe0) return 2;
    if (lead >= 0xe0 && lead < 0xf0) return 3;
    if (lead >= 0xf0 && lead < 0xf5) return 4;
    return 0;
}

// Decodes well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF); false otherwise.
bool decodeUtf8(const std::string &text, std::vector<std::uint32_t> *codePoints) {
    static const std::uint32_t shortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        if (length == 0 || i + length > text.size()) return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = code << 6 | (next & 0x3f);
        }
        if (code < shortest[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000))
            return false;
        if (codePoints) codePoints->push_back(code);
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::size_t limit = input.ConsumeIntegralInRange<std::size_t>(0, 600);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    const std::string valid = wren::validUtf8(bytes.data(), bytes.size(), limit);
    FUZZ_CHECK(valid.size() <= limit && decodeUtf8(valid, nullptr));
    if (decodeUtf8(bytes, nullptr)) {
        const std::string cut = wren::truncatedUtf8(bytes, limit);
        FUZZ_CHECK(valid == cut);
        FUZZ_CHECK(bytes.compare(0, cut.size(), cut) == 0 && decodeUtf8(cut, nullptr));
        // Cut at most one character short of the limit.
        FUZZ_CHECK(cut.size() == bytes.size() || cut.size() + 4 > limit);
    }
    const std::string again = wren::validUtf8(valid.data(), valid.size(), limit);
    FUZZ_CHECK(again == valid);

    std::vector<std::uint32_t> codePoints;
    FUZZ_CHECK(decodeUtf8(valid, &codePoints));
    const std::string latin1 = wren::latin1FromUtf8(valid);
    FUZZ_CHECK(latin1.size() == codePoints.size());
    for (std::size_t k = 0; k < codePoints.size(); ++k) {
        const unsigned char expected = codePoints[k] < 0x100 ? codePoints[k] : '?';
        FUZZ_CHECK(static_cast<unsigned char>(latin1[k]) == expected);
    }

    const std::string fromLatin1 = wren::utf8FromLatin1(bytes.data(), bytes.size(), 4 * size + 4);
    FUZZ_CHECK(decodeUtf8(fromLatin1, nullptr));
    FUZZ_CHECK(wren::latin1FromUtf8(fromLatin1) == bytes);
    const std::string shortLatin1 = wren::utf8FromLatin1(bytes.data(), bytes.size(), limit);
    FUZZ_CHECK(shortLatin1.size() <= limit &&
               fromLatin1.compare(0, shortLatin1.size(), shortLatin1) == 0);

    // glutCreateWindow's reading: the text itself when valid, else its Latin-1 reading.
    const std::string either = wren::utf8FromUtf8OrLatin1(bytes.data(), bytes.size(), limit);
    FUZZ_CHECK(either ==
               (decodeUtf8(bytes, nullptr) ? wren::truncatedUtf8(bytes, limit) : shortLatin1));
    return 0;
}
