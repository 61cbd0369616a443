#include <gtest/gtest.h>

#include <functional>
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
// starting point: a spot is reachable if the walker touches the map at every pixel of the way
// to it (as the walker steps a pixel at a time) and no fence stops the way. A spot where `parar`
// holds is reached, but the walk goes no further from it.
class Caminhos {
  public:
    static constexpr int kPasso = 6;
    using Parada = std::function<bool(double x, double y)>;

    Caminhos(engine::World& w, double x0, double y0, Parada parar = {}) : w_(w), x0_(x0), y0_(y0) {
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
                if (!parar || !parar(x0_ + n.first * kPasso, y0_ + n.second * kPasso)) fila.push(n);
            }
        }
    }
    bool pode_pisar(double x, double y) const { return pisavel(x, y); }
    // The walker standing at (x, y) selects a node or portal: near it and touching it.
    static bool seleciona(const engine::Instance& alvo, double x, double y) {
        return std::hypot(x - alvo.x, y - alvo.y) <= 48 && alvo.bbox().overlaps(caixa(x, y));
    }
    bool alcanca(const engine::Instance& alvo) const {
        return algum_ponto([&](double x, double y) { return seleciona(alvo, x, y); });
    }
    bool toca(const engine::Instance& i) const {
        return algum_ponto([&](double x, double y) { return i.bbox().overlaps(caixa(x, y)); });
    }

  private:
    // The walker's collision box, from its picture's box and origin.
    static engine::Box caixa(double x, double y) { return {x - 16, y - 30, x + 16, y + 6}; }
    template <class F>
    bool algum_ponto(F&& f) const {
        for (auto [i, j] : visto_)
            if (f(x0_ + i * kPasso, y0_ + j * kPasso)) return true;
        return false;
    }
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
        if (nx < 16 || ny < 30 || nx > 1920 - 16 || ny > 1080 - 6) return false;
        for (int k = 1; k <= kPasso; ++k)
            if (!pisavel(x + di * k, y + dj * k)) return false;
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

// Where the walker arrives on each map: the new game's start, and each portal's arrival point.
const std::map<int, std::vector<std::pair<double, double>>>& chegadas() {
    static const auto onde = [] {
        std::map<int, std::vector<std::pair<double, double>>> m = {{0, {{328, 264}}}};
        for (const auto& [de, portais] : kPortais)
            for (const Portal& p : portais) m[p.mundo].push_back({p.x, p.y});
        return m;
    }();
    return onde;
}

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
    for (int m = 0; m < kMundos; ++m) {
        s.world->enter_room(kTabelaMundos[m].sala_mapa);
        for (auto [x, y] : chegadas().at(m)) {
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

// Walked from a node of level k without selecting any other node on the way, the road leads to
// nodes of levels k - 1 and k + 1 and to no others (where GreenLands forks, on to the other
// node of level k too): the twelve nodes lie along it in order, without a short cut.
TEST(SalasDeMapa, TheRoadLeadsPastTheTwelveNodesInOrder) {
    SalasDoJogo s;
    for (int m = 0; m < kMundos; ++m) {
        s.world->enter_room(kTabelaMundos[m].sala_mapa);
        const std::vector<Mapa_Fase*> nos = s.world->all_of<Mapa_Fase>();
        for (const Mapa_Fase* de : nos) {
            const int k = int(de->fase);
            SCOPED_TRACE(std::string(kTabelaMundos[m].sala_mapa) + " from level " +
                         std::to_string(k) + " at " + std::to_string(int(de->x)) + "," +
                         std::to_string(int(de->y)));
            auto sobre_outro = [&](double x, double y) {
                for (const Mapa_Fase* n : nos)
                    if (int(n->fase) != k && Caminhos::seleciona(*n, x, y)) return true;
                return false;
            };
            Caminhos c(*s.world, de->x, de->y, sobre_outro);
            std::set<int> vizinhos, esperados;
            for (const Mapa_Fase* n : nos)
                if (int(n->fase) != k && c.alcanca(*n)) vizinhos.insert(int(n->fase));
            if (k > 0) esperados.insert(k - 1);
            if (k < 11) esperados.insert(k + 1);
            EXPECT_EQ(vizinhos, esperados);
        }
    }
}

// The fences keep the walker's buttons off every house and tree and off the Back button in the
// corner, from wherever it arrives on a map.
TEST(SalasDeMapa, TheWalkerKeepsOffTheScenery) {
    SalasDoJogo s;
    for (int m = 0; m < kMundos; ++m) {
        s.world->enter_room(kTabelaMundos[m].sala_mapa);
        s.world->step_frame();  // the Back button takes its size and place on a map
        std::vector<engine::Instance*> cenario;
        for (const char* t : {"Mapa_Casas", "Mapa_Arvores", "Botao_Voltar"})
            for (engine::Instance* i : s.world->all_of(engine::types().get(t)))
                cenario.push_back(i);
        ASSERT_GE(cenario.size(), 5u);
        for (auto [x, y] : chegadas().at(m)) {
            SCOPED_TRACE(std::string(kTabelaMundos[m].sala_mapa) + " from " +
                         std::to_string(int(x)) + "," + std::to_string(int(y)));
            Caminhos c(*s.world, x, y);
            for (const engine::Instance* i : cenario)
                EXPECT_FALSE(c.toca(*i)) << i->type().name << " at " << i->x << "," << i->y;
        }
    }
}

// Each world's map shows its road, houses and trees in pictures no other map uses.
TEST(SalasDeMapa, EachWorldHasSceneryOfItsOwn) {
    SalasDoJogo s;
    std::map<engine::SpriteId, int> mundo_da_figura;
    for (int m = 0; m < kMundos; ++m) {
        s.world->enter_room(kTabelaMundos[m].sala_mapa);
        for (const char* t : {"Mapa_Grama", "Mapa_Casas", "Mapa_Arvores"}) {
            std::set<engine::SpriteId> figuras;
            for (engine::Instance* i : s.world->all_of(engine::types().get(t)))
                figuras.insert(i->sprite_index);
            ASSERT_EQ(figuras.size(), 1u) << kTabelaMundos[m].sala_mapa << " " << t;
            const auto [onde, nova] = mundo_da_figura.emplace(*figuras.begin(), m);
            EXPECT_TRUE(nova) << kTabelaMundos[m].sala_mapa << " " << t << " shows the picture of "
                              << kTabelaMundos[onde->second].sala_mapa;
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
