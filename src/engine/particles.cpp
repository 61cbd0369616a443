/*
 * Simulates and draws short-lived cosmetic particles, grouped in systems that each own their
 * particles and emitters. Bursts and streams both go through emit(), which picks a point in a
 * region and spawns a particle with values drawn from its type; step() then ages, culls and moves
 * particles before it feeds the streams, and draw_system() turns age into colour, alpha and frame.
 * Callers hold integer ids that are looked up on each call, because systems and types sit in
 * vectors whose elements move. A particle stores only its type's id, so changing a type also
 * affects particles already in flight.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
// An ellipse takes points from its bounding rectangle until one falls inside; after this many
// misses the last one is pulled onto the edge, so a burst never loops for long.
constexpr int kEllipseTries = 16;

// A range with no width, or one given backwards, yields min and takes no draw from the generator.
double pick(Random& r, const ParticleRange& range) {
    return range.max > range.min ? r.range(range.min, range.max) : range.min;
}

// Where along its stops a particle is: 0 when born, 1 in its last frame.
double life_fraction(int age, int life) {
    // With a life of 5 the ages 0 to 4 give 0, 0.25, 0.5, 0.75 and 1. A life of 1 has no last
    // frame apart from its first, and dividing by life - 1 would divide by zero.
    return life > 1 ? std::clamp(double(age) / (life - 1), 0.0, 1.0) : 0.0;
}

template <class T, class Mix>
T along_stops(const std::vector<T>& stops, double t, T fallback, Mix mix) {
    if (stops.empty()) return fallback;
    if (stops.size() == 1) return stops.front();
    // With three stops and t = 0.75, at is 1.5, so the result lies halfway between the second stop
    // and the third. At t = 1 the index is held to the last pair and the fraction becomes 1, which
    // gives the final stop without reading past the end.
    const double at = t * double(stops.size() - 1);
    const std::size_t i = std::min(std::size_t(at), stops.size() - 2);
    return mix(stops[i], stops[i + 1], at - double(i));
}

Color mix_color(Color a, Color b, double f) {
    auto channel = [f](std::uint8_t x, std::uint8_t y) {
        // The difference is taken in double so that a falling channel works too: from 200 to 100
        // at 0.25 gives 175.
        return std::uint8_t(std::lround(x + (double(y) - x) * f));
    };
    return Color{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

double mix_alpha(double a, double b, double f) {
    return a + (b - a) * f;
}

// Each arm is a full line through the centre, and the arms are spread over 180 degrees because a
// line covers both directions. Odd arms are half as long: four arms at angle 0 give long lines at
// 0 and 90 degrees and short ones at 45 and 135.
void draw_cross(Canvas& c, double x, double y, double radius, double angle, Color color,
                double alpha, int arms) {
    for (int k = 0; k < arms; ++k) {
        const double a = (angle + k * 180.0 / arms) * kRadians;
        const double len = k % 2 == 0 ? radius : radius * 0.5;
        // The sine is negated because angles turn counter-clockwise while y grows downwards.
        const double dx = std::cos(a) * len, dy = -std::sin(a) * len;
        c.line(x - dx, y - dy, x + dx, y + dy, color, alpha, std::max(1.0, radius / 16));
    }
}

void draw_shape(Canvas& c, ParticleShape shape, double x, double y, double rx, double ry,
                double angle, Color color, double alpha) {
    // Round and crossed shapes have a single radius, so unequal scales are averaged here instead
    // of stretching the shape.
    const double r = (rx + ry) / 2;
    switch (shape) {
        case ParticleShape::Pixel:
            // The radii arrive scaled by half the shape size, and dividing that out leaves size
            // times scale: size 3 at scale 1 is 3 pixels wide, and smaller results are held to 1.
            // Unlike the other shapes, this one has (x, y) as its corner, not its centre.
            c.rect(x, y, x + std::max(1.0, rx / (kParticleShapeSize / 2)),
                   y + std::max(1.0, ry / (kParticleShapeSize / 2)), color, alpha);
            break;
        case ParticleShape::Square:
            c.rect(x - rx, y - ry, x + rx, y + ry, color, alpha);
            break;
        case ParticleShape::Line: {
            const double a = angle * kRadians;
            const double dx = std::cos(a) * rx, dy = -std::sin(a) * rx;
            c.line(x - dx, y - dy, x + dx, y + dy, color, alpha, std::max(1.0, ry / 8));
            break;
        }
        case ParticleShape::Ring:
            c.circle(x, y, r, color, alpha, true);
            break;
        case ParticleShape::Star:
            draw_cross(c, x, y, r, angle, color, alpha, 4);
            break;
        case ParticleShape::Spark:
            draw_cross(c, x, y, r, angle, color, alpha, 2);
            break;
        case ParticleShape::Flare:
            c.circle(x, y, r / 4, color, alpha);
            draw_cross(c, x, y, r, angle, color, alpha * 0.6, 2);
            break;
        case ParticleShape::Cloud:
        case ParticleShape::Smoke:
            // A soft puff: a faint outer disk with a denser middle.
            c.circle(x, y, r, color, alpha * 0.4);
            c.circle(x, y, r / 2, color, alpha * 0.5);
            break;
        case ParticleShape::Snow:
            c.circle(x, y, r / 2, color, alpha);
            break;
        case ParticleShape::Disk:
        case ParticleShape::Sphere:
        case ParticleShape::Explosion:
            c.circle(x, y, r, color, alpha);
            break;
    }
}

}  // namespace

// The generator is kept by reference and the sprite registry by pointer, so both must outlive this
// object. Without a registry each sprite counts as having one frame.
Particles::Particles(Random& cosmetic, const SpriteRegistry* sprites)
    : random_(cosmetic), sprites_(sprites) {}

Particles::~Particles() = default;

// ---------------------------------------------------------------- types

int Particles::type_create() {
    types_.push_back(TypeSlot{});
    return int(types_.size());
}

// The reference points into a vector, so it must not be kept across a type_create(), which may
// move the types.
ParticleType& Particles::type(int id) {
    if (!type_exists(id)) throw std::out_of_range("no particle type " + std::to_string(id));
    return types_[id - 1].type;
}

bool Particles::type_exists(int id) const {
    return live_type(id) != nullptr;
}

// The one place where a type id becomes a slot, id 1 being slot 0. A destroyed type gives null
// just like an id that was never handed out.
const ParticleType* Particles::live_type(int id) const {
    if (id < 1 || id > int(types_.size()) || !types_[id - 1].alive) return nullptr;
    return &types_[id - 1].type;
}

Particles::NamedType Particles::type_named(const std::string& name) {
    // A new name is entered with 0, which is no valid id, and gets its real one below. A name
    // whose type was destroyed also gets a new type, and made is then true again so that the
    // caller knows to set it up.
    auto [it, fresh] = named_types_.try_emplace(name, 0);
    if (!fresh && type_exists(it->second)) return {it->second, false};
    it->second = type_create();
    return {it->second, true};
}

void Particles::type_destroy(int id) {
    if (!type_exists(id)) return;
    // The slot is emptied but stays in place: erasing it would shift the ids of later types. The
    // particles must go as well, since step() looks up their type without a null check. Streams
    // may keep the dead id, because emit() ignores it.
    types_[id - 1] = TypeSlot{ParticleType{}, false};
    for (System& s : systems_)
        std::erase_if(s.particles, [id](const Particle& p) { return p.type == id; });
}

// ---------------------------------------------------------------- systems

Particles::System* Particles::system(int id) {
    // Ids are searched for, not used as indexes, because destroying a system shifts those after
    // it. The pointer holds only until a system is added or removed.
    for (System& s : systems_)
        if (s.id == id) return &s;
    return nullptr;
}

const Particles::System* Particles::system(int id) const {
    for (const System& s : systems_)
        if (s.id == id) return &s;
    return nullptr;
}

int Particles::system_create(double depth) {
    System& s = systems_.emplace_back();
    s.id = next_system_;
    s.depth = depth;
    return next_system_++;
}

bool Particles::system_exists(int id) const {
    return system(id) != nullptr;
}

void Particles::system_destroy(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Particles::system_set_depth(int id, double depth) {
    if (System* s = system(id)) s->depth = depth;
}

void Particles::system_set_position(int id, double x, double y) {
    if (System* s = system(id)) {
        s->x = x;
        s->y = y;
    }
}

void Particles::system_set_newest_on_top(int id, bool newest_on_top) {
    if (System* s = system(id)) s->newest_on_top = newest_on_top;
}

void Particles::system_clear_particles(int id) {
    if (System* s = system(id)) s->particles.clear();
}

int Particles::particle_count(int id) const {
    const System* s = system(id);
    return s ? int(s->particles.size()) : 0;
}

int Particles::particle_count(int id, int type) const {
    const System* s = system(id);
    if (!s) return 0;
    return int(std::count_if(s->particles.begin(), s->particles.end(),
                             [type](const Particle& p) { return p.type == type; }));
}

int Particles::system_count() const {
    return int(systems_.size());
}

// Takes a position in creation order, from 0 to system_count() - 1, not a system id; draw_system()
// does the same.
double Particles::system_depth(int index) const {
    return index >= 0 && index < system_count() ? systems_[index].depth : 0;
}

void Particles::clear() {
    // Emitters and particles go with the systems that hold them. Types, their names and the id
    // counters stay, so an id from before the clear can't match a system made after it.
    systems_.clear();
}

// ---------------------------------------------------------------- emitters

std::pair<Particles::System*, Particles::Emitter*> Particles::emitter(int id) {
    for (System& s : systems_)
        for (Emitter& e : s.emitters)
            if (e.id == id) return {&s, &e};
    return {nullptr, nullptr};
}

int Particles::emitter_create(int system_id) {
    System* s = system(system_id);
    // 0 is never given out as an emitter id, so later calls with it do nothing.
    if (!s) return 0;
    s->emitters.emplace_back().id = next_emitter_;
    return next_emitter_++;
}

void Particles::emitter_destroy(int id) {
    for (System& s : systems_)
        std::erase_if(s.emitters, [id](const Emitter& e) { return e.id == id; });
}

void Particles::emitter_set_region(int id, const EmitterRegion& region) {
    if (Emitter* e = emitter(id).second) e->region = region;
}

void Particles::emitter_burst(int id, int type, int n) {
    // Emitter ids are unique across all systems, so the search also finds the owning system, which
    // receives the particles.
    auto [s, e] = emitter(id);
    if (e) emit(*s, e->region, type, n);
}

void Particles::emitter_stream(int id, int type, int n) {
    if (Emitter* e = emitter(id).second) {
        e->stream_type = type;
        e->stream_n = n;
    }
}

// ---------------------------------------------------------------- emission

void Particles::burst(int system_id, double x, double y, int type, int n) {
    // A rectangle of no size, so each particle starts exactly at (x, y).
    burst(system_id, EmitterRegion{x, x, y, y}, type, n);
}

void Particles::burst(int system_id, const EmitterRegion& region, int type, int n) {
    if (System* s = system(system_id)) emit(*s, region, type, n);
}

int Particles::count_for(int n) {
    if (n >= 0) return n;
    // For n = -4 a draw of 0.2 gives 0.8 and one particle, while 0.3 gives 1.2 and none.
    return random_.real(1) * -n < 1 ? 1 : 0;
}

double Particles::spread(EmitterDistribution d) {
    if (d == EmitterDistribution::Linear) return random_.real(1);
    // The mean of three even draws: a bell between 0 and 1 that never leaves it.
    const double bell = (random_.real(1) + random_.real(1) + random_.real(1)) / 3;
    if (d == EmitterDistribution::Gaussian) return bell;
    // Swaps the two halves of the bell, so that its crowded middle lands at the ends: 0.45 becomes
    // 0.95 and 0.55 becomes 0.05.
    return bell < 0.5 ? bell + 0.5 : bell - 0.5;
}

void Particles::point_in(const EmitterRegion& r, double& x, double& y) {
    if (r.shape == EmitterShape::Line) {
        // One draw serves both coordinates; two separate ones would leave the line.
        const double t = spread(r.distribution);
        x = r.x1 + (r.x2 - r.x1) * t;
        y = r.y1 + (r.y2 - r.y1) * t;
        return;
    }
    double u = spread(r.distribution), v = spread(r.distribution);
    if (r.shape == EmitterShape::Ellipse) {
        for (int tries = 1;; ++tries) {
            // The test is made on a unit circle, and the scaling to the region below turns that
            // circle into the ellipse.
            const double du = u * 2 - 1, dv = v * 2 - 1, d = std::hypot(du, dv);
            if (d <= 1) break;
            if (tries == kEllipseTries) {
                // Dividing by the distance puts the point on the circle: u = v = 1 has distance
                // 1.414 and becomes about 0.854 for both.
                u = (du / d + 1) / 2;
                v = (dv / d + 1) / 2;
                break;
            }
            u = spread(r.distribution);
            v = spread(r.distribution);
        }
    }
    x = r.x1 + (r.x2 - r.x1) * u;
    y = r.y1 + (r.y2 - r.y1) * v;
}

void Particles::emit(System& s, const EmitterRegion& r, int type_id, int n) {
    const ParticleType* t = live_type(type_id);
    if (!t) return;
    // The count is fixed once before the loop, so a negative n rolls its chance once per call.
    for (int i = 0, count = count_for(n); i < count; ++i) {
        double x, y;
        point_in(r, x, y);
        spawn(s, x, y, type_id, *t);
    }
}

int Particles::sprite_frames(SpriteId sprite) const {
    return sprites_ && sprites_->valid(sprite) ? std::max(1, sprites_->get(sprite).frames) : 1;
}

void Particles::spawn(System& s, double x, double y, int type_id, const ParticleType& t) {
    Particle p;
    p.type = type_id;
    p.x = x;
    p.y = y;
    p.age = 0;
    // Held to at least 1 so that a particle has a first frame and draw_particle() never divides by
    // a zero life.
    p.life = std::max(1, random_.integer_range(t.life_min, t.life_max));
    p.speed = pick(random_, t.speed);
    p.direction = pick(random_, t.direction);
    p.size = pick(random_, t.size);
    p.orientation = pick(random_, t.orientation);
    const int frames = sprite_frames(t.sprite);
    p.frame = t.sprite != kNoSprite && t.random_frame ? random_.integer(frames - 1) : 0;
    s.particles.push_back(p);
}

// ---------------------------------------------------------------- one frame

void Particles::move(Particle& p, const ParticleType& t) const {
    p.speed = std::max(0.0, p.speed + t.speed.incr);
    p.direction += t.direction.incr;
    p.orientation += t.orientation.incr;
    p.size = std::max(0.0, p.size + t.size.incr);
    if (t.gravity != 0) {
        const double d = p.direction * kRadians, g = t.gravity_direction * kRadians;
        // Gravity is added to the velocity as a vector, then turned back into speed and direction.
        // Moving right at 3 with gravity 4 at 270 degrees gives speed 5 heading about 53 degrees
        // below the horizontal.
        const double vx = std::cos(d) * p.speed + std::cos(g) * t.gravity;
        const double vy = -std::sin(d) * p.speed - std::sin(g) * t.gravity;
        p.speed = std::hypot(vx, vy);
        // At a standstill there is no direction to compute, so the old one is kept.
        if (p.speed > 0) p.direction = std::atan2(-vy, vx) / kRadians;
    }
    p.x += std::cos(p.direction * kRadians) * p.speed;
    p.y -= std::sin(p.direction * kRadians) * p.speed;
}

void Particles::step() {
    for (System& s : systems_) {
        // The order matters: expired particles go before the move, and streams emit last, so a
        // newborn is still at age 0 and at its birth point when this step ends. A particle of life
        // 1 is removed by the next step.
        for (Particle& p : s.particles) ++p.age;
        std::erase_if(s.particles, [](const Particle& p) { return p.age >= p.life; });
        for (Particle& p : s.particles) move(p, *live_type(p.type));
        for (const Emitter& e : s.emitters)
            if (e.stream_n != 0) emit(s, e.region, e.stream_type, e.stream_n);
    }
}

// ---------------------------------------------------------------- drawing

void Particles::draw_particle(const Particle& p, const ParticleType& t, double dx, double dy,
                              Canvas& canvas) const {
    const double f = life_fraction(p.age, p.life);
    const double alpha = along_stops(t.alphas, f, 1.0, mix_alpha);
    if (alpha <= 0) return;
    const Color color = along_stops(t.colors, f, kWhite, mix_color);
    const double angle = t.orientation_relative ? p.direction + p.orientation : p.orientation;
    const double x = p.x + dx, y = p.y + dy;
    if (t.sprite == kNoSprite) {
        const double half = kParticleShapeSize / 2 * p.size;
        draw_shape(canvas, t.shape, x, y, half * t.xscale, half * t.yscale, angle, color, alpha);
        return;
    }
    const int frames = sprite_frames(t.sprite);
    int frame = p.frame;
    if (t.animate && t.stretch) {
        // Spreads the frames over the life and ignores the starting frame: with 4 frames and a
        // life of 10, age 5 shows frame 2 and age 9 frame 3.
        frame = std::min(frames - 1, int(double(p.age) / p.life * frames));
    } else if (t.animate) {
        const double speed =
            sprites_ && sprites_->valid(t.sprite) ? sprites_->get(t.sprite).speed : 1;
        frame = int(std::floor(p.frame + p.age * speed)) % frames;
        // The remainder of a negative number is negative, as with a sprite speed below zero: -1 of
        // 4 frames becomes 3.
        if (frame < 0) frame += frames;
    }
    canvas.sprite(t.sprite, frame, x, y, p.size * t.xscale, p.size * t.yscale, angle, color, alpha);
}

void Particles::draw_system(int index, Canvas& canvas) const {
    if (index < 0 || index >= system_count()) return;
    const System& s = systems_[index];
    bool additive = false;
    auto draw_one = [&](const Particle& p) {
        const ParticleType* t = live_type(p.type);
        if (!t) return;
        // The blend mode is switched only where neighbouring particles differ, and put back to
        // normal at the end so that later drawing is unaffected.
        if (t->additive != additive) {
            additive = t->additive;
            canvas.set_blend(additive ? BlendMode::Add : BlendMode::Normal);
        }
        draw_particle(p, *t, s.x, s.y, canvas);
    };
    // Particles are stored in order of birth and later drawing covers earlier, so going forwards
    // leaves the newest on top.
    if (s.newest_on_top)
        std::for_each(s.particles.begin(), s.particles.end(), draw_one);
    else
        std::for_each(s.particles.rbegin(), s.particles.rend(), draw_one);
    if (additive) canvas.set_blend(BlendMode::Normal);
}

}  // namespace engine
