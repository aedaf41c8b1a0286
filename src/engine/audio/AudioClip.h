// A sound file and its length. The samples stay on disk until an AudioOutput plays them.
#pragma once

#include <optional>
#include <string>

namespace vantor {

struct AudioClip {
    std::string path;
    double seconds = 0;
    // Read piece by piece while it plays instead of being kept in memory. One such clip plays at a time.
    bool streamed = false;

    bool operator==(const AudioClip&) const = default;
};

// Reads the header of a plain PCM WAV file; nothing when the file is missing or is anything else.
std::optional<AudioClip> OpenAudioClip(const std::string& path, bool streamed = false);

}  // namespace vantor
