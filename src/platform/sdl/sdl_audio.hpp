#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio.hpp"
#include "platform/sdl/pitched_voice.hpp"

namespace platform {

// Effects and music through SDL2_mixer. Without a sound device the game goes on silent.
class SdlAudio final : public engine::AudioOut {
  public:
    explicit SdlAudio(std::string assets_dir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool heard() const { return open_; }
    int voices_playing() const { return int(playing_.size()); }
    // Gives back the channels of sounds heard to their end.
    void reap();

    void start(int voice, const engine::SoundInfo& sound, bool loop, double pitch,
               double gain) override;
    void stop(int voice) override;
    void set_pitch(int voice, double pitch) override;
    void set_gain(int voice, double gain) override;
    void music_start(const engine::SoundInfo& track, bool loop) override;
    void music_stop() override;

  private:
    struct Playing {
        int voice;
        int channel;
        std::unique_ptr<PitchedVoice> sound;
    };

    bool open_device();
    Mix_Chunk* chunk(const engine::SoundInfo& sound);
    Mix_Music* track(const engine::SoundInfo& track);
    int free_channel();
    Playing* find(int voice);
    void halt(Playing& playing);
    std::string path_of(const std::string& file) const;

    std::string assets_dir_;
    bool open_ = false;
    int channels_ = 0;
    std::vector<Uint8> silence_;
    Mix_Chunk* carrier_ = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; null if unreadable
    // Only the track last started is kept: each holds a synthesiser with the whole sound font,
    // several megabytes that a run through every world would otherwise gather.
    std::string track_file_;
    Mix_Music* track_ = nullptr;
    std::unordered_set<std::string> unreadable_tracks_;
    std::vector<Playing> playing_;
};

// The General MIDI sound font the music is played with: Debian's TimGM6mb, looked for in
// /usr/share and the XDG data folders; empty if none is there.
std::string find_sound_font();

}  // namespace platform
