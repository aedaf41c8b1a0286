/*
 * Works out a clip's length from the start of its file, without loading the samples.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <string_view>

namespace vantor {
namespace {

constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kBytesPerSecondAt = 28;
constexpr std::size_t kDataSizeAt = 40;

// Goes from the highest byte down, so the machine's byte order does not matter. The cast keeps
// bytes above 127 from turning negative.
std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<AudioClip> OpenAudioClip(const std::string& path, bool streamed) {
    std::string header(kHeaderSize, '\0');
    if (!std::ifstream(path, std::ios::binary).read(header.data(), kHeaderSize)) return std::nullopt;
    // The fixed offsets hold only when the data chunk directly follows a 16-byte format chunk.
    const bool isWav =
        header.starts_with("RIFF") && header.substr(8, 8) == "WAVEfmt " && header.substr(36, 4) == "data";
    const std::uint32_t bytesPerSecond = LittleEndianAt(header, kBytesPerSecondAt);
    if (!isWav || bytesPerSecond == 0) return std::nullopt;
    // For example, 96000 data bytes at 64000 per second last 1.5 seconds.
    return AudioClip{path, static_cast<double>(LittleEndianAt(header, kDataSizeAt)) / bytesPerSecond, streamed};
}

}  // namespace vantor
