#include "game/objects/efeitos.hpp"

namespace game {

const engine::TypeDef<Efeitos> efeitos_def{"Efeitos", ""};

namespace {

constexpr double kProfundidade = -50;

// Found even while the pause has switched everything off.
Efeitos& efeitos(engine::World& w) {
    for (engine::Instance* i : w.instances())
        if (!i->removed() && i->is_a<Efeitos>()) return static_cast<Efeitos&>(*i);
    return *w.create<Efeitos>(0, 0);
}

}  // namespace

int tipo_efeito(engine::World& w, const std::string& nome,
                const std::function<engine::ParticleType()>& fazer) {
    engine::Particles& p = w.particles();
    const engine::Particles::NamedType t = p.type_named(nome);
    if (t.made) p.type(t.id) = fazer();
    return t.id;
}

void explodir_efeito(engine::World& w, int tipo, const engine::EmitterRegion& area, int n) {
    Efeitos& e = efeitos(w);
    engine::Particles& p = w.particles();
    if (!p.system_exists(e.sistema)) e.sistema = p.system_create(kProfundidade);
    p.burst(e.sistema, area, tipo, n);
}

engine::EmitterRegion caixa_de(const engine::Instance& i) {
    const engine::Box b = i.bbox();
    return {b.left, b.right, b.top, b.bottom};
}

}  // namespace game
