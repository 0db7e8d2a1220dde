/*
 * Checks how sound data becomes 16-bit clips: WAV files built in memory by Wav, float samples
 * handed over directly, and a set of broken inputs that must be refused with a clear text. Samples
 * of either source go through the same range, with 1.0 mapped to 32767. The last test covers the
 * registry, which finds clips by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

using namespace eng;

namespace {

// Writes the low byte first, as RIFF requires, whatever the byte order of the host.
void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Writes a 44-byte header followed by the samples. The RIFF size leaves out its own first 8 bytes,
// hence 36 plus the data: 8 bytes of samples give 44 in a 52-byte file. The 16 is the length of
// the format fields that follow it. No pad byte is written, so data should have an even length.
std::vector<uint8_t> Wav(int format, int channels, int bits, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutLittle(out, static_cast<uint32_t>(36 + data.size()), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittle(out, 16, 4);
    PutLittle(out, static_cast<uint32_t>(format), 2);
    PutLittle(out, static_cast<uint32_t>(channels), 2);
    PutLittle(out, 22050, 4);
    PutLittle(out, static_cast<uint32_t>(22050 * channels * bits / 8), 4);
    PutLittle(out, static_cast<uint32_t>(channels * bits / 8), 2);
    PutLittle(out, static_cast<uint32_t>(bits), 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLittle(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace

TEST(AudioClip, ReadsPcmAndFloatWaves) {
    // Two stereo frames of 16-bit PCM.
    auto pcm = AudioClip::ParseWav(Wav(1, 2, 16, {0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F, 0x01, 0x80}), "pcm", "pcm.wav");
    EXPECT_EQ(pcm->channels(), 2);
    EXPECT_EQ(pcm->samples(), 2);
    EXPECT_EQ(pcm->frequency(), 22050);
    // Bytes 00 40 read low byte first are 0x4000, or 16384; 01 80 is 0x8001, or -32767. Channels
    // are interleaved, so index 3 is the right sample of the second frame.
    EXPECT_EQ(pcm->data()[0], 16384);
    EXPECT_EQ(pcm->data()[1], -16384);
    EXPECT_EQ(pcm->data()[3], -32767);

    std::vector<uint8_t> floats(8);
    const float values[] = {0.5f, -2.0f};
    std::memcpy(floats.data(), values, 8);
    auto fl = AudioClip::ParseWav(Wav(3, 1, 32, floats), "float", "float.wav");
    // 0.5 * 32767 is 16383.5, which rounds to 16384. The -2 is limited to -1 first and so becomes
    // -32767 instead of wrapping.
    EXPECT_EQ(fl->data()[0], 16384);
    EXPECT_EQ(fl->data()[1], -32767) << "clamped";
    EXPECT_NEAR(fl->length(), 2.0f / 22050.0f, 1e-9f);

    // Made in code, float samples convert the same way, a sample that is not a number as silence.
    const float made[] = {0.5f, -2.0f, std::nanf("")};
    auto clip = AudioClip::FromFloat("made", made, 1, 22050);
    EXPECT_EQ(clip->data()[0], 16384);
    EXPECT_EQ(clip->data()[1], -32767);
    EXPECT_EQ(clip->data()[2], 0);
}

TEST(AudioClip, BadFilesSayWhatIsWrong) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* message;
    };
    std::vector<uint8_t> truncated = Wav(1, 1, 16, {1, 2, 3, 4});
    // Leaves one of the four sample bytes, while the chunk header still announces four.
    truncated.resize(truncated.size() - 3);
    const Case cases[] = {
        {{'O', 'g', 'g', 'S'}, "bad.wav: expected a RIFF WAVE file"},
        {Wav(1, 6, 16, {0, 0}), "bad.wav: expected 1 or 2 channels, found 6"},
        {Wav(2, 1, 4, {0, 0}), "bad.wav: expected 8- or 16-bit PCM or 32-bit float samples, found format 2"},
        {truncated, "bad.wav: expected a complete chunk"},
    };
    for (const Case& c : cases) {
        try {
            AudioClip::ParseWav(c.bytes, "bad", "bad.wav");
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const AudioClipError& error) {
            // Compares only the start of the message, so the parser may add details after it.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
    EXPECT_THROW(AudioClip::ParseOgg(std::vector<uint8_t>(64, 7), "bad", "bad.ogg"), AudioClipError);
    EXPECT_THROW(AudioClip::Load("/nonexistent/sound.wav"), AudioClipError);
}

TEST(AudioClip, RegistryFindsByName) {
    AudioClip::Register(AudioClip::FromFloat("registry_test", std::vector<float>(10, 0.1f), 1, 8000));
    ASSERT_NE(AudioClip::Find("registry_test"), nullptr);
    EXPECT_EQ(AudioClip::Find("registry_test")->name(), "registry_test");
    // The registry is static, so the clip is removed again, and the lookup afterwards shows that
    // the name is gone.
    AudioClip::Unregister("registry_test");
    EXPECT_EQ(AudioClip::Find("registry_test"), nullptr);
}
