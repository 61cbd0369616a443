/*
 * Checks how long sounds and music count as playing, with time measured in frames. The fixture
 * tests set the clock by hand with set_frame, start something, then ask whether it still plays. A
 * recorder stands at the output, so some tests also compare the exact calls that reach the mixer.
 * The last test leaves the clock to a stepping world and listens from inside an instance's step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "support/recording_audio_out.hpp"
#include "test_world.hpp"

namespace {

// Members are built in the order they are declared, so sounds and out must stay above audio, which
// takes both in its constructor.
struct AudioClock : ::testing::Test {
    engine::SoundRegistry sounds;
    testsupport::RecordingAudioOut out;
    engine::Audio audio{sounds, out};
    engine::SoundId jump, coin, song;

    void SetUp() override {
        // The fourth value is the length in frames: 30, 10 and 600. The expected counts and end
        // frames below are worked out from these.
        sounds.add({"snd_jump", 0, engine::SoundKind::Effect, 30, ""});
        sounds.add({"snd_coin", 1, engine::SoundKind::Effect, 10, ""});
        sounds.add({"mus_level", 2, engine::SoundKind::Music, 600, ""});
        jump = sounds.find("snd_jump");
        coin = sounds.find("snd_coin");
        song = sounds.find("mus_level");
    }
    // The frames from `from` to `to` (excluded) in which the sound reads as playing.
    std::vector<std::int64_t> playing_frames(engine::SoundId s, std::int64_t from,
                                             std::int64_t to) {
        // Hides the fixture's recorder of the same name inside this method.
        std::vector<std::int64_t> out;
        // The clock is left at the last frame asked about, so a test that goes on afterwards has
        // to set its own frame.
        for (std::int64_t f = from; f < to; ++f) {
            audio.set_frame(f);
            if (audio.is_playing(s)) out.push_back(f);
        }
        return out;
    }
};

TEST_F(AudioClock, ASoundStartedAtFramePlaysForItsDuration) {
    audio.set_frame(100);
    audio.play(jump);
    auto frames = playing_frames(jump, 100, 140);
    ASSERT_EQ(frames.size(), 30u);
    // The starting frame counts as the first of the 30, so the sound covers 100 to 129 and is
    // silent at 130.
    EXPECT_EQ(frames.back(), 129);
}

TEST_F(AudioClock, ALoopPlaysUntilStopped) {
    audio.set_frame(10);
    const int voice = audio.play(jump, true);
    audio.set_frame(100000);
    EXPECT_TRUE(audio.is_playing(jump));
    audio.stop_voice(voice);
    EXPECT_FALSE(audio.is_playing(jump));
    // Two loops run at once here, to show that stop ends the voices of one sound and leaves the
    // other's alone.
    audio.play("snd_coin", true);
    audio.play(jump, true);
    audio.stop(coin);
    EXPECT_FALSE(audio.is_playing(coin));
    EXPECT_TRUE(audio.is_playing(jump));
    audio.stop_all();
    EXPECT_FALSE(audio.is_playing(jump));
}

TEST_F(AudioClock, EmitterPitchChangesHowLongASoundLasts) {
    struct Case {
        double pitch;
        std::size_t frames;
    };
    // The length is divided by the pitch and a part frame counts as a whole one: 30 / 1.3 is about
    // 23.1, which gives 24.
    for (Case c : {Case{1, 30}, Case{2, 15}, Case{1.3, 24}, Case{0.5, 60}}) {
        const int em = audio.emitter_create();
        audio.emitter_set_pitch(em, c.pitch);
        audio.set_frame(0);
        audio.play(jump, false, em);
        EXPECT_EQ(playing_frames(jump, 0, 100).size(), c.frames) << c.pitch;
        // Freeing the emitter also ends its sound. Otherwise the 30 frames of the first case would
        // still be running when the second, from frame 0 again, expects 15.
        audio.emitter_free(em);
    }
}

TEST_F(AudioClock, EmitterPitchAndGainReachTheMixerAndFreeingStopsItsSounds) {
    const int em = audio.emitter_create();
    // Gain is set before the sound starts and so arrives within the start call; pitch is changed
    // while it plays and so arrives as a call of its own.
    audio.emitter_set_gain(em, 0.5);
    const int voice = audio.play(jump, true, em);
    audio.emitter_set_pitch(em, 1.25);
    audio.emitter_free(em);
    EXPECT_FALSE(audio.is_playing(jump));
    const std::string v = std::to_string(voice);
    EXPECT_EQ(out.calls, (std::vector<std::string>{
                             "start " + v + " snd_jump loop pitch 1.000000 gain 0.500000",
                             "pitch " + v + " 1.250000", "stop " + v}));
}

TEST_F(AudioClock, MusicPlaysForItsLengthOrLoopsUntilStopped) {
    audio.set_frame(50);
    audio.music_play(song, false);
    EXPECT_TRUE(audio.music_playing());
    EXPECT_EQ(audio.music_track(), song);
    // Started at 50 with 600 frames to run, the music has 649 as its last playing frame.
    audio.set_frame(649);
    EXPECT_TRUE(audio.music_playing());
    audio.set_frame(650);
    EXPECT_FALSE(audio.music_playing());
    audio.music_play(song);  // loops by default
    audio.set_frame(100000);
    EXPECT_TRUE(audio.music_playing());
    audio.music_stop();
    EXPECT_FALSE(audio.music_playing());
    // The first track ran out by the clock alone: no stop was sent for it, only for the loop ended
    // by music_stop.
    EXPECT_EQ(out.calls,
              (std::vector<std::string>{"music mus_level", "music mus_level loop", "music stop"}));
}

TEST_F(AudioClock, StartedRecordsEveryPlayWithItsFrameAndName) {
    audio.set_frame(3);
    audio.play(jump);
    audio.set_frame(7);
    audio.play("snd_coin");
    audio.play(coin);
    // An unknown name gives voice 0 and leaves no record, hence three entries after four calls.
    EXPECT_EQ(audio.play("snd_missing"), 0);
    ASSERT_EQ(audio.started().size(), 3u);
    EXPECT_EQ(audio.started()[0].frame, 3);
    EXPECT_EQ(audio.started()[0].name, "snd_jump");
    EXPECT_EQ(audio.started()[2].frame, 7);
    EXPECT_EQ(audio.started()[2].name, "snd_coin");
}

TEST_F(AudioClock, VoicesAreDistinctAndASecondCopyKeepsTheSoundPlaying) {
    audio.set_frame(0);
    const int a = audio.play(coin);
    audio.set_frame(5);
    const int b = audio.play(coin);
    EXPECT_NE(a, b);
    audio.set_frame(12);
    EXPECT_TRUE(audio.is_playing(coin));  // the first ended at 10, the second lasts to 15
    audio.set_frame(15);
    EXPECT_FALSE(audio.is_playing(coin));
}

struct T_Listener : engine::Instance {
    std::vector<std::int64_t> heard;  // frames in which the test sound read as playing
    void on_step() override {
        engine::Audio& a = world().audio();
        // Playing comes before asking within the same step, so frame 5 itself is heard and the 30
        // frames end at 34.
        if (world().frame() == 5) a.play("snd_test");
        if (a.is_playing("snd_test")) heard.push_back(world().frame());
    }
};
const engine::TypeDef<T_Listener> listener_def{"T_AudioListener", ""};

TEST(AudioInTheWorld, ASoundPlayedInAFrameRunsOnTheWorldsFrameClock) {
    enginetest::TestWorld tw;
    auto* l = tw.world->create<T_Listener>(0, 0);
    for (int f = 0; f < 50; ++f) tw.world->step_frame();
    ASSERT_EQ(l->heard.size(), 30u);  // the test sound lasts 30 frames
    EXPECT_EQ(l->heard.front(), 5);
    EXPECT_EQ(l->heard.back(), 34);
    ASSERT_EQ(tw.world->audio().started().size(), 1u);
    EXPECT_EQ(tw.world->audio().started()[0].frame, 5);
}

}  // namespace
