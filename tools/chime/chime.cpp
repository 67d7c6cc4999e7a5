#include "tools/chime/chime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace chime {

namespace {

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// One bell-like note added into the buffer: a fundamental with a softer octave, a short
// attack and an exponential decay.
void addNote(std::vector<double>& buf, double startSec, double hz, double lengthSec, double gain) {
    const double pi = 3.14159265358979323846;
    const std::size_t first = static_cast<std::size_t>(startSec * kSampleRate);
    const std::size_t count = static_cast<std::size_t>(lengthSec * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.005);
        const double envelope = attack * std::exp(-t * 5.0);
        const double wave = std::sin(2 * pi * hz * t) + 0.35 * std::sin(2 * pi * 2 * hz * t) +
                            0.1 * std::sin(2 * pi * 3 * hz * t);
        buf[first + i] += gain * envelope * wave;
    }
}

}  // namespace

std::string startSoundWav() {
    const double lengthSec = 1.2;
    std::vector<double> buf(static_cast<std::size_t>(lengthSec * kSampleRate), 0.0);
    addNote(buf, 0.00, 1318.51, 0.9, 0.3);    // E6
    addNote(buf, 0.22, 1046.50, 0.98, 0.3);   // C6
    // A short fade at the end so the sound stops without a click.
    const std::size_t fade = kSampleRate / 50;
    for (std::size_t i = 0; i < fade; ++i) buf[buf.size() - 1 - i] *= static_cast<double>(i) / fade;

    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buf.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);              // format chunk size
    put16(out, 1);               // PCM
    put16(out, 1);               // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2); // bytes per second
    put16(out, 2);               // block align
    put16(out, 16);              // bits per sample
    out += "data";
    put32(out, dataBytes);
    for (double s : buf) {
        const double clipped = std::max(-1.0, std::min(1.0, s));
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32000))));
    }
    return out;
}

}  // namespace chime
