#include "engine/particles.hpp"

namespace engine {

Particles::Particles(Random&) {}
Particles::~Particles() = default;
void Particles::clear() {}
void Particles::step() {}
int Particles::system_count() const {
    return 0;
}
double Particles::system_depth(int) const {
    return 0;
}
void Particles::draw_system(int, Canvas&) const {}

}  // namespace engine
