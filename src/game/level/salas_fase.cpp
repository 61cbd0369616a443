/*
 * Holds the start record of each level room and, during static initialization, registers a start
 * routine for it under the room's name. The routine passes its record to Iniciar_Sala_Fase, which
 * creates the players, stores and perhaps plays the music, and then calls the record's `extra`,
 * one of the small helpers defined before the table. The records are constant and live for the
 * whole run, so pointers and references to them stay valid. The helpers find room objects by type
 * name and do nothing when there are none.
 */
#include "game/level/salas_fase.hpp"

#include "engine/room.hpp"
#include "game/game.hpp"
#include "game/level/jogadores.hpp"

namespace game {

namespace {

constexpr engine::Color kNuvemBranca = engine::kWhite;

// The first View_Path in creation order becomes the camera's target, and a room without one keeps
// the target it has. This replaces the id that View::on_create puts in `follow` if that has
// already run, and View's mode 0 leaves it in place, since that mode never writes `follow`.
void camera_no_trilho(engine::World& w) {
    for (engine::Instance* trilho : instancias(w, "View_Path")) {
        w.view().follow = trilho->id();
        return;
    }
}

// `instancias` returns a vector of its own, so destroying instances while walking it does not
// disturb the loop.
void sem_nuvens(engine::World& w) {
    for (engine::Instance* nuvens : instancias(w, "Nuvens")) w.destroy(*nuvens);
}

// The start point of rm_Fase_Mushroom_10 is (960, 13580), so the lava appears at the same x and
// 280 px lower. If the type is not registered, the room starts without it.
void lava_subindo(engine::World& w) {
    if (const engine::ObjectType* lava = tipo_opcional("Lava_Subindo")) w.create(*lava, 960, 13860);
}

void nuvens_brancas_ate_660(engine::World& w) {
    // Packs red in the high byte, green in the middle and blue in the low one: 255, 255, 255 gives
    // 16711680 + 65280 + 255 = 16777215. A double holds such a whole number exactly.
    const double branco = double((kNuvemBranca.r << 16) | (kNuvemBranca.g << 8) | kNuvemBranca.b);
    for (engine::Instance* nuvens : instancias(w, "Nuvens")) {
        escrever_campo(*nuvens, "max_y_nuvem", 660);
        escrever_campo(*nuvens, "cor_nuvem", branco);
    }
}

// Puts every slot on one point. The four entries are written out, one per slot, so a change of
// kSlots needs a change here and in lado_a_lado.
constexpr std::array<PontoInicial, kSlots> mesmo_ponto(double x, double y) {
    return {{{x, y}, {x, y}, {x, y}, {x, y}}};
}

// Spreads the slots rightward from x, which is slot 0's place and not the middle of the group:
// lado_a_lado(420, 4555, 175) gives x 420, 595, 770 and 945, all at y 4555.
constexpr std::array<PontoInicial, kSlots> lado_a_lado(double x, double y, double passo) {
    return {{{x, y}, {x + passo, y}, {x + 2 * passo, y}, {x + 3 * passo, y}}};
}

// clang-format off
constexpr std::array<SalaFase, kSalasFase> kSalas{{
    {"rm_Fase_GreenLands_1",  10, 0,  0, mesmo_ponto(210, 770),               0, true, nullptr},
    {"rm_Fase_GreenLands_2",  11, 0,  1, mesmo_ponto(210, 210),               1, true, nullptr},
    {"rm_Fase_GreenLands_3",  12, 0,  2, lado_a_lado(420, 4555, 175),   3, true, nullptr},
    {"rm_Fase_GreenLands_4",  13, 0,  3, mesmo_ponto(280, 1610),              0, true, nullptr},
    {"rm_Fase_GreenLands_5",  14, 0,  4, mesmo_ponto(420, 910),               9, true, nullptr},
    {"rm_Fase_GreenLands_6",  15, 0,  5, mesmo_ponto(420, 1400),              0, true, nullptr},
    {"rm_Fase_GreenLands_7",  16, 0,  6, mesmo_ponto(280, 490),               3, true, nullptr},
    {"rm_Fase_GreenLands_8",  17, 0,  7, mesmo_ponto(210, 770),               1, true, nullptr},
    {"rm_Fase_GreenLands_9",  18, 0,  8, mesmo_ponto(560, 140),               3, true, nullptr},
    {"rm_Fase_GreenLands_10", 19, 0,  9, mesmo_ponto(280, 1645),              0, true, nullptr},
    {"rm_Fase_GreenLands_11", 20, 0, 10, lado_a_lado(240, 790, 10),     4, true, camera_no_trilho},
    {"rm_Fase_GreenLands_12", 21, 0, 11, mesmo_ponto(260, 770),               6, false, nullptr},
    {"rm_Fase_Ice_1",         22, 1,  0, mesmo_ponto(210, 770),              10, true, nullptr},
    {"rm_Fase_Ice_2",         23, 1,  1, mesmo_ponto(210, 770),               2, true, nullptr},
    {"rm_Fase_Ice_3",         24, 1,  2, mesmo_ponto(210, 1470),              3, true, nullptr},
    {"rm_Fase_Ice_4",         25, 1,  3, mesmo_ponto(210, 770),              10, true, nullptr},
    {"rm_Fase_Ice_5",         26, 1,  4, mesmo_ponto(210, 1680),              3, true, nullptr},
    {"rm_Fase_Ice_6",         27, 1,  5, mesmo_ponto(210, 770),              11, true, nullptr},
    {"rm_Fase_Ice_7",         28, 1,  6, mesmo_ponto(420, 1680),              3, true, sem_nuvens},
    {"rm_Fase_Ice_8",         29, 1,  7, mesmo_ponto(210, 2870),              1, true, nullptr},
    {"rm_Fase_Ice_9",         30, 1,  8, mesmo_ponto(210, 700),               2, true, nullptr},
    {"rm_Fase_Ice_10",        31, 1,  9, mesmo_ponto(210, 770),               9, true, nullptr},
    {"rm_Fase_Ice_11",        32, 1, 10, mesmo_ponto(280, 1680),             10, true, nullptr},
    {"rm_Fase_Ice_12",        33, 1, 11, lado_a_lado(385, 1855, 20),    4, true, nullptr},
    {"rm_Fase_Mushroom_1",    34, 2,  0, mesmo_ponto(210, 1365),             16, true, nullptr},
    {"rm_Fase_Mushroom_2",    35, 2,  1, mesmo_ponto(1890, 10360),           17, true, nullptr},
    {"rm_Fase_Mushroom_3",    36, 2,  2, mesmo_ponto(210, 1750),             16, true, nullptr},
    {"rm_Fase_Mushroom_4",    37, 2,  3, mesmo_ponto(210, 1750),             17, true, nullptr},
    {"rm_Fase_Mushroom_5",    38, 2,  4, mesmo_ponto(210, 700),               3, true, nullptr},
    {"rm_Fase_Mushroom_6",    39, 2,  5, mesmo_ponto(210, 1750),             11, true, nullptr},
    {"rm_Fase_Mushroom_7",    40, 2,  6, mesmo_ponto(210, 1750),              0, true, nullptr},
    {"rm_Fase_Mushroom_8",    41, 2,  7, mesmo_ponto(980, 9660),             16, true, nullptr},
    {"rm_Fase_Mushroom_9",    42, 2,  8, mesmo_ponto(210, 1750),             17, true, nullptr},
    {"rm_Fase_Mushroom_10",   43, 2,  9, mesmo_ponto(960, 13580),             3, true, lava_subindo},
    {"rm_Fase_Mushroom_11",   44, 2, 10, mesmo_ponto(210, 630),              16, true, nuvens_brancas_ate_660},
    {"rm_Fase_Mushroom_12",   45, 2, 11, mesmo_ponto(3150, 250),              4, true, nullptr},
    {"rm_Fase_Kids_1",        46, 4,  0, mesmo_ponto(210, 1715),              0, true, nullptr},
    {"rm_Fase_Kids_2",        47, 4,  1, mesmo_ponto(210, 1715),              1, true, nullptr},
    {"rm_Fase_Kids_3",        48, 4,  2, mesmo_ponto(210, 735),               3, true, nullptr},
    {"rm_Fase_Kids_4",        49, 4,  3, mesmo_ponto(210, 1715),              0, true, nullptr},
    {"rm_Fase_Kids_5",        50, 4,  4, mesmo_ponto(210, 630),               9, true, nullptr},
    {"rm_Fase_Kids_6",        51, 4,  5, mesmo_ponto(210, 1540),             11, true, nullptr},
    {"rm_Fase_Kids_7",        52, 4,  6, mesmo_ponto(210, 1715),             16, true, nullptr},
    {"rm_Fase_Kids_8",        53, 4,  7, mesmo_ponto(210, 735),               0, true, nullptr},
    {"rm_Fase_Kids_9",        54, 4,  8, mesmo_ponto(210, 700),              10, true, nullptr},
    {"rm_Fase_Kids_10",       55, 4,  9, mesmo_ponto(210, 700),               3, true, nullptr},
    {"rm_Fase_Kids_11",       56, 4, 10, mesmo_ponto(210, 1750),             17, true, nullptr},
    {"rm_Fase_Kids_12",       57, 4, 11, mesmo_ponto(210, 805),               2, true, nullptr},
    {"rm_Fase_Candy_1",       58, 3,  0, mesmo_ponto(210, 770),              18, true, nullptr},
    {"rm_Fase_Candy_2",       59, 3,  1, mesmo_ponto(210, 770),               0, true, nullptr},
    {"rm_Fase_Candy_3",       60, 3,  2, mesmo_ponto(210, 1750),              0, true, nullptr},
    {"rm_Fase_Candy_4",       61, 3,  3, mesmo_ponto(210, 560),              18, true, nullptr},
    {"rm_Fase_Candy_5",       62, 3,  4, mesmo_ponto(210, 560),              18, true, nullptr},
    {"rm_Fase_Candy_6",       63, 3,  5, mesmo_ponto(210, 735),              18, true, nullptr},
    {"rm_Fase_Candy_7",       64, 3,  6, mesmo_ponto(210, 770),              18, true, nullptr},
    {"rm_Fase_Candy_8",       65, 3,  7, mesmo_ponto(210, 770),              18, true, nullptr},
    {"rm_Fase_Candy_9",       66, 3,  8, mesmo_ponto(210, 770),              18, true, nullptr},
    {"rm_Fase_Candy_10",      67, 3,  9, mesmo_ponto(210, 770),              18, true, nullptr},
    {"rm_Fase_Candy_11",      68, 3, 10, mesmo_ponto(210, 770),              18, true, nullptr},
    {"rm_Fase_Candy_12",      69, 3, 11, mesmo_ponto(210, 770),              18, true, nullptr},
}};
// clang-format on

[[maybe_unused]] const bool kRegistradas = [] {
    // Each lambda refers to the table's own element, which is why it can still be called long
    // after this loop ends; looping by value would leave it with a dangling reference. kSalas is
    // constexpr, so it is ready before this initializer runs.
    for (const SalaFase& sala : kSalas)
        engine::room_code().add(sala.nome,
                                [&sala](engine::World& w) { Iniciar_Sala_Fase(w, sala); });
    return true;
}();

}  // namespace

// Rows follow the room number: `numero` is the row index plus 10, and the rooms of world 4 (46 to
// 57) stand before those of world 3 (58 to 69). So mundo * 12 + fase is not a row index: for world
// 4, level 0 it gives 48, which is rm_Fase_Candy_1 of world 3, while the right row is 36.
const std::array<SalaFase, kSalasFase>& salas_fase() {
    return kSalas;
}

// Scans the rows comparing the text of the names. The result points into the constant table, so
// the caller must not free it. Every row needs a name, since the comparison reads `nome` without a
// null check.
const SalaFase* sala_fase(const std::string& nome) {
    for (const SalaFase& sala : kSalas)
        if (nome == sala.nome) return &sala;
    return nullptr;
}

// `extra` has to stay last: it then finds the players in place and can override what the earlier
// steps set.
void Iniciar_Sala_Fase(engine::World& w, const SalaFase& sala) {
    criar_jogadores(w, sala.inicio);
    // Stored even when the track is not played here, because Musica and the bonus room read it
    // later. rm_Fase_GreenLands_12 is the one row with tocar_musica false.
    estado(w).musica = sala.musica;
    if (sala.tocar_musica) w.audio().music_play(sala.musica, true);
    if (sala.extra) sala.extra(w);
}

}  // namespace game
