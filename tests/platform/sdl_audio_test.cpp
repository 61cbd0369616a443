/*
 * Plays sounds through the real SDL backend and measures what was mixed. The fixture writes a
 * small WAV and a MIDI file into a folder of its own, open points SDL's audio output at a file
 * there, and record waits for enough sound and closes the backend. The recording is read after
 * that, so each test goes in the order open, start a sound, record, measure. Lengths are compared
 * in frames, a frame being one left and one right sample.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_backend.hpp"

namespace {

namespace fs = std::filesystem;

// Used both for the WAV's header and for turning seconds into bytes of the recording.
constexpr int kRate = 44100;
constexpr int kSoundFrames = 4410;  // a tenth of a second

// Low byte first, as WAV files need, whatever the byte order of the machine.
void put16(std::ofstream& out, std::uint16_t v) {
    out.put(char(v & 0xFF)).put(char(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

// A square wave, loud from its first sample to its last.
void write_beep(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    // Two channels of two bytes make 4 bytes a frame, so 4410 frames are 17640 bytes.
    const std::uint32_t bytes = kSoundFrames * 4;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so it is the other 36 bytes of header plus
    // the samples.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    // Format 1 is plain PCM; then come 2 channels, the rate, the bytes a second, the bytes a frame
    // and 16 bits a sample.
    put16(out, 1);
    put16(out, 2);
    put32(out, kRate);
    put32(out, kRate * 4);
    put16(out, 4);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (int i = 0; i < kSoundFrames; ++i) {
        // The sign flips every 50 frames, so a full wave takes 100 frames, 441 a second.
        const std::uint16_t v = (i / 50) % 2 ? std::uint16_t(12000) : std::uint16_t(-12000);
        put16(out, v);
        put16(out, v);
    }
}

// One piano note of two seconds.
void write_tune(const fs::path& path) {
    // No tempo is set, so MIDI's default of 120 beats a minute holds. The wait 0x83 0x00 is 3 *
    // 128 = 384 ticks, four beats of 96, or two seconds.
    const unsigned char midi[] = {
        'M',  'T',  'h',  'd',  0, 0, 0, 6,  0,    0,    0,
        1,    0,    96,                                         // format 0, one track, 96 a beat
        'M',  'T',  'r',  'k',  0, 0, 0, 15, 0x00, 0xC0, 0x00,  // piano
        0x00, 0x90, 60,   110,                                  // middle C on
        0x83, 0x00, 0x80, 60,   0,                              // off four beats later
        0x00, 0xFF, 0x2F, 0x00,                                 // end of track
    };
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(midi), sizeof midi);
}

// Records what the mixer plays into a file, as fast as it can mix (the disk driver with no
// delay), so a test waits only for the mixing, never for the clock.
class SdlAudioTest : public testing::Test {
  protected:
    // The process id and the test's name keep tests that run side by side out of each other's
    // files.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("cerejeira_audio_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        recording_ = dir_ / "mix.raw";
        write_beep(dir_ / "beep.wav");
        write_tune(dir_ / "tune.mid");
        beep_.name = "snd_beep";
        beep_.index = 0;
        beep_.file = "beep.wav";
        tune_.name = "mus_tune";
        tune_.index = 1;
        tune_.kind = engine::SoundKind::Music;
        tune_.file = "tune.mid";
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        saved_driver_ = driver ? driver : "";
    }

    void TearDown() override {
        // The backend goes first, while its recording and the folder still exist.
        backend_.reset();
        setenv("SDL_AUDIODRIVER", saved_driver_.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    void open(const char* driver) {
        // SDL reads these variables when it opens the audio device, so they are set before the
        // backend is made.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        platform::SdlOptions options;
        options.assets_dir = dir_.string();
        options.hidden_window = true;
        std::string error;
        backend_ = platform::make_sdl_backend(options, error);
        ASSERT_TRUE(backend_) << error;
    }

    // Counts as zero while the file does not exist yet, so record can poll it from the start.
    std::uintmax_t recorded() const {
        std::error_code ignored;
        const auto size = fs::file_size(recording_, ignored);
        return ignored ? 0 : size;
    }

    // Waits until the mixer has written `seconds` more of sound, then closes it.
    void record(double seconds) {
        // One second is 44100 * 4 = 176400 bytes. The loop gives up after 20000 sleeps of a
        // millisecond, so a mixer that writes nothing fails the test instead of hanging it.
        const std::uintmax_t goal = recorded() + std::uintmax_t(seconds * kRate * 4);
        for (int i = 0; i < 20'000 && recorded() < goal; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_GE(recorded(), goal) << "the mixer wrote nothing";
        // Closing the backend ends the writing before the samples are read; the test can't use
        // backend_ after this.
        backend_.reset();
    }

    std::vector<std::int16_t> left_channel() const {
        std::ifstream in(recording_, std::ios::binary);
        std::vector<std::int16_t> out;
        std::int16_t frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) out.push_back(frame[0]);
        return out;
    }

    // How many frames lie between the first and the last loud one.
    std::size_t loud_span() const {
        const auto samples = left_channel();
        // Quiet frames between two loud ones count too. If all recorded frames are quiet, first
        // stays beyond last and the span is 0.
        std::size_t first = samples.size(), last = 0;
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (std::abs(samples[i]) > 1000) {
                first = std::min(first, i);
                last = i;
            }
        return first > last ? 0 : last - first + 1;
    }

    fs::path dir_, recording_;
    engine::SoundInfo beep_, tune_;
    std::string saved_driver_;
    // Null until open, and again once record has finished.
    std::unique_ptr<engine::Backend> backend_;
};

TEST_F(SdlAudioTest, AnEffectIsHeardForItsLength) {
    open("disk");
    backend_->audio().start(1, beep_, false, 1, 1);
    record(1);
    EXPECT_NEAR(double(loud_span()), kSoundFrames, 100);
}

TEST_F(SdlAudioTest, PitchChangesHowLongItLasts) {
    open("disk");
    backend_->audio().start(1, beep_, false, 2, 1);
    record(1);
    // At pitch 2 the 4410 frames are played in half the time, about 2205.
    EXPECT_NEAR(double(loud_span()), kSoundFrames / 2.0, 100);
}

TEST_F(SdlAudioTest, ALoopingEffectGoesOnUntilStopped) {
    open("disk");
    backend_->audio().start(1, beep_, true, 1, 1);
    record(0.5);
    // Half a second holds 22050 frames, and one beep fills 4410, so more than 13230 can't come
    // from a single playing.
    EXPECT_GT(loud_span(), std::size_t(3 * kSoundFrames));
}

TEST_F(SdlAudioTest, ASilencedVoiceIsNotHeard) {
    open("disk");
    backend_->audio().start(1, beep_, true, 1, 0);
    record(0.3);
    // The voice loops at volume 0, so it is still playing while the recording stays quiet.
    EXPECT_EQ(loud_span(), 0u);
}

TEST_F(SdlAudioTest, MidiMusicIsHeard) {
    open("disk");
    backend_->audio().music_start(tune_, false);
    record(2);
    // Half a second of the two recorded is enough, as a piano note fades while it is held.
    EXPECT_GT(loud_span(), std::size_t(kRate / 2));
}

TEST_F(SdlAudioTest, WithoutASoundDeviceTheGameGoesOnSilently) {
    // open itself asserts that the backend is made even though this audio driver does not exist.
    // The calls after it must then be harmless, and poll must still say that the game goes on.
    open("no-such-driver");
    backend_->audio().start(1, beep_, false, 1, 1);
    backend_->audio().set_pitch(1, 1.5);
    backend_->audio().music_start(tune_, true);
    backend_->audio().stop(1);
    backend_->audio().music_stop();
    std::vector<engine::InputEvent> events;
    EXPECT_TRUE(backend_->poll(events));
}

}  // namespace
