/*
 * Turns a tone request or a WAVE file into sample frames and writes them to ALSA, holding the
 * caller until they have played. playFile has parseWav find and check the samples, then plays them
 * from the buffer it read, unconverted; tone computes 16-bit mono samples itself. Both go through
 * openDevice, writeAll and snd_pcm_close, in that order, and close the handle they opened.
 */
#include "frame/qt/sound.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "frame/platform/files.h"
#include "frame/text/fault.h"

#ifdef MS_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace frame::qt::sound {

namespace {

// The caller must make sure that at + 3 lies within b. Going through uint8_t keeps bytes above
// 0x7F from sign-extending: 44 AC 00 00 gives 44100.
std::uint32_t le32(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t le16(std::string_view b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

#ifdef MS_HAVE_ALSA
void quiet(const char*, int, const char*, int, const char*, ...) {}

// Opens the default playback device; nullptr when there is none. Opened without blocking
// so that a busy device cannot hang the window, then switched to blocking writes.
snd_pcm_t* openDevice(snd_pcm_format_t format, int channels, int rate) {
    snd_lib_error_set_handler(quiet);   // no ALSA chatter on machines without sound
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
    // The last two arguments let ALSA resample rates the device lacks and ask for 0.1 s of
    // latency.
    if (snd_pcm_nonblock(pcm, 0) < 0 ||
        snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(channels),
                           unsigned(rate), 1, 100000) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

void writeAll(snd_pcm_t* pcm, const char* data, std::size_t frames, std::size_t frameBytes) {
    while (frames > 0) {
        snd_pcm_sframes_t n = snd_pcm_writei(pcm, data, frames);
        // A successful recovery from an underrun yields 0, so nothing advances and the same frames
        // are written again.
        if (n < 0) n = snd_pcm_recover(pcm, int(n), 1);
        if (n < 0) return;
        data += std::size_t(n) * frameBytes;
        frames -= std::size_t(n);
    }
    snd_pcm_drain(pcm);   // returns when the last sample has played
}
#endif

}  // namespace

std::optional<WavData> parseWav(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<WavData> fmt;
    std::size_t dataAt = 0, dataSize = 0;
    bool haveData = false;
    // The condition keeps the header reads in bounds and body at most b.size(), so the subtraction
    // for avail cannot wrap.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        std::size_t size = le32(b, at + 4);
        std::size_t body = at + 8;
        std::size_t avail = std::min(size, b.size() - body);   // a short last chunk is cut
        if (id == "fmt " && avail >= 16) {
            WavData w;
            unsigned tag = le16(b, body);
            w.channels = le16(b, body + 2);
            w.rate = int(le32(b, body + 4));
            w.bits = le16(b, body + 14);
            if (tag == 0xFFFE && avail >= 26) tag = le16(b, body + 24);   // extensible: subformat
            if (tag == 3) w.isFloat = true;
            else if (tag != 1) return std::nullopt;
            fmt = w;
        } else if (id == "data") {
            dataAt = body;
            dataSize = avail;
            haveData = true;
        }
        // Tested before at moves on, so an oversized length ends the walk instead of carrying at
        // past the end.
        if (size > b.size() - body) break;
        at = body + size + (size & 1);   // chunks are padded to even sizes
    }
    if (!fmt || !haveData) return std::nullopt;
    WavData w = *fmt;
    bool bitsOk = w.isFloat ? w.bits == 32 : (w.bits == 8 || w.bits == 16 || w.bits == 24 || w.bits == 32);
    // Also guards the division below: with these limits a frame is 1 to 32 bytes, never 0.
    if (!bitsOk || w.channels < 1 || w.channels > 8 || w.rate < 1000 || w.rate > 384000) return std::nullopt;
    std::size_t frame = std::size_t(w.channels) * std::size_t(w.bits / 8);
    w.offset = dataAt;
    // With 16-bit stereo a frame is 4 bytes, so 1003 data bytes become 1000.
    w.size = dataSize / frame * frame;
    return w;
}

void tone(int hz, int ms) {
    if (hz <= 0 || ms <= 0) return;
#ifdef MS_HAVE_ALSA
    const int rate = 44100;
    snd_pcm_t* pcm = openDevice(SND_PCM_FORMAT_S16_LE, 1, rate);
    if (!pcm) return;
    const std::size_t n = std::size_t(rate) * std::size_t(ms) / 1000;
    // At most half the tone, so the two ramps of a very short one do not overlap.
    const std::size_t fade = std::min<std::size_t>(n / 2, rate / 200);   // 5 ms ramps, no clicks
    std::vector<std::int16_t> samples(n);
    for (std::size_t i = 0; i < n; ++i) {
        double gain = 1.0;
        if (fade > 0 && i < fade) gain = double(i) / double(fade);
        if (fade > 0 && n - 1 - i < fade) gain = double(n - 1 - i) / double(fade);
        // The peak of 9000 stays well inside the 16-bit range, so the cast cannot overflow.
        samples[i] = std::int16_t(std::lround(
            9000.0 * gain * std::sin(2.0 * std::numbers::pi * hz * double(i) / rate)));
    }
    writeAll(pcm, reinterpret_cast<const char*>(samples.data()), n, sizeof(std::int16_t));
    snd_pcm_close(pcm);
#endif
}

void playFile(const std::string& path) {
    // Read as every file of the suite is: a FIFO or device in the sound file's place is
    // passed over, never waited on.
    std::string bytes;
    try {
        bytes = fs::readText(path);
    } catch (const FileFault&) {
        return;
    }
    auto wav = parseWav(bytes);
    if (!wav || wav->size == 0) return;
#ifdef MS_HAVE_ALSA
    // parseWav lets only these combinations through, so the last branch means 32-bit integers;
    // 24-bit samples are packed in three bytes.
    snd_pcm_format_t format = wav->isFloat    ? SND_PCM_FORMAT_FLOAT_LE
                              : wav->bits == 8  ? SND_PCM_FORMAT_U8
                              : wav->bits == 16 ? SND_PCM_FORMAT_S16_LE
                              : wav->bits == 24 ? SND_PCM_FORMAT_S24_3LE
                                                : SND_PCM_FORMAT_S32_LE;
    snd_pcm_t* pcm = openDevice(format, wav->channels, wav->rate);
    if (!pcm) return;
    std::size_t frameBytes = std::size_t(wav->channels) * std::size_t(wav->bits / 8);
    writeAll(pcm, bytes.data() + wav->offset, wav->size / frameBytes, frameBytes);
    snd_pcm_close(pcm);
#endif
}

}  // namespace frame::qt::sound
