/*
 * Plays the engine's sounds and music through SDL_mixer's channels. A sound's start() reclaims
 * ended voices, replaces any voice of the same number, fetches the cached samples, picks an idle
 * channel and lets a PitchedVoice write them over a looping silent carrier. The entry in playing_
 * ties the caller's voice number to that channel until stop() or reap() removes it. Music goes
 * apart from the channels, one track at a time. If the device did not open, start() and
 * music_start() return at once and playing_ stays empty.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace platform {

namespace {

constexpr int kRate = 44100;
constexpr int kFirstChannels = 32, kMostChannels = 256;
constexpr int kCarrierFrames = 4096;

// Gains outside 0..1 are clamped, and the rest scaled to the mixer's whole steps: with a maximum
// of 128, 0.5 gives 64 and 1.5 gives 128.
int mixer_volume(double gain) {
    return int(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// FluidSynth reads a sound font with a team of OpenMP threads as wide as the machine, which
// then spin waiting for more work that never comes. The OpenMP library has read its
// environment before the game starts, so the team is narrowed through its own call, on the
// thread that loads the music; the variables are set too for anything started later.
void keep_sound_font_loading_to_one_thread() {
    // The final 0 leaves a value the user has already set in place.
    setenv("OMP_WAIT_POLICY", "passive", 0);
    setenv("OMP_NUM_THREADS", "1", 0);
    using SetThreads = void (*)(int);
    // The lookup gives null when no OpenMP library is loaded, and the call is then skipped.
    if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
}

}  // namespace

std::string find_sound_font() {
    const std::string font = "sounds/sf2/TimGM6mb.sf2";
    std::vector<std::string> folders{"/usr/share"};
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home)
        folders.emplace_back(home);
    else if (const char* user = std::getenv("HOME"); user && *user)
        folders.push_back(std::string(user) + "/.local/share");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::stringstream list(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(list, dir, ':');)
        if (!dir.empty()) folders.push_back(dir);
    // With an error code, a folder that cannot be examined counts as not having the font instead
    // of throwing.
    std::error_code ignored;
    for (const auto& folder : folders) {
        const std::string path = folder + "/" + font;
        if (std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return {};
}

SdlAudio::SdlAudio(std::string assets_dir) : assets_dir_(std::move(assets_dir)) {
    open_ = open_device();
    if (!open_) std::fprintf(stderr, "cerejeira: playing without sound: %s\n", SDL_GetError());
}

bool SdlAudio::open_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Only the exact format: the pitch effect reads and writes 16-bit stereo.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MID | MIX_INIT_OGG);
    // A sound font named in the environment takes precedence over the one searched for.
    if (!std::getenv("SDL_SOUNDFONTS")) {
        if (std::string font = find_sound_font(); !font.empty()) Mix_SetSoundFonts(font.c_str());
    }
    keep_sound_font_loading_to_one_thread();
    channels_ = Mix_AllocateChannels(kFirstChannels);
    silence_.assign(std::size_t(kCarrierFrames) * 4, 0);
    // The carrier points into silence_ rather than copying it, so that buffer must neither be
    // resized nor freed while the carrier is in use.
    carrier_ = Mix_QuickLoad_RAW(silence_.data(), Uint32(silence_.size()));
    return carrier_ != nullptr;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Voices go first, as they read the samples of the chunks freed below; music and chunks are
    // freed before the mixer closes.
    for (auto& p : playing_) halt(p);
    playing_.clear();
    Mix_HaltMusic();
    if (track_) Mix_FreeMusic(track_);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_FreeChunk(carrier_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::path_of(const std::string& file) const {
    return assets_dir_.empty() ? file : assets_dir_ + "/" + file;
}

// Chunks stay loaded until the destructor, which lets voices hold bare pointers to their samples.
// A failed load is remembered as null, so the file is tried and reported once.
Mix_Chunk* SdlAudio::chunk(const engine::SoundInfo& sound) {
    if (auto known = chunks_.find(sound.file); known != chunks_.end()) return known->second;
    Mix_Chunk* loaded = Mix_LoadWAV(path_of(sound.file).c_str());
    if (!loaded)
        std::fprintf(stderr, "cerejeira: cannot read the sound %s: %s\n", sound.name.c_str(),
                     Mix_GetError());
    chunks_.emplace(sound.file, loaded);
    return loaded;
}

Mix_Music* SdlAudio::track(const engine::SoundInfo& track) {
    if (track_ && track.file == track_file_) return track_;
    if (unreadable_tracks_.count(track.file)) return nullptr;
    // The old track is freed before the new one loads, so two are never held together. If that
    // load fails, track_ stays null and the old file name cannot match.
    if (track_) {
        Mix_HaltMusic();
        Mix_FreeMusic(track_);
        track_ = nullptr;
    }
    Mix_Music* loaded = Mix_LoadMUS(path_of(track.file).c_str());
    if (!loaded) {
        std::fprintf(stderr, "cerejeira: cannot read the music %s: %s\n", track.name.c_str(),
                     Mix_GetError());
        unreadable_tracks_.insert(track.file);
        return nullptr;
    }
    track_file_ = track.file;
    track_ = loaded;
    return loaded;
}

// Returns -1 when no channel can be had, and start() then drops the sound. When all are busy the
// pool grows by 16, so the first growth takes 32 to 48 and returns channel 32, the first new one.
int SdlAudio::free_channel() {
    for (int c = 0; c < channels_; ++c) {
        const bool ours = std::any_of(playing_.begin(), playing_.end(),
                                      [&](const Playing& p) { return p.channel == c; });
        if (!ours && !Mix_Playing(c)) return c;
    }
    if (channels_ >= kMostChannels) return -1;
    const int first_new = channels_;
    channels_ = Mix_AllocateChannels(channels_ + 16);
    return channels_ > first_new ? first_new : -1;
}

SdlAudio::Playing* SdlAudio::find(int voice) {
    for (auto& p : playing_)
        if (p.voice == voice) return &p;
    return nullptr;
}

// Must run before the entry leaves playing_: the effect holds a bare pointer to the PitchedVoice
// that the entry owns.
void SdlAudio::halt(Playing& playing) {
    playing.sound->detach(playing.channel);
    Mix_HaltChannel(playing.channel);
}

// The carrier loops without end, so its channel does not stop when the sound does; finished() is
// what tells that the voice is over.
void SdlAudio::reap() {
    std::erase_if(playing_, [&](Playing& p) {
        if (!p.sound->finished() && Mix_Playing(p.channel)) return false;
        halt(p);
        return true;
    });
}

void SdlAudio::start(int voice, const engine::SoundInfo& sound, bool loop, double pitch,
                     double gain) {
    if (!open_) return;
    reap();
    if (Playing* old = find(voice)) stop(old->voice);
    Mix_Chunk* samples = chunk(sound);
    if (!samples) return;
    const int channel = free_channel();
    if (channel < 0) return;
    auto pitched = std::make_unique<PitchedVoice>(*samples, loop, pitch);
    // The effect and volume are set before the carrier starts, so the first buffer already holds
    // the sound at its own gain.
    if (!pitched->attach(channel)) return;
    Mix_Volume(channel, mixer_volume(gain));
    if (Mix_PlayChannel(channel, carrier_, -1) < 0) {
        pitched->detach(channel);
        return;
    }
    playing_.push_back(Playing{voice, channel, std::move(pitched)});
}

void SdlAudio::stop(int voice) {
    std::erase_if(playing_, [&](Playing& p) {
        if (p.voice != voice) return false;
        halt(p);
        return true;
    });
}

void SdlAudio::set_pitch(int voice, double pitch) {
    if (Playing* p = find(voice)) p->sound->set_pitch(pitch);
}

void SdlAudio::set_gain(int voice, double gain) {
    if (Playing* p = find(voice)) Mix_Volume(p->channel, mixer_volume(gain));
}

// Starting the track already loaded reuses it and plays it again from the beginning.
void SdlAudio::music_start(const engine::SoundInfo& music, bool loop) {
    if (!open_) return;
    Mix_Music* loaded = track(music);
    if (!loaded) return;
    // Playing once is a loop count of 0 to the mixer.
    Mix_PlayMusic(loaded, loop ? -1 : 0);
}

void SdlAudio::music_stop() {
    if (open_) Mix_HaltMusic();
}

}  // namespace platform
