/*
 * Resamples a sound into a mixer channel's buffer from the audio thread. The mixer calls the
 * registered effect with the voice as its user data, and fill() overwrites the buffer, carrying
 * position_ from one call to the next; pitch and the finished flag cross threads as atomics.
 */
#include "platform/sdl/pitched_voice.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

bool PitchedVoice::attach(int channel) {
    return Mix_RegisterEffect(channel, &PitchedVoice::effect, nullptr, this) != 0;
}

void PitchedVoice::detach(int channel) {
    Mix_UnregisterEffect(channel, &PitchedVoice::effect);
}

void SDLCALL PitchedVoice::effect(int, void* stream, int length, void* self) {
    static_cast<PitchedVoice*>(self)->fill(static_cast<std::int16_t*>(stream), length / 4);
}

void PitchedVoice::fill(std::int16_t* out, int frames) {
    // The floor keeps the position moving forward even at a pitch of zero or below.
    const double step = std::max(pitch_.load(std::memory_order_relaxed), 0.01);
    for (int i = 0; i < frames; ++i) {
        if (position_ >= frames_) {
            // An empty sound ends here even when looping, since the fmod below would divide by
            // zero.
            if (!loop_ || frames_ == 0) {
                std::fill(out + 2 * i, out + 2 * frames, std::int16_t(0));
                finished_.store(true, std::memory_order_release);
                return;
            }
            // Keeps the overshoot so the loop does not jump: with 100 frames, 100.5 goes on at
            // 0.5.
            position_ = std::fmod(position_, double(frames_));
        }
        const auto at = std::uint32_t(position_);
        const double t = position_ - at;
        // Past the last sample a looping sound leads back into its first.
        const std::uint32_t next = at + 1 < frames_ ? at + 1 : (loop_ ? 0 : at);
        for (int side = 0; side < 2; ++side) {
            const double a = samples_[2 * at + side], b = samples_[2 * next + side];
            out[2 * i + side] = std::int16_t(std::lround(a + (b - a) * t));
        }
        position_ += step;
    }
}

}  // namespace platform
