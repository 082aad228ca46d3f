// Finds the format and the samples in the bytes of a wave file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct WaveFile {
    std::string format;        // a whole WAVEFORMATEX, with all the extra bytes that it announces
    std::string_view samples;  // within the parsed bytes; whole blocks, at least one

    // Empty if the bytes are no wave file, give an impossible format, or hold no sound.
    static std::optional<WaveFile> Parse(std::string_view bytes);
};
