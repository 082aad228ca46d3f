#include "components/WaveFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string Number(size_t value, size_t length) {
    std::string bytes;
    for (; bytes.size() < length; value >>= 8) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::string Chunk(const std::string& id, const std::string& body) {
    return id + Number(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

std::string Format(size_t channels = 1, size_t rate = 8000, size_t blockSize = 2) {
    return Number(1, 2) + Number(channels, 2) + Number(rate, 4) + Number(rate * blockSize, 4) +
           Number(blockSize, 2) + Number(16, 2);
}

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
    };
    for (const auto& [stored, whole] : formats) {
        const std::string file = Wave(stored, "aabbc");
        const WaveFile wave = WaveFile::Parse(file).value();
        EXPECT_EQ(wave.format, whole);
        EXPECT_EQ(wave.samples, "aabb");
    }
}

TEST(WaveFile, CutOffAnywhereYieldsTheWholeBlocksThatAreLeft) {
    std::string file = Wave(Format(), "aabbcc");
    const size_t start = file.find("aabbcc");
    file.replace(4, 4, Number(0xFFFFFFFF, 4));
    for (const size_t claimed : {6U, 0x7FFFF000U, 0xFFFFFFFFU}) {
        file.replace(start - 4, 4, Number(claimed, 4));
        for (size_t size = 0; size <= file.size(); ++size) {
            SCOPED_TRACE(testing::Message() << size << " bytes, claiming " << claimed);
            const std::vector<char> cut(file.data(), file.data() + size);  // exact, for ASan
            const auto wave = WaveFile::Parse({cut.data(), cut.size()});
            ASSERT_EQ(wave.has_value(), size >= start + 2);
            if (wave) {
                EXPECT_EQ(wave->samples, file.substr(start, (size - start) / 2 * 2));
            }
        }
    }
}

TEST(WaveFile, RefusesWhatCannotSound) {
    const std::string files[] = {
        Wave(Format(), ""),
        Wave(Format(), "a"),
        Wave(Format(0), "aa"),
        Wave(Format(1, 0), "aa"),
        Wave(Format(1, 8000, 0), "aa"),
        Wave(Format().substr(0, 14), "aa"),
        Wave(Format(), "aa").replace(8, 4, "AVI "),
        Wave(Format(), "aa").replace(16, 4, Number(0xFFFFFFFF, 4)),
    };
    for (const std::string& file : files) {
        EXPECT_FALSE(WaveFile::Parse(file)) << testing::PrintToString(file);
    }
}

}  // namespace
