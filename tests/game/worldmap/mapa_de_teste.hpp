#pragma once

#include <string>

#include "game/frontend/jogo_de_menu.hpp"
#include "game/worldmap/mapa_fase.hpp"
#include "game/worldmap/mapa_jogador.hpp"
#include "game/worldmap/mapa_portal.hpp"

namespace game::teste {

// A GreenLands map in a line: a strip of grass from x = 100 to 1300 at the height of the
// walker's start, nodes of levels 0, 1 and 2, a portal to the Ice world and one to the Kids
// world; the rooms it leads to exist, empty but for the opening scene's director.
struct MapaDeTeste {
    static constexpr double kLinha = 264;
    static constexpr double kNo[] = {328, 600, 872};
    static constexpr double kPortalGelo = 1100, kPortalCriancas = 1250;

    JogoDeMenu t;

    explicit MapaDeTeste(engine::PlatformKind plataforma = engine::PlatformKind::Desktop)
        : t(plataforma) {
        engine::RoomDef& mapa = t.sala("rm_Menu_Fases_Mundo_1", 4);
        JogoDeMenu::colocar(mapa, "Mapa_Controle", 0, 0);
        for (double x = 100; x <= 1300; x += 32) JogoDeMenu::colocar(mapa, "Mapa_Grama", x, 300);
        for (int f = 0; f < 3; ++f)
            JogoDeMenu::colocar(mapa, "Mapa_Fase", kNo[f], kLinha,
                                {{"fase", double(f)}, {"mundo", 0.0}});
        JogoDeMenu::colocar(mapa, "Mapa_Portal", kPortalGelo, kLinha,
                            {{"mundo", 1.0}, {"_x_", 240.0}, {"_y_", 224.0}});
        JogoDeMenu::colocar(mapa, "Mapa_Portal", kPortalCriancas, kLinha,
                            {{"mundo", 4.0}, {"_x_", 1648.0}, {"_y_", 280.0}});
        engine::RoomDef& gelo = t.sala("rm_Menu_Fases_Mundo_2", 5);
        JogoDeMenu::colocar(gelo, "Mapa_Controle", 0, 0);
        t.sala("rm_Menu_Fases_Mundo_3", 6);
        t.sala("rm_Menu_Fases_Mundo_4", 7);
        t.sala("rm_Menu_Fases_Mundo_5", 8);
        t.sala("rm_Menu_Personagens", 2);
        t.sala("rm_Intro_Fase", 9);
        JogoDeMenu::colocar(t.sala("rm_Cena1", 70), "Jogador_Cena0", 100, 500);
        t.sala("rm_Fase_GreenLands_1", 10);
        t.sala("rm_Fase_GreenLands_2", 11);
        boot_state(*t.world);
    }

    void entrar(int jogador = 0) {
        if (jogador >= 0) t.e().jogador[jogador] = 1;
        t.world->enter_room("rm_Menu_Fases_Mundo_1");
        t.quadro();
    }
    Mapa_Jogador* walker() { return t.world->first<Mapa_Jogador>(); }
    Mapa_Fase* no(int fase) {
        for (Mapa_Fase* f : t.world->all_of<Mapa_Fase>())
            if (int(f->fase) == fase) return f;
        return nullptr;
    }
    Mapa_Portal* portal(int mundo) {
        for (Mapa_Portal* p : t.world->all_of<Mapa_Portal>())
            if (int(p->mundo) == mundo) return p;
        return nullptr;
    }
    // Holds a key until the walker's x reaches `x` (or 400 frames pass), then lets it go.
    void andar_ate(int tecla, double x) {
        t.tecla(tecla, true);
        for (int i = 0; i < 400; ++i) {
            t.quadro();
            if (std::abs(walker()->x - x) <= 2.5) break;
        }
        t.tecla(tecla, false);
        t.quadro();
    }
};

}  // namespace game::teste
