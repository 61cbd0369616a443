#pragma once

#include <string>
#include <vector>

#include "engine/audio.hpp"

namespace testsupport {

// An audio output that keeps what the mixer is asked to do: every request in order, one line
// each, and the music tracks started.
class RecordingAudioOut final : public engine::AudioOut {
  public:
    struct Music {
        std::string name;
        bool loop;
    };
    std::vector<std::string> calls;
    std::vector<Music> music;

    void start(int voice, const engine::SoundInfo& s, bool loop, double pitch,
               double gain) override {
        calls.push_back("start " + std::to_string(voice) + " " + s.name + (loop ? " loop" : "") +
                        " pitch " + std::to_string(pitch) + " gain " + std::to_string(gain));
    }
    void stop(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
    void set_pitch(int voice, double pitch) override {
        calls.push_back("pitch " + std::to_string(voice) + " " + std::to_string(pitch));
    }
    void set_gain(int voice, double gain) override {
        calls.push_back("gain " + std::to_string(voice) + " " + std::to_string(gain));
    }
    void music_start(const engine::SoundInfo& track, bool loop) override {
        calls.push_back("music " + track.name + (loop ? " loop" : ""));
        music.push_back({track.name, loop});
    }
    void music_stop() override { calls.push_back("music stop"); }
};

}  // namespace testsupport
