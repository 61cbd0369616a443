#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>

namespace platform {

// One sound playing at a pitch that may change while it plays. The mixer plays a silent
// carrier on the voice's channel and this effect fills it by reading the sound at `pitch`
// samples per output sample, with linear interpolation. The sound must be 16-bit stereo at
// the output rate, as the mixer's chunks are.
class PitchedVoice {
  public:
    PitchedVoice(const Mix_Chunk& sound, bool loop, double pitch)
        : samples_(reinterpret_cast<const std::int16_t*>(sound.abuf)),
          frames_(sound.alen / 4),
          loop_(loop),
          pitch_(pitch) {}

    void set_pitch(double pitch) { pitch_.store(pitch, std::memory_order_relaxed); }
    // True once a sound that does not loop has been heard to its end.
    bool finished() const { return finished_.load(std::memory_order_acquire); }

    // Registers the effect on `channel`; once `detach` returns the audio thread no longer
    // reads this voice.
    bool attach(int channel);
    void detach(int channel);

    // Fills `frames` stereo frames; called on the audio thread.
    void fill(std::int16_t* out, int frames);

  private:
    static void SDLCALL effect(int channel, void* stream, int length, void* self);

    const std::int16_t* samples_;
    std::uint32_t frames_;
    bool loop_;
    double position_ = 0;
    std::atomic<double> pitch_;
    std::atomic<bool> finished_{false};
};

}  // namespace platform
