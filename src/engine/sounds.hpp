#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/types.hpp"

namespace engine {

enum class SoundKind { Effect, Music };

// Effects and music tracks share one list; a level's music is an index into it.
struct SoundInfo {
    std::string name;
    SoundId index = kNoSound;
    SoundKind kind = SoundKind::Effect;
    int duration_frames = 1;  // length on the logical audio clock
    std::string file;         // relative to assets/
};

class SoundRegistry {
  public:
    // Throws std::invalid_argument when the index or the name is taken.
    void add(SoundInfo info);
    SoundId find(const std::string& name) const;  // kNoSound if unknown
    const SoundInfo* get(SoundId id) const;       // nullptr if unknown
    const std::map<SoundId, SoundInfo>& all() const { return sounds_; }
    SoundId next_free_index() const;

  private:
    std::map<SoundId, SoundInfo> sounds_;
    std::unordered_map<std::string, SoundId> by_name_;
};

}  // namespace engine
