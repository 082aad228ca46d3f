#include "components/WaveFile.h"

#include <algorithm>

namespace {

constexpr size_t RiffHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;

// Offsets within a WAVEFORMATEX. A plain PCM file ends its format before ExtraSize.
constexpr size_t Tag = 0;
constexpr size_t Channels = 2;
constexpr size_t SampleRate = 4;
constexpr size_t ByteRate = 8;
constexpr size_t BlockSize = 12;
constexpr size_t SampleBits = 14;
constexpr size_t ExtraSize = 16;
constexpr size_t Extra = 18;
constexpr size_t SubFormat = 24;  // in an extensible format: a GUID that begins with the real tag

enum FormatTag { Pcm = 1, Float = 3, ALaw = 6, MuLaw = 7, Extensible = 0xFFFE };

size_t LittleEndian(std::string_view bytes, size_t offset, size_t length) {
    size_t value = 0;
    while (length > 0) {
        value = value << 8 | static_cast<unsigned char>(bytes[offset + --length]);
    }
    return value;
}

// Empty if the chunk is missing. One that claims more than there is gives what there is: a program
// that writes to a pipe cannot go back to fill in the size.
std::string_view FindChunk(std::string_view chunks, std::string_view id) {
    while (chunks.size() >= ChunkHeaderSize) {
        const size_t size = LittleEndian(chunks, id.size(), 4);
        if (chunks.starts_with(id)) {
            return chunks.substr(ChunkHeaderSize, size);
        }
        chunks.remove_prefix(std::min(chunks.size(), ChunkHeaderSize + size + size % 2));
    }
    return {};
}

bool IsUncompressed(std::string_view format) {
    size_t tag = LittleEndian(format, Tag, 2);
    if (tag == Extensible && format.size() >= SubFormat + 2) {
        tag = LittleEndian(format, SubFormat, 2);
    }
    return tag == Pcm || tag == Float || tag == ALaw || tag == MuLaw;
}

// Drivers and decoders divide by these numbers, and size their buffers by them, unchecked.
bool IsPossible(std::string_view format) {
    const size_t channels = LittleEndian(format, Channels, 2);
    const size_t blockSize = LittleEndian(format, BlockSize, 2);
    const size_t sampleSize = (LittleEndian(format, SampleBits, 2) + 7) / 8;
    return channels > 0 && blockSize > 0 && LittleEndian(format, SampleRate, 4) > 0 &&
           LittleEndian(format, ByteRate, 4) > 0 &&
           (!IsUncompressed(format) || blockSize == channels * sampleSize);
}

}  // namespace

std::optional<WaveFile> WaveFile::Parse(std::string_view bytes) {
    if (bytes.size() < RiffHeaderSize || !bytes.starts_with("RIFF") ||
        bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    bytes.remove_prefix(RiffHeaderSize);
    WaveFile wave{std::string{FindChunk(bytes, "fmt ")}, FindChunk(bytes, "data")};
    if (wave.format.size() < ExtraSize) {
        return std::nullopt;
    }
    wave.format.resize(std::max(wave.format.size(), Extra));
    wave.format.resize(Extra + LittleEndian(wave.format, ExtraSize, 2));

    const size_t blockSize = LittleEndian(wave.format, BlockSize, 2);
    if (!IsPossible(wave.format) || wave.samples.size() < blockSize) {
        return std::nullopt;
    }
    wave.samples.remove_suffix(wave.samples.size() % blockSize);
    return wave;
}
