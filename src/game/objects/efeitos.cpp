/*
 * Gives level objects a shared place to burst particles from, so that an effect outlives the
 * object that caused it. Callers first get a type's id from tipo_efeito, by name, then pass it to
 * explodir_efeito, which finds or creates the single Efeitos instance and its particle system.
 */
#include "game/objects/efeitos.hpp"

namespace game {

const engine::TypeDef<Efeitos> efeitos_def{"Efeitos", ""};

namespace {

constexpr double kProfundidade = -50;

// Found even while the pause has switched everything off.
Efeitos& efeitos(engine::World& w) {
    if (engine::Instance* i = w.first_even_inactive(engine::type<Efeitos>()))
        return static_cast<Efeitos&>(*i);
    return *w.create<Efeitos>(0, 0);
}

}  // namespace

int tipo_efeito(engine::World& w, const std::string& nome,
                const std::function<engine::ParticleType()>& fazer) {
    engine::Particles& p = w.particles();
    const engine::Particles::NamedType t = p.type_named(nome);
    // Only the request that creates the name fills in the type; later ones skip `fazer`, so one
    // name must always mean one look.
    if (t.made) p.type(t.id) = fazer();
    return t.id;
}

void explodir_efeito(engine::World& w, int tipo, const engine::EmitterRegion& area, int n) {
    Efeitos& e = efeitos(w);
    engine::Particles& p = w.particles();
    // Checked at each burst, since the stored id may be unset or its system gone.
    if (!p.system_exists(e.sistema)) e.sistema = p.system_create(kProfundidade);
    p.burst(e.sistema, area, tipo, n);
}

engine::EmitterRegion caixa_de(const engine::Instance& i) {
    const engine::Box b = i.bbox();
    // The region takes both x limits before both y limits, unlike Box, which goes left, top,
    // right, bottom.
    return {b.left, b.right, b.top, b.bottom};
}

int lascas_de_gelo(engine::World& w) {
    return tipo_efeito(w, "lascas_gelo", [] {
        engine::ParticleType t;
        t.shape = engine::ParticleShape::Square;
        t.size = {0.15, 0.3, 0};
        t.colors = {engine::Color::hex(0xBFEFFF), engine::kWhite};
        t.alphas = {1, 0};
        t.speed = {2, 5, 0};
        t.direction = {0, 360, 0};
        t.orientation = {0, 360, 8};
        t.gravity = 0.4;
        t.life_min = 25;
        t.life_max = 40;
        return t;
    });
}

}  // namespace game
