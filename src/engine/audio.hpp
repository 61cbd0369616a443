#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sounds.hpp"

namespace engine {

// What a real mixer does with the logical audio state. The headless backend ignores it.
class AudioOut {
  public:
    virtual ~AudioOut() = default;
    virtual void start(int voice, const SoundInfo& sound, bool loop, double pitch, double gain) = 0;
    virtual void stop(int voice) = 0;
    virtual void set_pitch(int voice, double pitch) = 0;
    virtual void set_gain(int voice, double gain) = 0;
    virtual void music_start(const SoundInfo& track, bool loop) = 0;
    virtual void music_stop() = 0;
};

class NullAudioOut final : public AudioOut {
  public:
    void start(int, const SoundInfo&, bool, double, double) override {}
    void stop(int) override {}
    void set_pitch(int, double) override {}
    void set_gain(int, double) override {}
    void music_start(const SoundInfo&, bool) override {}
    void music_stop() override {}
};

// Sound on a clock of frames: a sound started at frame f with a duration of d frames plays
// until f + d (for ever if looping), so "is it playing" answers the same in a test, a replay
// and a real run. The real mixer only follows.
class Audio {
  public:
    struct Started {
        std::int64_t frame;
        std::string name;
    };

    Audio(const SoundRegistry& sounds, AudioOut& out) : sounds_(sounds), out_(&out) {}

    void set_output(AudioOut& out) { out_ = &out; }
    void set_frame(std::int64_t frame) { frame_ = frame; }

    // Returns a voice id from 1, or 0 if the sound is unknown. An emitter's pitch and gain
    // apply to the sounds played on it.
    int play(SoundId sound, bool loop = false, int emitter = 0);
    int play(const std::string& name, bool loop = false, int emitter = 0);
    void stop(SoundId sound);  // every voice of that sound
    void stop_voice(int voice);
    void stop_all();
    bool is_playing(SoundId sound) const;
    bool is_playing(const std::string& name) const;

    int emitter_create();  // ids from 1
    void emitter_free(int emitter);
    void emitter_set_pitch(int emitter, double pitch);
    void emitter_set_gain(int emitter, double gain);

    void music_play(SoundId track, bool loop = true);
    void music_stop();
    bool music_playing() const;
    SoundId music_track() const { return music_; }

    const std::vector<Started>& started() const { return started_; }
    const SoundRegistry& registry() const { return sounds_; }

  private:
    struct Voice {
        int id;
        SoundId sound;
        std::int64_t end;  // first frame it is no longer playing; -1 if looping
        int emitter;
    };
    struct Emitter {
        int id;
        double pitch = 1, gain = 1;
    };
    bool voice_playing(const Voice& v) const { return v.end < 0 || frame_ < v.end; }
    Emitter* emitter(int id);
    void forget_finished();

    const SoundRegistry& sounds_;
    AudioOut* out_;
    std::int64_t frame_ = 0;
    std::vector<Voice> voices_;
    std::vector<Emitter> emitters_;
    std::vector<Started> started_;
    int next_voice_ = 1, next_emitter_ = 1;
    SoundId music_ = kNoSound;
    std::int64_t music_end_ = 0;  // -1 looping
    bool music_on_ = false;
};

}  // namespace engine
