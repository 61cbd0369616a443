#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/state/inic_jogo.hpp"
#include "game/state/pasta_temporaria.hpp"
#include "game/state/save_file.hpp"
#include "game/worldmap/continues.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// A save file that exists and cannot be read, and what its place holds afterwards.
struct SaveIlegivel {
    const char* nome;
    std::function<void(const fs::path&)> criar;
    const char* motivo;
    std::function<std::string(const fs::path&)> retrato;
};

std::string tipo(const fs::path& p) {
    return std::to_string(int(fs::symlink_status(p).type()));
}

const SaveIlegivel kCasos[] = {
    {"directory", [](const fs::path& p) { fs::create_directory(p); }, "is a directory", tipo},
    {"fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, "is a FIFO", tipo},
    {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
     "is a character device", [](const fs::path& p) { return fs::read_symlink(p).string(); }},
    {"too_big",
     [](const fs::path& p) {
         teste::escrever(p, "[Vidas]\nPlayer0_1 = 7\n" + std::string(1 << 20, ';'));
     },
     "holds more than 1048576 bytes", [](const fs::path& p) { return teste::ler(p); }},
};

class SaveQueNaoSeLe : public ::testing::TestWithParam<SaveIlegivel> {
  protected:
    fs::path arquivo() const { return fs::path(t.jogo.save_dir) / "save_one.ini"; }
    std::vector<std::string> na_pasta() const {
        std::vector<std::string> nomes;
        for (const auto& f : fs::directory_iterator(t.jogo.save_dir))
            nomes.push_back(f.path().filename().string());
        return nomes;
    }
    testsupport::GameWorld t;
};

// The boot reads the save twice and the maps save on every entry: the file is named once,
// with the reason, and its place is left exactly as it was, through an erase too.
TEST_P(SaveQueNaoSeLe, IsNamedOnceAndNeverWrittenNorErased) {
    const SaveIlegivel& c = GetParam();
    t.start(assettest::game_world_setup());
    c.criar(arquivo());
    const std::string antes = c.retrato(arquivo());

    ::testing::internal::CaptureStderr();
    boot_state(*t.world);
    t.e().vidas[0] = {1, 2};
    Salvar_Jogo(*t.world, "save_one");
    Salvar_Jogo(*t.world, "save_one");
    const bool apagou = Apagar_Dados(*t.world);
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(arquivo().string()), std::string::npos) << log;
    EXPECT_NE(log.find(c.motivo), std::string::npos) << log;
    EXPECT_FALSE(apagou);
    EXPECT_EQ(c.retrato(arquivo()), antes);
    EXPECT_EQ(na_pasta(), std::vector<std::string>{"save_one.ini"});
    EXPECT_EQ(t.e().vidas[0][0], 1);  // what was played stays in the state
}

TEST_P(SaveQueNaoSeLe, LeavesTheBootState) {
    t.start(assettest::game_world_setup());
    GetParam().criar(arquivo());
    ::testing::internal::CaptureStderr();
    boot_state(*t.world);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(t.e().vidas[0][1], 3);
    EXPECT_EQ(t.e().lingua, 1);
    EXPECT_EQ(t.e().jogador_mapa_x, 328);
    EXPECT_EQ(t.e().jogador_mapa_y, 264);
}

INSTANTIATE_TEST_SUITE_P(Casos, SaveQueNaoSeLe, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Saves cut short by a crash leave their temporary files behind; the boot removes those of
// the save's own pattern and nothing else.
TEST(TemporariosDoSave, TheBootRemovesOnlyItsOwnLeftovers) {
    testsupport::GameWorld t;
    t.start(assettest::game_world_setup());
    const fs::path pasta = t.jogo.save_dir;
    const std::vector<std::string> velhos = {".save_one.ini.a1B2c3", ".save_one.ini.ZZZZZZ"};
    const std::vector<std::string> alheios = {
        ".save_one.ini.abc",      // not six characters
        ".save_one.ini.abc-de",   // not mkstemp's characters
        ".save_one.ini.abcdefg",  // seven
        "save_one.ini.a1B2c3",    // not hidden
        ".save_two.ini.a1B2c3",   // another file's
        ".outro.txt",
    };
    for (const auto& n : velhos) teste::escrever(pasta / n, "[Geral]\n");
    for (const auto& n : alheios) teste::escrever(pasta / n, "kept");
    fs::create_directory(pasta / ".save_one.ini.Dir123");

    boot_state(*t.world);

    for (const auto& n : velhos) EXPECT_FALSE(fs::exists(pasta / n)) << n;
    for (const auto& n : alheios) EXPECT_EQ(teste::ler(pasta / n), "kept") << n;
    EXPECT_TRUE(fs::is_directory(pasta / ".save_one.ini.Dir123"));
    EXPECT_TRUE(fs::is_regular_file(pasta / "save_one.ini"));
}

}  // namespace
}  // namespace game
