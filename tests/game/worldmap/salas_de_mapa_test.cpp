#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

#include "game/state/mundos.hpp"
#include "game/worldmap/decoracoes.hpp"
#include "game/worldmap/mapa_controle.hpp"
#include "game/worldmap/mapa_fase.hpp"
#include "game/worldmap/mapa_portal.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

// The game's own rooms, run with the game's own pictures.
struct SalasDoJogo : testsupport::RealGame {
    int quantos(const char* tipo) { return world->count(engine::types().get(tipo)); }
};

// Where the walker can stand and go with the buttons, on a grid of `kPasso` pixels, from a
// starting point: a spot is reachable if the walker there touches the map and no fence stops
// the way to it.
class Caminhos {
  public:
    static constexpr int kPasso = 6;

    Caminhos(engine::World& w, double x0, double y0) : w_(w), x0_(x0), y0_(y0) {
        std::queue<std::pair<int, int>> fila;
        fila.push({0, 0});
        visto_.insert({0, 0});
        while (!fila.empty()) {
            auto [i, j] = fila.front();
            fila.pop();
            for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const std::pair<int, int> n{i + di, j + dj};
                if (visto_.count(n) || !passa(i, j, di, dj)) continue;
                visto_.insert(n);
                fila.push(n);
            }
        }
    }
    bool pode_pisar(double x, double y) const { return pisavel(x, y); }
    bool alcanca(engine::Instance& alvo) const {
        for (auto [i, j] : visto_) {
            const double x = x0_ + i * kPasso, y = y0_ + j * kPasso;
            if (std::hypot(x - alvo.x, y - alvo.y) > 48) continue;
            if (alvo.bbox().overlaps(caixa(x, y))) return true;
        }
        return false;
    }

  private:
    // The walker's collision box, from its picture's box and origin.
    static engine::Box caixa(double x, double y) { return {x - 16, y - 30, x + 16, y + 6}; }
    bool pisavel(double x, double y) const {
        const engine::Box b = caixa(x, y);
        for (const char* t : {"Mapa_Grama", "Mapa_Fase", "Mapa_Portal", "Mapa_Casas",
                              "Mapa_Arvores", "Mapa_Colisor"})
            if (w_.collision_rect(b.left, b.top, b.right, b.bottom, engine::types().get(t)))
                return true;
        return false;
    }
    bool cerca(double l, double t, double r, double b) const {
        return w_.collision_rect(l, t, r, b, engine::type<Mapa_Colisor>()) != nullptr;
    }
    bool passa(int i, int j, int di, int dj) const {
        const double x = x0_ + i * kPasso, y = y0_ + j * kPasso;
        const double nx = x + di * kPasso, ny = y + dj * kPasso;
        if (nx < 16 || ny < 30 || nx > 1920 - 16 || ny > 1080 - 6 || !pisavel(nx, ny)) return false;
        const engine::Box b = caixa(x, y), d = caixa(nx, ny);
        if (di != 0)
            return !cerca(std::min(b.left, d.left), b.top, std::max(b.right, d.right), b.bottom);
        return !cerca(b.left, std::min(b.top, d.top) - 5, b.right,
                      std::max(b.bottom, d.bottom) + 5);
    }

    engine::World& w_;
    double x0_, y0_;
    std::set<std::pair<int, int>> visto_;
};

struct Portal {
    int mundo;
    double x, y, voltar, disponivel;
};

// The portals of each world, as the game's map table gives them.
const std::map<int, std::vector<Portal>> kPortais = {
    {0, {{1, 240, 224, 0, 1}, {4, 1648, 280, 0, 1}}},
    {1, {{0, 1552, 860, 1, 1}, {2, 330, 240, 0, 1}}},
    {2, {{3, 280, 784, 0, 0}, {1, 1616, 272, 1, 1}}},
    {3, {{2, 1520, 800, 1, 1}}},
    {4, {{0, 304, 304, 1, 1}}},
};

