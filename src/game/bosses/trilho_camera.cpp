/*
 * Restarts camera rails on the path each still holds, or on one looked up in the room's placement
 * data.
 */
#include "game/bosses/trilho_camera.hpp"

#include "engine/path.hpp"
#include "engine/room.hpp"
#include "game/level/jogadores.hpp"

namespace game {

namespace {

const engine::PathDef* caminho_da_sala(engine::World& w) {
    for (const engine::PlacedInstance& p : w.room().instances) {
        if (p.type != "View_Path") continue;
        // The first StartPath whose path resolves wins for the whole room, so all the rails that
        // have let go of theirs get this same one.
        for (const engine::PlacedStatement& s : p.statements)
            if (s.kind == engine::PlacedStatement::Kind::StartPath)
                if (const engine::PathDef* caminho = w.path(s.path)) return caminho;
    }
    return nullptr;
}

}  // namespace

void mover_trilho_da_camera(engine::World& w, double velocidade) {
    for (engine::Instance* trilho : instancias(w, "View_Path")) {
        const engine::PathDef* caminho = trilho->path.path ? trilho->path.path : caminho_da_sala(w);
        if (caminho) engine::path_start(*trilho, *caminho, velocidade, engine::PathEnd::Stop, true);
    }
}

}  // namespace game
