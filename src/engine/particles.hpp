#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/random.hpp"
#include "engine/sprites.hpp"

namespace engine {

// Shapes a particle can be drawn as without a sprite. At size 1 and scale 1 each fills
// kParticleShapeSize pixels across.
enum class ParticleShape {
    Pixel,
    Disk,
    Square,
    Line,
    Star,
    Ring,
    Sphere,
    Flare,
    Spark,
    Explosion,
    Cloud,
    Smoke,
    Snow
};
inline constexpr double kParticleShapeSize = 64;

// A value drawn from [min, max] when a particle is born, then changed by `incr` every frame.
struct ParticleRange {
    double min = 0, max = 0, incr = 0;
};

// What a particle looks like and how it moves; lives are in frames, speeds in pixels per
// frame, directions in degrees (0 to the right, 90 up).
struct ParticleType {
    ParticleShape shape = ParticleShape::Pixel;
    SpriteId sprite = kNoSprite;  // drawn instead of the shape when set
    bool animate = false;         // a sprite steps through its frames...
    bool stretch = false;         // ...spread over the particle's whole life
    bool random_frame = false;    // starts at a random frame
    ParticleRange size{1, 1, 0};
    double xscale = 1, yscale = 1;
    std::vector<Color> colors{kWhite};  // 1 to 3 stops spread evenly over the life
    std::vector<double> alphas{1};      // 1 to 3 stops spread evenly over the life
    bool additive = false;
    ParticleRange speed, direction, orientation;
    bool orientation_relative = false;  // orientation is added to the direction of motion
    double gravity = 0, gravity_direction = 270;
    int life_min = 100, life_max = 100;
};

enum class EmitterShape { Rectangle, Ellipse, Line };
// Linear spreads evenly; Gaussian gathers near the centre; InvGaussian near the edges.
enum class EmitterDistribution { Linear, Gaussian, InvGaussian };

// Where particles are born: a rectangle, the ellipse inside it, or the line from (x1, y1)
// to (x2, y2).
struct EmitterRegion {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    EmitterShape shape = EmitterShape::Rectangle;
    EmitterDistribution distribution = EmitterDistribution::Linear;
};

// Particle types, systems, emitters, bursts and streams. Everything random in here uses the
// cosmetic generator, so that particle effects never change what the game does.
//
// Ids count from 1 and are never reused; an unknown or ended id is ignored, so an effect whose
// system ended with the room does nothing. A count n below zero means one particle with a
// chance of 1 in -n (for a stream: one every -n frames on average).
class Particles {
  public:
    explicit Particles(Random& cosmetic, const SpriteRegistry* sprites = nullptr);
    ~Particles();

    // Types outlive rooms; systems and their emitters and particles do not.
    int type_create();
    ParticleType& type(int id);  // throws std::out_of_range for an unknown type
    bool type_exists(int id) const;
    void type_destroy(int id);  // its particles go too
    // The type kept under this name, made (`made`) the first time it is asked for: what a
    // room sets up again each time it starts reuses its types instead of piling up new ones.
    struct NamedType {
        int id;
        bool made;
    };
    NamedType type_named(const std::string& name);

    int system_create(double depth = 0);
    bool system_exists(int id) const;
    void system_destroy(int id);
    void system_set_depth(int id, double depth);
    // Draws the whole system shifted by (x, y).
    void system_set_position(int id, double x, double y);
    void system_set_newest_on_top(int id, bool newest_on_top);
    void system_clear_particles(int id);
    int particle_count(int system) const;
    int particle_count(int system, int type) const;  // of that type only

    int emitter_create(int system);
    void emitter_destroy(int emitter);
    void emitter_set_region(int emitter, const EmitterRegion& region);
    void emitter_burst(int emitter, int type, int n);
    // Emits n particles every frame from now on; 0 stops the stream.
    void emitter_stream(int emitter, int type, int n);

    void burst(int system, double x, double y, int type, int n);
    void burst(int system, const EmitterRegion& region, int type, int n);

    void clear();  // a room change ends every system
    void step();   // one frame of every system
    int system_count() const;
    double system_depth(int index) const;
    void draw_system(int index, Canvas& canvas) const;

  private:
    struct Particle {
        int type;
        double x, y, speed, direction, size, orientation;
        int age, life, frame;
    };
    struct Emitter {
        int id = 0;
        EmitterRegion region;
        int stream_type = 0, stream_n = 0;
    };
    struct System {
        int id = 0;
        double depth = 0, x = 0, y = 0;
        bool newest_on_top = true;
        std::vector<Particle> particles;
        std::vector<Emitter> emitters;
    };
    struct TypeSlot {
        ParticleType type;
        bool alive = true;
    };

    System* system(int id);
    const System* system(int id) const;
    std::pair<System*, Emitter*> emitter(int id);
    const ParticleType* live_type(int id) const;
    int count_for(int n);
    double spread(EmitterDistribution d);
    void point_in(const EmitterRegion& r, double& x, double& y);
    void emit(System& s, const EmitterRegion& r, int type, int n);
    void spawn(System& s, double x, double y, int type_id, const ParticleType& t);
    void move(Particle& p, const ParticleType& t) const;
    void draw_particle(const Particle& p, const ParticleType& t, double dx, double dy,
                       Canvas& canvas) const;
    int sprite_frames(SpriteId sprite) const;

    Random& random_;
    const SpriteRegistry* sprites_;
    std::vector<TypeSlot> types_;  // type id - 1
    std::map<std::string, int, std::less<>> named_types_;
    std::vector<System> systems_;  // creation order
    int next_system_ = 1, next_emitter_ = 1;
};

}  // namespace engine
