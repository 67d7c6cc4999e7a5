#pragma once
// The suite's start sound: a short two-note chime as a 16-bit mono PCM WAV file.
#include <string>

namespace chime {

inline constexpr int kSampleRate = 22050;

// The whole WAV file, header and samples, little-endian.
std::string startSoundWav();

}  // namespace chime
