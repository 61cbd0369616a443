/*
 * Reads the single sound list under the assets folder and puts its entries into the sound
 * registry. An entry goes through an EntryReader, which gets the file and a label for its
 * messages, and is checked in full before it is added. The registry itself serves for the
 * duplicate tests, so an entry is compared with those added before it.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "assets/entry_reader.hpp"
#include "assets/file_kind.hpp"
#include "assets/json_file.hpp"
#include "assets/loaders.hpp"

namespace assets {

void load_sound_manifest(const std::string& dir, engine::SoundRegistry& sounds) {
    std::string file = join_path(dir, "sounds/sounds.json");
    nlohmann::json doc = read_json_file(file);
    const nlohmann::json& list = manifest_list(doc, "sounds", file);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        std::string where = "sound " + std::to_string(i);
        // The label is made before anything is checked, so the entry may not even be an object;
        // until a text name is found, the position names it.
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
            where = "sound " + entry["name"].get<std::string>();
        EntryReader r(entry, file, where);
        r.only_keys({"name", "index", "kind", "frames", "file", "standin"});

        engine::SoundInfo s;
        s.name = r.text("name");
        std::string kind = r.text("kind");
        if (kind == "effect")
            s.kind = engine::SoundKind::Effect;
        else if (kind == "music")
            s.kind = engine::SoundKind::Music;
        else
            r.fail_key("kind", "\"effect\" or \"music\"");
        const char* prefix = s.kind == engine::SoundKind::Effect ? "snd_" : "mus_";
        // Searching backwards from position 0 tests just the start of the name.
        if (s.name.rfind(prefix, 0) != 0)
            r.fail_key("name", std::string("a name starting with ") + prefix + " for " + kind);
        s.index = r.integer("index", 0);
        s.duration_frames = r.integer("frames", 1);
        s.file = r.text("file");
        // The file is given relative to the assets folder, not to the folder of the manifest.
        std::string path = join_path(dir, s.file);
        if (!std::filesystem::is_regular_file(path))
            r.fail_key("file", "an existing file under " + dir + "; missing " + s.file);
        std::string wrong = wrong_file_kind(path, s.file, {FileKind::Wav, FileKind::Midi});
        if (!wrong.empty()) r.fail_key("file", wrong);
        if (sounds.find(s.name) != engine::kNoSound) r.fail_entry("defined twice");
        if (const engine::SoundInfo* other = sounds.get(s.index))
            r.fail_key("index", "an index of its own; " + std::to_string(s.index) + " is " +
                                    other->name + "'s");
        // The entry is moved away here, so the checks that use its name and index must stay above.
        sounds.add(std::move(s));
    }
}

}  // namespace assets
