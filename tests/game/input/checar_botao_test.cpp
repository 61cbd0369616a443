/*
 * Checks how a question about one button of one slot is answered from keys, gamepad buttons,
 * triggers and the left stick. The fixture holds a game state and an input object without any
 * world: a test feeds events into a frame and then asks through botao(). The three modes are 0 for
 * pressed, 1 for held and 2 for released. Asking is not free of effects, because each slot has a
 * repeat timer for the stick that counts queries, not frames. The number and order of questions in
 * a test are therefore part of what it checks.
 */
#include "game/input/checar_botao.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/keys.hpp"

namespace game {
namespace {

using engine::InputEvent;
using engine::PadAxis;
using engine::PadButton;
using K = InputEvent::Kind;

// The stick's repeat timer is loaded with this number, so it is also the count of queries from one
// stick press to the next.
constexpr int kFps = 60;

InputEvent tecla_desce(int k) {
    return {K::KeyDown, k};
}
InputEvent tecla_sobe(int k) {
    return {K::KeyUp, k};
}
// The gamepad events take a slot, as the queries do, and gamepad_do_slot turns it into the number
// of the gamepad that the slot reads.
InputEvent botao_desce(int slot, PadButton b) {
    return {K::PadButtonDown, int(b), gamepad_do_slot(slot)};
}
InputEvent botao_sobe(int slot, PadButton b) {
    return {K::PadButtonUp, int(b), gamepad_do_slot(slot)};
}
InputEvent eixo(int slot, PadAxis a, double v) {
    return {K::PadAxis, int(a), gamepad_do_slot(slot), v};
}

// One player's devices as the queries see them, frame by frame.
class Controles : public ::testing::Test {
  public:
    // Without the bindings no key would answer. They must match the platform member below, which
    // starts as the desktop too.
    Controles() { Inic_Controles(e, engine::PlatformKind::Desktop); }

    // A slot's gamepad counts only when it is connected in the input and its presence flag in the
    // state is set. Nothing here updates that flag by itself, so it is written by hand. The call
    // uses up one frame.
    void conectar(int slot) {
        quadro({{K::PadConnect, 0, gamepad_do_slot(slot)}});
        e.gamepad[slot] = 1;
    }
    // The frame begins before its events are applied, so a press or release made here lasts until
    // the next call. With no events, held keys and tilted axes simply stay as they are.
    void quadro(std::initializer_list<InputEvent> eventos = {}) {
        input.begin_frame();
        for (const auto& ev : eventos) input.apply(ev);
    }
    int botao(int slot, int modo, int b) {
        return Checar_Botao(e, input, kFps, plataforma, slot, modo, b);
    }

