// The start sound is a short, audible 16-bit mono PCM WAV file, and the build puts it
// into the suite's support folder.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "frame/platform/files.h"
#include "tools/chime/chime.h"

namespace {

std::uint32_t le(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

TEST(StartSound, IsAShortAudiblePcmWave) {
    const std::string wav = chime::startSoundWav();
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(le(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(wav, 16, 4), 16u);       // plain PCM format chunk
    EXPECT_EQ(le(wav, 20, 2), 1u);        // PCM
    EXPECT_EQ(le(wav, 22, 2), 1u);        // mono
    const std::uint32_t rate = le(wav, 24, 4);
    EXPECT_EQ(le(wav, 28, 4), rate * 2);  // bytes per second
    EXPECT_EQ(le(wav, 32, 2), 2u);
    EXPECT_EQ(le(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    const std::uint32_t data = le(wav, 40, 4);
    ASSERT_EQ(data, wav.size() - 44);
    const double seconds = static_cast<double>(data) / (rate * 2);
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 3.0);
    int peak = 0;
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        const int s = static_cast<std::int16_t>(le(wav, i, 2));
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 8000);                // audible
    EXPECT_LT(peak, 32767);               // not clipped
    EXPECT_EQ(le(wav, wav.size() - 2, 2), 0u);   // ends in silence, no click
}

TEST(StartSound, BuildPutsItIntoTheSupportFolder) {
    EXPECT_EQ(frame::fs::readText(std::string(MS_SUITE_DIR) + "/support/P9U8MKF71"),
              chime::startSoundWav());
}

}  // namespace