TEST(SalasDeMapa, EachMapHoldsItsControllerNodesAndPortals) {
    SalasDoJogo s;
    for (int m = 0; m < kMundos; ++m) {
        SCOPED_TRACE(kTabelaMundos[m].sala_mapa);
        s.world->enter_room(kTabelaMundos[m].sala_mapa);
        EXPECT_EQ(s.quantos("Mapa_Controle"), 1);
        std::map<int, int> nos;
        for (Mapa_Fase* f : s.world->all_of<Mapa_Fase>()) {
            EXPECT_EQ(f->mundo, m);
            ++nos[int(f->fase)];
        }
        ASSERT_EQ(nos.size(), 12u);
        for (auto [fase, quantos] : nos)
            EXPECT_EQ(quantos, m == 0 && fase >= 5 && fase <= 8 ? 2 : 1) << "level " << fase;
        std::vector<Portal> portais;
        for (Mapa_Portal* p : s.world->all_of<Mapa_Portal>())
            portais.push_back({int(p->mundo), p->_x_, p->_y_, p->voltar, p->disponivel});
        const std::vector<Portal>& esperados = kPortais.at(m);
        ASSERT_EQ(portais.size(), esperados.size());
        for (const Portal& e : esperados) {
            bool achou = false;
            for (const Portal& p : portais)
                achou |= p.mundo == e.mundo && p.x == e.x && p.y == e.y && p.voltar == e.voltar &&
                         p.disponivel == e.disponivel;
            EXPECT_TRUE(achou) << "portal to world " << e.mundo;
        }
    }
}

// Every node and portal of a map can be walked to with the buttons from wherever the walker
// arrives on it: the new game's start, and each portal's arrival point.
TEST(SalasDeMapa, EveryNodeAndPortalCanBeWalkedToFromEveryArrival) {
    SalasDoJogo s;
    std::map<int, std::vector<std::pair<double, double>>> chegadas = {{0, {{328, 264}}}};
    for (const auto& [de, portais] : kPortais)
        for (const Portal& p : portais) chegadas[p.mundo].push_back({p.x, p.y});
    for (int m = 0; m < kMundos; ++m) {
        s.world->enter_room(kTabelaMundos[m].sala_mapa);
        for (auto [x, y] : chegadas[m]) {
            SCOPED_TRACE(std::string(kTabelaMundos[m].sala_mapa) + " from " +
                         std::to_string(int(x)) + "," + std::to_string(int(y)));
            Caminhos c(*s.world, x, y);
            EXPECT_TRUE(c.pode_pisar(x, y));
            for (Mapa_Fase* f : s.world->all_of<Mapa_Fase>())
                EXPECT_TRUE(c.alcanca(*f)) << "level " << f->fase << " at " << f->x << "," << f->y;
            for (Mapa_Portal* p : s.world->all_of<Mapa_Portal>())
                EXPECT_TRUE(c.alcanca(*p)) << "portal to " << p->mundo;
        }
    }
}

TEST(SalasDoMenu, TheFrontEndRoomsHoldTheirPieces) {
    SalasDoJogo s;
    s.world->enter_room("rm_Intro");
    EXPECT_EQ(s.quantos("Intro"), 1);
    s.world->enter_room("rm_Menu_Principal");
    for (const char* t : {"Botao_Jogar", "Botao_Creditos", "Botao_Exit", "Bandeira"})
        EXPECT_EQ(s.quantos(t), 1) << t;
    EXPECT_EQ(s.quantos("Jogador_Menu"), 3);
    s.world->enter_room("rm_Menu_Personagens");
    for (const char* t : {"Personagem_0", "Personagem_1", "Personagem_2", "Personagem_3"})
        EXPECT_EQ(s.quantos(t), 1) << t;
    s.world->enter_room("rm_Menu_Fases");
    EXPECT_EQ(s.quantos("Controle_Cursor"), 1);
    EXPECT_EQ(s.quantos("Botao_Fase"), 12);
}

}  // namespace
}  // namespace game
