/*
 * Keeps the playing voices as end frames and passes each change on to the AudioOut, which is never
 * asked anything back. Time moves only through set_frame, and a voice is over once frame_ reaches
 * its end. Music is a single slot apart from the voices, so stop_all leaves it alone.
 */
#include "engine/audio.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// The pointer leads into emitters_, so it must not be kept across emitter_create or emitter_free.
Audio::Emitter* Audio::emitter(int id) {
    for (auto& e : emitters_)
        if (e.id == id) return &e;
    return nullptr;
}

void Audio::forget_finished() {
    std::erase_if(voices_, [this](const Voice& v) { return !voice_playing(v); });
}

int Audio::play(SoundId sound, bool loop, int emitter_id) {
    const SoundInfo* info = sounds_.get(sound);
    if (!info) return 0;
    forget_finished();
    const Emitter* em = emitter(emitter_id);
    double pitch = em ? em->pitch : 1;
    double gain = em ? em->gain : 1;
    // A higher pitch shortens the sound: 90 frames at pitch 2 last 45, and 100 frames at 1.5 round
    // up to 67. The floor of 0.01 keeps the division away from zero.
    auto length = std::int64_t(std::ceil(info->duration_frames / std::max(pitch, 0.01)));
    // Lasting at least one frame, a sound of length 0 started at frame 10 ends at 11 and still
    // counts as playing during 10. An unknown emitter is stored as 0, and the voice plays at pitch
    // and gain 1.
    Voice v{next_voice_++, sound, loop ? -1 : frame_ + std::max<std::int64_t>(length, 1),
            em ? emitter_id : 0};
    voices_.push_back(v);
    started_.push_back({frame_, info->name});
    out_->start(v.id, *info, loop, pitch, gain);
    return v.id;
}

int Audio::play(const std::string& name, bool loop, int emitter) {
    return play(sounds_.find(name), loop, emitter);
}

void Audio::stop(SoundId sound) {
    // The output is told first, because the ids it needs are gone once the voices are erased.
    for (const auto& v : voices_)
        if (v.sound == sound) out_->stop(v.id);
    std::erase_if(voices_, [sound](const Voice& v) { return v.sound == sound; });
}

void Audio::stop_voice(int voice) {
    out_->stop(voice);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Audio::stop_all() {
    for (const auto& v : voices_) out_->stop(v.id);
    voices_.clear();
}

bool Audio::is_playing(SoundId sound) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.sound == sound && voice_playing(v); });
}

bool Audio::is_playing(const std::string& name) const {
    return is_playing(sounds_.find(name));
}

int Audio::emitter_create() {
    // Only the id is given; pitch and gain keep their defaults of 1.
    emitters_.push_back({next_emitter_});
    return next_emitter_++;
}

void Audio::emitter_free(int id) {
    for (const auto& v : voices_)
        if (v.emitter == id) out_->stop(v.id);
    std::erase_if(voices_, [id](const Voice& v) { return v.emitter == id; });
    std::erase_if(emitters_, [id](const Emitter& e) { return e.id == id; });
}

void Audio::emitter_set_pitch(int id, double pitch) {
    Emitter* e = emitter(id);
    if (!e) return;
    e->pitch = pitch;
    for (const auto& v : voices_)
        if (v.emitter == id) out_->set_pitch(v.id, pitch);
}

void Audio::emitter_set_gain(int id, double gain) {
    Emitter* e = emitter(id);
    if (!e) return;
    e->gain = gain;
    for (const auto& v : voices_)
        if (v.emitter == id) out_->set_gain(v.id, gain);
}

// An unknown track returns before anything changes, so the current music plays on.
void Audio::music_play(SoundId track, bool loop) {
    const SoundInfo* info = sounds_.get(track);
    if (!info) return;
    music_ = track;
    music_on_ = true;
    music_end_ = loop ? -1 : frame_ + std::max(info->duration_frames, 1);
    out_->music_start(*info, loop);
}

// music_ is kept, so music_track() still names the last track after a stop.
void Audio::music_stop() {
    if (music_on_) out_->music_stop();
    music_on_ = false;
}

bool Audio::music_playing() const {
    return music_on_ && (music_end_ < 0 || frame_ < music_end_);
}

}  // namespace engine
