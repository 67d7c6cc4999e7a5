#pragma once
// Tones and sound files through ALSA's "default" device. Where the machine has no sound
// device (or the build has no ALSA) nothing plays and nothing fails.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace frame::qt::sound {

// What a RIFF/WAVE file holds: integer PCM (8, 16, 24 or 32 bits) or 32-bit float samples.
struct WavData {
    bool isFloat = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::size_t offset = 0;   // of the first sample in the file's bytes
    std::size_t size = 0;     // sample bytes, whole frames only, within the file
};
// Nothing when the bytes are not a playable WAVE file.
std::optional<WavData> parseWav(std::string_view bytes);

// A sine tone; returns when it has ended.
void tone(int hz, int ms);
// Plays a WAVE file to its end.
void playFile(const std::string& path);

}  // namespace frame::qt::sound
