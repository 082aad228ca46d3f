/*
 * Builds small RIFF files in memory and checks what WaveFile::Parse accepts and returns. The
 * helpers nest: numbers make up a format, and chunks wrap the format and samples into a file.
 * Tests then damage single fields by byte offset, so the layout these helpers produce must stay
 * fixed.
 */
#include "components/WaveFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Little-endian, low byte first. The loop runs on the length, not the value, so small values are
// padded with zeros and excess high bytes are dropped.
std::string Number(size_t value, size_t length) {
    std::string bytes;
    for (; bytes.size() < length; value >>= 8) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// The size field leaves out the padding byte that brings an odd body to an even length.
std::string Chunk(const std::string& id, const std::string& body) {
    return id + Number(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

enum Tag { Pcm = 1, MsAdpcm = 2, Float = 3, ALaw = 6, MuLaw = 7, ImaAdpcm = 0x11, Mp3 = 0x55 };

// Sixteen bytes, with the sample rate at offset 4, the byte rate at 8, the block size at 12 and
// the bits at 14. Tests replace fields at these offsets.
std::string Format(size_t tag = Pcm, size_t channels = 1, size_t bits = 16, size_t blockSize = 2) {
    return Number(tag, 2) + Number(channels, 2) + Number(8000, 4) + Number(8000 * blockSize, 4) +
           Number(blockSize, 2) + Number(bits, 2);
}

// The same format under the extensible header.
std::string Extensible(const std::string& format) {
    // The 22 announced bytes are the bit count again (2), a zero channel mask (4) and the
    // subformat GUID (16), whose first two bytes are the original tag.
    return Number(0xFFFE, 2) + format.substr(2) + Number(22, 2) + format.substr(14) + Number(0, 4) +
           format.substr(0, 2) + Number(0x001000000000, 6) + Number(0x719B3800AA000080, 8);
}

// The three-byte LIST body makes the parser skip both an unknown chunk and its padding before it
// reaches the format.
std::string Wave(const std::string& format, const std::string& samples) {
    return Chunk("RIFF",
                 "WAVE" + Chunk("LIST", "odd") + Chunk("fmt ", format) + Chunk("data", samples));
}

TEST(WaveFile, YieldsWholeBlocksAndAWholeFormat) {
    const std::pair<std::string, std::string> formats[] = {
        {Format(), Format() + Number(0, 2)},
        {Format() + Number(2, 2) + "xy", Format() + Number(2, 2) + "xy"},
        // A driver would read all the extra bytes that are announced.
        {Format() + Number(3, 2) + "x", Format() + Number(3, 2) + "x" + Number(0, 2)},
        // Extensible, but with no subformat to read.
        {Format(0xFFFE), Format(0xFFFE) + Number(0, 2)},
    };
    for (const auto& [stored, whole] : formats) {
        // Five bytes in blocks of two leave one over, which must be dropped.
        const std::string file = Wave(stored, "aabbc");
        const WaveFile wave = WaveFile::Parse(file).value();
        EXPECT_EQ(wave.format, whole);
        EXPECT_EQ(wave.samples, "aabb");
    }
}

TEST(WaveFile, CutOffAnywhereYieldsTheWholeBlocksThatAreLeft) {
    std::string file = Wave(Format(), "aabbcc");
    const size_t start = file.find("aabbcc");
    // The RIFF size is overstated too, so it can't be relied on to find the end.
    file.replace(4, 4, Number(0xFFFFFFFF, 4));
    for (const size_t claimed : {6U, 0x7FFFF000U, 0xFFFFFFFFU}) {
        file.replace(start - 4, 4, Number(claimed, 4));
        for (size_t size = 0; size <= file.size(); ++size) {
            SCOPED_TRACE(testing::Message() << size << " bytes, claiming " << claimed);
            const std::vector<char> cut(file.data(), file.data() + size);  // exact, for ASan
            const auto wave = WaveFile::Parse({cut.data(), cut.size()});
            // One whole block of two bytes is the least that parses. With 5 sample bytes left, 5 /
            // 2 * 2 = 4 are expected, whatever size is claimed.
            ASSERT_EQ(wave.has_value(), size >= start + 2);
            if (wave) {
                EXPECT_EQ(wave->samples, file.substr(start, (size - start) / 2 * 2));
            }
        }
    }
}

TEST(WaveFile, TakesOnlyAPossibleFormatUnderEitherHeader) {
    struct Case {
        const char* name;
        std::string format;
        bool possible;
    };
    const Case cases[] = {
        {"8 bits", Format(Pcm, 1, 8, 1), true},
        {"20 bits in three bytes", Format(Pcm, 2, 20, 6), true},
        {"24 bits, six channels", Format(Pcm, 6, 24, 18), true},
        {"32 bits", Format(Pcm, 2, 32, 8), true},
        {"float", Format(Float, 2, 32, 8), true},
        {"A-law", Format(ALaw, 2, 8, 2), true},
        {"mu-law", Format(MuLaw, 1, 8, 1), true},
        {"MS ADPCM", Format(MsAdpcm, 2, 4, 1024), true},
        {"IMA ADPCM", Format(ImaAdpcm, 1, 4, 256), true},
        {"MP3", Format(Mp3, 2, 0, 1152), true},
        {"no channels", Format(Mp3, 0, 0, 1152), false},
        {"no sample rate", Format().replace(4, 4, Number(0, 4)), false},
        {"no byte rate", Format(Mp3, 2, 0, 1152).replace(8, 4, Number(0, 4)), false},
        {"no block size", Format(Mp3, 2, 0, 1152).replace(12, 2, Number(0, 2)), false},
        {"too small a block", Format(Pcm, 2, 16, 2), false},
        {"24 bits in a huge block", Format(Pcm, 1, 24, 65535), false},
        {"mono float in a stereo block", Format(Float, 1, 32, 8), false},
        {"A-law in a huge block", Format(ALaw, 1, 8, 65535), false},
        {"mu-law in a huge block", Format(MuLaw, 1, 8, 65535), false},
    };
    // As long as the largest block size a two-byte field can hold, so that a refusal comes from
    // the format and not from a lack of samples.
    const std::string samples(65535, 'a');
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(WaveFile::Parse(Wave(each.format, samples)).has_value(), each.possible);
        EXPECT_EQ(WaveFile::Parse(Wave(Extensible(each.format), samples)).has_value(),
                  each.possible);
    }
}

TEST(WaveFile, RefusesWhatCannotSound) {
    // In order: no samples, half a block, a format cut before its bit count, another RIFF type,
    // and a LIST chunk whose size runs past the end and hides the format.
    const std::string files[] = {
        Wave(Format(), ""),
        Wave(Format(), "a"),
        Wave(Format().substr(0, 14), "aa"),
        Wave(Format(), "aa").replace(8, 4, "AVI "),
        Wave(Format(), "aa").replace(16, 4, Number(0xFFFFFFFF, 4)),
    };
    for (const std::string& file : files) {
        EXPECT_FALSE(WaveFile::Parse(file)) << testing::PrintToString(file);
    }
}

}  // namespace