    // Read at each query. A test that changes it must also run Inic_Controles again, since the key
    // tables depend on the platform.
    engine::PlatformKind plataforma = engine::PlatformKind::Desktop;
    Estado_Jogo e;
    engine::Input input;
};

// Key G is slot 1's O button. Each row holds the answers for pressed, held and released in one
// frame: down, still down, up, and the frame after.
TEST_F(Controles, KeyAnswersPressedOnceHeldWhileDownAndReleasedOnce) {
    const int g = engine::key::A + ('G' - 'A');
    std::vector<std::array<int, 3>> respostas;
    quadro({tecla_desce(g)});
    respostas.push_back({botao(1, 0, Botao::O), botao(1, 1, Botao::O), botao(1, 2, Botao::O)});
    quadro();
    respostas.push_back({botao(1, 0, Botao::O), botao(1, 1, Botao::O), botao(1, 2, Botao::O)});
    quadro({tecla_sobe(g)});
    respostas.push_back({botao(1, 0, Botao::O), botao(1, 1, Botao::O), botao(1, 2, Botao::O)});
    quadro();
    respostas.push_back({botao(1, 0, Botao::O), botao(1, 1, Botao::O), botao(1, 2, Botao::O)});
    EXPECT_EQ(respostas,
              (std::vector<std::array<int, 3>>{{1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}));
    EXPECT_EQ(botao(2, 1, Botao::O), 0);  // another slot's key
}

TEST_F(Controles, DpadAnswersLikeAKeyOnlyWhenTheSlotHasAGamepad) {
    quadro({{K::PadConnect, 0, gamepad_do_slot(1)}, botao_desce(1, PadButton::DpLeft)});
    EXPECT_EQ(botao(1, 0, Botao::Esquerda), 0);  // the presence flag is still 0
    EXPECT_EQ(botao(1, 1, Botao::Esquerda), 0);
    e.gamepad[1] = 1;
    // The button went down while the flag was still 0. It has to come up first, or the next event
    // would not be a new press.
    quadro({botao_sobe(1, PadButton::DpLeft)});
    quadro({botao_desce(1, PadButton::DpLeft)});
    EXPECT_EQ(botao(1, 0, Botao::Esquerda), 1);
    EXPECT_EQ(botao(1, 1, Botao::Esquerda), 1);
    EXPECT_EQ(botao(1, 0, Botao::Direita), 0);
    quadro();
    EXPECT_EQ(botao(1, 0, Botao::Esquerda), 0);
    EXPECT_EQ(botao(1, 1, Botao::Esquerda), 1);
    quadro({botao_sobe(1, PadButton::DpLeft)});
    EXPECT_EQ(botao(1, 2, Botao::Esquerda), 1);
    EXPECT_EQ(e.tempo[1], 0);  // the d-pad never starts the stick's repeat
}

// A button of the game and the one gamepad button expected to answer for it.
struct FonteDoGamepad {
    int botao;
    PadButton fonte;
};

class GamepadButtons : public Controles, public ::testing::WithParamInterface<FonteDoGamepad> {};

TEST_P(GamepadButtons, AnswerFromTheirOwnButton) {
    conectar(2);
    quadro({botao_desce(2, GetParam().fonte)});
    // Asks for each button of the slot, not just the expected one, so a gamepad button that also
    // answered for a neighbour would fail.
    for (int b = 0; b < Botao::Total; ++b)
        EXPECT_EQ(botao(2, 0, b), b == GetParam().botao ? 1 : 0) << "button " << b;
}

// Eleven of the thirteen buttons; R2 and L2 come from the trigger axes and have their own test.
// The letters of the two enums do not line up: PadButton::A is the game's O, and the game's A is
// PadButton::B.
INSTANTIATE_TEST_SUITE_P(Controles, GamepadButtons,
                         ::testing::Values(FonteDoGamepad{Botao::Cima, PadButton::DpUp},
                                           FonteDoGamepad{Botao::Esquerda, PadButton::DpLeft},
                                           FonteDoGamepad{Botao::Baixo, PadButton::DpDown},
                                           FonteDoGamepad{Botao::Direita, PadButton::DpRight},
                                           FonteDoGamepad{Botao::O, PadButton::A},
                                           FonteDoGamepad{Botao::U, PadButton::X},
                                           FonteDoGamepad{Botao::Y, PadButton::Y},
                                           FonteDoGamepad{Botao::A, PadButton::B},
                                           FonteDoGamepad{Botao::R1, PadButton::RightShoulder},
                                           FonteDoGamepad{Botao::L1, PadButton::LeftShoulder},
                                           FonteDoGamepad{Botao::Start, PadButton::Start}));

// Exactly 0.5 is not enough, 0.9 is. Unlike the stick, a trigger behaves as a button: pressed for
// one frame, held while its value stays, and released when it falls back to 0.
TEST_F(Controles, TriggersCountBeyondHalfWay) {
    conectar(1);
    quadro({eixo(1, PadAxis::TriggerRight, 0.5)});
    EXPECT_EQ(botao(1, 1, Botao::R2), 0);
    quadro({eixo(1, PadAxis::TriggerRight, 0.9)});
    EXPECT_EQ(botao(1, 0, Botao::R2), 1);
    EXPECT_EQ(botao(1, 0, Botao::L2), 0);
    quadro();
    EXPECT_EQ(botao(1, 0, Botao::R2), 0);
    EXPECT_EQ(botao(1, 1, Botao::R2), 1);
    quadro({eixo(1, PadAxis::TriggerRight, 0)});
    EXPECT_EQ(botao(1, 2, Botao::R2), 1);
}

// A tilt of one axis and the answer expected for a button, the same for held and for pressed.
struct Inclinacao {
    PadAxis eixo;
    double valor;
    int botao;
    int resposta;
};

class StickThreshold : public Controles, public ::testing::WithParamInterface<Inclinacao> {};

TEST_P(StickThreshold, IsStrictlyBeyondOneHalf) {
    conectar(1);
    quadro({eixo(1, GetParam().eixo, GetParam().valor)});
    // The held question does not start the repeat timer, so the pressed one after it still finds
    // the timer at 0 and can answer.
    EXPECT_EQ(botao(1, 1, GetParam().botao), GetParam().resposta);
    EXPECT_EQ(botao(1, 0, GetParam().botao), GetParam().resposta);
}

// Positive LeftX is right and positive LeftY is down. Both sides of the limit are tried in each
// direction, then tilts that must not answer for the opposite direction or for O.
INSTANTIATE_TEST_SUITE_P(Controles, StickThreshold,
                         ::testing::Values(Inclinacao{PadAxis::LeftX, 0.5, Botao::Direita, 0},
                                           Inclinacao{PadAxis::LeftX, 0.5001, Botao::Direita, 1},
                                           Inclinacao{PadAxis::LeftX, -0.5, Botao::Esquerda, 0},
                                           Inclinacao{PadAxis::LeftX, -0.5001, Botao::Esquerda, 1},
                                           Inclinacao{PadAxis::LeftX, 0.9, Botao::Esquerda, 0},
                                           Inclinacao{PadAxis::LeftY, 0.5, Botao::Baixo, 0},
                                           Inclinacao{PadAxis::LeftY, 0.5001, Botao::Baixo, 1},
                                           Inclinacao{PadAxis::LeftY, -0.5, Botao::Cima, 0},
                                           Inclinacao{PadAxis::LeftY, -0.5001, Botao::Cima, 1},
                                           Inclinacao{PadAxis::LeftY, -1, Botao::Baixo, 0},
                                           Inclinacao{PadAxis::LeftY, -1, Botao::O, 0}));

// The frames, counted from 0, in which a menu asking `por_quadro` questions a frame for
// slot 1 sees right pressed while the stick is held right.
std::vector<int> quadros_com_pressao(Controles& c, int por_quadro, int quadros,
                                     int (Controles::*pergunta)(int, int, int)) {
    std::vector<int> out;
    for (int q = 0; q < quadros; ++q) {
        // The caller tilted the stick in an earlier frame. An axis keeps its value, so these empty
        // frames count as holding it.
        c.quadro();
        bool pressionou = false;
        // The questions go on after one has answered, because each of them counts the timer down;
        // stopping early would change the rhythm being measured.
        for (int i = 0; i < por_quadro; ++i) pressionou |= (c.*pergunta)(1, 0, Botao::Direita) == 1;
        if (pressionou) out.push_back(q);
    }
    return out;
}

// The press in frame 0 loads the timer with 60. Each later query takes one off before looking at
// it, so the 60th brings it to 0 and answers again. The 181 frames just include frame 180.
TEST_F(Controles, StickRepeatsEveryFrameRateQueries) {
    conectar(1);
    quadro({eixo(1, PadAxis::LeftX, 1)});
    EXPECT_EQ(quadros_com_pressao(*this, 1, 181, &Controles::botao),
              (std::vector<int>{0, 60, 120, 180}));
}

// Five queries a frame use up the 60 counts in 60 / 5 = 12 frames. The repeat thus speeds up with
// the number of buttons a menu asks about.
TEST_F(Controles, StickWithFiveQueriesAFrameRepeatsFiveTimesAsFast) {
    conectar(1);
    quadro({eixo(1, PadAxis::LeftX, 1)});
    EXPECT_EQ(quadros_com_pressao(*this, 5, 37, &Controles::botao),
              (std::vector<int>{0, 12, 24, 36}));
}

// A held question answers 1 while the timer is still running and does not reload it. It does count
// as a query, though: 60 after the press, 59 after the held question.
TEST_F(Controles, HeldStickNeitherWaitsForNorTouchesTheTimer) {
    conectar(1);
    quadro({eixo(1, PadAxis::LeftX, 1)});
    EXPECT_EQ(botao(1, 0, Botao::Direita), 1);
    EXPECT_EQ(e.tempo[1], kFps);
    EXPECT_EQ(botao(1, 1, Botao::Direita), 1);
    EXPECT_EQ(e.tempo[1], kFps - 1);
    EXPECT_EQ(botao(1, 0, Botao::Baixo), 0);  // one timer for every direction
}

// The d-pad answers first and leaves the timer at 0, so the stick gives a second press one frame
// later and only then loads 60. In the third frame the timer stands at 59 and nothing answers.
TEST_F(Controles, DpadPressDoesNotStartTheRepeatSoTheStickAnswersNextFrame) {
    conectar(1);
    quadro({eixo(1, PadAxis::LeftX, 1), botao_desce(1, PadButton::DpRight)});
    EXPECT_EQ(botao(1, 0, Botao::Direita), 1);
    EXPECT_EQ(e.tempo[1], 0);
    quadro();
    EXPECT_EQ(botao(1, 0, Botao::Direita), 1);  // the stick, now
    EXPECT_EQ(e.tempo[1], kFps);
    quadro();
    EXPECT_EQ(botao(1, 0, Botao::Direita), 0);
}

// The values include letting go from the right and from the left. Both answers are added up, so a
// 0 in a frame means that neither direction reported a release.
TEST_F(Controles, ReleasedNeverAnswersForTheStick) {
    conectar(1);
    std::vector<int> soltos;
    for (double v : {0.0, 1.0, 1.0, 0.0, -1.0, 0.0}) {
        quadro({eixo(1, PadAxis::LeftX, v)});
        soltos.push_back(botao(1, 2, Botao::Direita) + botao(1, 2, Botao::Esquerda));
    }
    EXPECT_EQ(soltos, (std::vector<int>(6, 0)));
}

// Ctrl fills the tables of the slots without keys but is player 2's run key alone: held, it
// answers for that one button and for no button of any other slot, on every platform.
TEST_F(Controles, CtrlIsPlayerTwosRunKeyAndNothingElse) {
    // The value -1 matches no slot of the loop, so on those platforms each answer is expected to
    // be 0.
    struct Caso {
        engine::PlatformKind plataforma;
        int slot_da_corrida;  // -1: no slot runs with Ctrl
    };
    for (Caso c : {Caso{engine::PlatformKind::Desktop, 2}, Caso{engine::PlatformKind::Phone, -1},
                   Caso{engine::PlatformKind::Console, -1}}) {
        plataforma = c.plataforma;
        // Rebinds the keys for the platform of this case; setting the member alone would leave the
        // previous tables in place.
        Inic_Controles(e, plataforma);
        quadro({tecla_desce(engine::key::Ctrl)});
        for (int modo : {Modo::Pressionado, Modo::Segurado})
            for (int slot = 0; slot < kDispositivos; ++slot)
                for (int b = 0; b < Botao::Total; ++b) {
                    const bool corre = slot == c.slot_da_corrida && b == Botao::U;
                    EXPECT_EQ(botao(slot, modo, b), corre ? 1 : 0)
                        << int(plataforma) << " slot " << slot << " button " << b;
                }
        // Besides testing the release, this lets the key go so that the next platform's event is a
        // new press.
        quadro({tecla_sobe(engine::key::Ctrl)});
        EXPECT_EQ(botao(0, Modo::Solto, Botao::O), 0);
        EXPECT_EQ(botao(c.slot_da_corrida < 0 ? 4 : 2, Modo::Solto, Botao::U),
                  c.slot_da_corrida < 0 ? 0 : 1);
    }
    // The tables themselves keep their values.
    Inic_Controles(e, engine::PlatformKind::Desktop);
    // Code 17 stays in the tables of these slots even though queries for them ignore it.
    for (int slot : {0, 4, 5, 6, 7, 8}) EXPECT_EQ(tecla(e, slot, Botao::Start), engine::key::Ctrl);
}

// It is Ctrl that is ignored in slot 4, not the slot: with F5 in its table the Start button
// answers.
TEST_F(Controles, AnotherKeySetIntoAKeylessSlotStillAnswers) {
    e.botaoStart[4] = engine::key::F1 + 4;
    quadro({tecla_desce(engine::key::F1 + 4)});
    EXPECT_EQ(botao(4, Modo::Pressionado, Botao::Start), 1);
}

// Z is L2 for slots 1, 2 and 3 at once, and P is both Y and R1 of slot 2, so one key can press
// several buttons.
TEST_F(Controles, SharedKeysAnswerForSeveralButtons) {
    quadro({tecla_desce(engine::key::A + ('Z' - 'A')), tecla_desce(engine::key::A + ('P' - 'A'))});
    for (int slot : {1, 2, 3}) EXPECT_EQ(botao(slot, 0, Botao::L2), 1) << slot;
    EXPECT_EQ(botao(2, 0, Botao::Y), 1);
    EXPECT_EQ(botao(2, 0, Botao::R1), 1);
}

// Bad modes and bad button numbers answer 0 but still take one off the slot's timer: four
// questions, 10 - 4 = 6. Buttons run from 0 to 12, so 13 is the first one out of range. Slots 9
// and -1 lie outside the nine slots.
TEST_F(Controles, OutOfRangeQueriesAnswerZeroButStillCountTheTimer) {
    conectar(1);
    quadro({tecla_desce(engine::key::Ctrl)});
    e.tempo[4] = 10;
    EXPECT_EQ(botao(4, 3, Botao::O), 0);
    EXPECT_EQ(botao(4, -1, Botao::O), 0);
    EXPECT_EQ(botao(4, 0, 13), 0);
    EXPECT_EQ(botao(4, 0, -1), 0);
    EXPECT_EQ(e.tempo[4], 6);
    EXPECT_EQ(botao(9, 0, Botao::O), 0);
    EXPECT_EQ(botao(-1, 0, Botao::O), 0);
}

// F1 and the gamepad's Start are both down, yet the second form answers 0 in the three modes,
// while its queries bring the timer from 3 to 0. The first form's 1 at the end shows that the
// button really was pressed.
TEST_F(Controles, SecondFormKnowsNoStartButton) {
    conectar(1);
    quadro({tecla_desce(engine::key::F1), botao_desce(1, PadButton::Start),
            tecla_desce(engine::key::A + ('G' - 'A'))});
    e.tempo[1] = 3;
    for (int modo = 0; modo < 3; ++modo)
        EXPECT_EQ(Checar_BotaoA(e, input, kFps, plataforma, 1, modo, Botao::Start), 0);
    EXPECT_EQ(e.tempo[1], 0);
    EXPECT_EQ(Checar_BotaoA(e, input, kFps, plataforma, 1, 0, Botao::O), 1);
    EXPECT_EQ(botao(1, 0, Botao::Start), 1);
}

}  // namespace
}  // namespace game
