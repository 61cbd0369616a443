/*
 * Registers the object types that a manifest lists by name, parent and sprite alone. The entries
 * are first read and checked into a local list, then check_parents follows their parent chains,
 * and just after that does the registry change. The closing finish() runs once the whole list is
 * in, and its errors are reported under the manifest's path.
 */
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "assets/assets.hpp"
#include "assets/entry_reader.hpp"
#include "assets/json_file.hpp"
#include "engine/object_type.hpp"

namespace assets {
namespace {

struct PlainType {
    std::string name, parent, sprite;
};

// Parents must exist and must not form a loop. Checked before anything is registered, so
// that a bad list leaves the program's type registry as it was.
void check_parents(const std::map<std::string, PlainType>& listed, const std::string& path) {
    const engine::TypeRegistry& registry = engine::types();
    for (const auto& [name, type] : listed) {
        // Starts with the type itself: for A with parent B and B with parent A, the walk adds B,
        // then fails to add A again.
        std::set<std::string> seen{name};
        for (std::string parent = type.parent; !parent.empty();) {
            if (!seen.insert(parent).second)
                fail(path,
                     "type " + name + ": key \"parent\": expected parents that do not form a loop");
            // The list is looked up first, then the registry, so a chain may pass from listed
            // types into those of the code.
            if (auto it = listed.find(parent); it != listed.end()) {
                parent = it->second.parent;
            } else if (const engine::ObjectType* known = registry.find(parent)) {
                parent = known->parent_name;
            } else {
                fail(path, "type " + name +
                               ": key \"parent\": expected a type of this list or of "
                               "the game's code; there is no type " +
                               parent);
            }
        }
    }
}

}  // namespace

void register_plain_types(const std::string& path, const engine::SpriteRegistry& sprites) {
    nlohmann::json doc = read_json_file(path);
    const nlohmann::json& list = manifest_list(doc, "types", path);
    engine::TypeRegistry& registry = engine::types();
    std::vector<PlainType> order;
    std::map<std::string, PlainType> listed;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        std::string where = "type " + std::to_string(i);
        // Looked up before the reader exists so that its messages can give the name; otherwise the
        // entry's index stands in.
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
            where = "type " + entry["name"].get<std::string>();
        EntryReader r(entry, path, where);
        r.only_keys({"name", "parent", "sprite"});
        PlainType t{r.text("name"), r.text_or("parent", ""), r.text_or("sprite", "")};
        if (!t.sprite.empty() && sprites.find(t.sprite) == engine::kNoSprite)
            r.fail_key("sprite", "a sprite of the sprite manifests; there is no " + t.sprite);
        if (listed.count(t.name)) r.fail_entry("listed twice");
        // A type the registry already has may be listed as long as the parent agrees; it is not
        // added again.
        if (const engine::ObjectType* known = registry.find(t.name)) {
            if (known->parent_name != t.parent)
                r.fail_key("parent", "\"" + known->parent_name +
                                         "\", the parent the game's code gives " + t.name);
            continue;
        }
        listed[t.name] = t;
        // Keeps the manifest's order, which the map, sorted by name, would lose.
        order.push_back(t);
    }
    check_parents(listed, path);
    for (const PlainType& t : order) registry.add_plain(t.name, t.parent, t.sprite);
    try {
        registry.finish();
    } catch (const std::exception& e) {
        fail(path, e.what());
    }
}

}  // namespace assets
