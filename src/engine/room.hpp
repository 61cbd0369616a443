#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/types.hpp"
#include "engine/value.hpp"

namespace engine {

class World;

struct PathPoint {
    double x = 0, y = 0;
};

struct PathDef {
    std::string name;
    std::vector<PathPoint> points;
    bool closed = false;
};

// A statement a room runs on one placed instance after its creation parameters.
struct PlacedStatement {
    enum class Kind { SetTimer, StartPath, FollowView, GiveTimeline };
    Kind kind = Kind::SetTimer;
    int timer = 0;
    double frames = 0;     // SetTimer: already in frames
    std::string path;      // StartPath: the room's path by name; GiveTimeline: the timeline
    double speed = 0;      // StartPath
    int path_end = 0;      // StartPath: a PathEnd
    bool absolute = true;  // StartPath
};

struct PlacedInstance {
    std::string type;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0;
    std::vector<std::pair<std::string, Value>> params;  // in the order the room gives them
    std::vector<PlacedStatement> statements;
    int source_id = 0;  // the object's id in the room file, for messages
};

struct Tile {
    SpriteId tileset = kNoSprite;
    double left = 0, top = 0, width = 0, height = 0;  // part of the tileset
    double x = 0, y = 0;                              // room position of its top-left corner
};

struct TileLayerDef {
    std::string name;
    double depth = 0;
    bool visible = true;
    std::vector<Tile> tiles;
};

struct BackgroundDef {
    std::string name;
    SpriteId sprite = kNoSprite;
    double depth = 0;
    double x = 0, y = 0;
    double hspeed = 0, vspeed = 0;
    bool tile_h = false, tile_v = false;
    bool visible = true;
};

struct ViewDef {
    double x = 0, y = 0, width = 1920, height = 1080;
    double hborder = 0, vborder = 0;
    double max_hspeed = -1, max_vspeed = -1;  // -1: no limit
};

struct RoomDef {
    std::string name;
    int number = -1;
    double width = 1920, height = 1080;
    int speed = 60;  // frames per second
    Color background = kBlack;
    ViewDef view;
    std::vector<BackgroundDef> backgrounds;
    std::vector<TileLayerDef> tile_layers;
    std::vector<PlacedInstance> instances;  // in placement order
    std::vector<PathDef> paths;
    std::string source;  // the file it came from, for messages
};

using RoomCode = std::function<void(World&)>;

// The rooms of the game by name, and the start code the game registers for some of them.
// A room may be known by its name and number only, and read from its file the first time
// it is asked for, so that starting the game does not read every room.
class RoomRegistry {
  public:
    using Reader = std::function<RoomDef()>;

    void add(RoomDef room);  // replaces a room of the same name
    void add_unread(const std::string& name, int number, Reader read);
    // Reading a room may throw what its reader throws; the next ask reads it again.
    const RoomDef* find(const std::string& name) const;
    const RoomDef* find(int number) const;
    void read_all() const;
    std::vector<std::string> names() const;  // in name order
    // Names closest to a misspelt one, best first.
    std::vector<std::string> closest(const std::string& name, std::size_t count = 3) const;

  private:
    struct Slot {
        int number = -1;
        Reader read;
        mutable std::optional<RoomDef> def;
    };
    const RoomDef* read(const Slot& slot) const;

    std::map<std::string, Slot> rooms_;
};

// Start code by room name, registered at start-up by the game's subsystems.
class RoomCodeRegistry {
  public:
    void add(const std::string& room, RoomCode code);
    const RoomCode* find(const std::string& room) const;

  private:
    std::map<std::string, RoomCode> code_;
};

RoomCodeRegistry& room_code();

// Registers start code at start-up:  const engine::RoomStart intro{"rm_Intro", [](World& w) {...}};
struct RoomStart {
    RoomStart(const std::string& room, RoomCode code) { room_code().add(room, std::move(code)); }
};

}  // namespace engine
