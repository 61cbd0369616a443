#include "game/state/save_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include <SimpleIni.h>

#include "engine/numbers.hpp"
#include "game/state/mundos.hpp"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSecoesFases[kMundos] = {"Fases Greenlands", "Fases Gelo", "Fases Cogumelo",
                                               "Fases Doce", "Fases Criancas"};

// What a value read from the file is brought into. The digits are frames of the HUD and the
// world a table index; any other number is only kept finite and far from the limits of
// whole-number arithmetic, which no value of the game comes near.
struct Faixa {
    double minimo, maximo;
};
constexpr double kEnorme = 1e6;
constexpr Faixa kQualquer{-kEnorme, kEnorme};
constexpr Faixa kDigito{0, 9};
constexpr Faixa kMundo{0, kMundos - 1};

// Every key of the file in the order the writer emits it, with its field, the value read
// when the key is missing and the range a read value is brought into.
template <class E, class F>
void para_cada_chave(E& e, F&& f) {
    for (int p = 0; p < kSlots; ++p) {
        std::string jogador = "Player" + std::to_string(p);
        f("Vidas", jogador + "_0", e.vidas[p][0], 0.0, kDigito);
        f("Vidas", jogador + "_1", e.vidas[p][1], 0.0, kDigito);
        f("Continues", jogador, e.continues_usados[p], 0.0, kQualquer);
        f("Power_Ups", jogador, e.power_up[p], 0.0, kQualquer);
    }
    f("Moedas", "0", e.moedas[0], 0.0, kDigito);
    f("Moedas", "1", e.moedas[1], 0.0, kDigito);
    f("Geral", "Jogador Mapa X", e.jogador_mapa_x, 328.0, kQualquer);
    f("Geral", "Jogador Mapa Y", e.jogador_mapa_y, 328.0, kQualquer);
    f("Geral", "Mapa Atual", e.mundo_Atual, 0.0, kMundo);
    f("Geral", "Idioma", e.lingua, 0.0, kQualquer);
    for (int w = 0; w < kMundos; ++w) {
        for (int i = 0; i <= ultima_entrada(e, w); ++i) {
            std::string n = std::to_string(i);
            f(kSecoesFases[w], "fase" + n, e.fase_bloqueada[i][w], 0.0, kQualquer);
            f(kSecoesFases[w], "fase_terminada" + n, e.fase_terminada[i][w], 0.0, kQualquer);
            f(kSecoesFases[w], "cherry0_" + n, e.fase_cherry0[i][w], 0.0, kQualquer);
            f(kSecoesFases[w], "cherry1_" + n, e.fase_cherry1[i][w], 0.0, kQualquer);
            f(kSecoesFases[w], "cherry2_" + n, e.fase_cherry2[i][w], 0.0, kQualquer);
        }
    }
}

// The shortest text that reads back as the same number.
std::string numero_texto(double v) {
    char buf[32];
    auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, v);
    return erro == std::errc() ? std::string(buf, fim) : std::string("0");
}

// A whole value that spells a number; NaN is not one. Numbers beyond the range of reals
// read as infinite (or zero, when too small), like any other huge number.
std::optional<double> numero_de(std::string_view texto) {
    if (texto.size() > 1 && texto[0] == '+' && texto[1] != '-') texto.remove_prefix(1);
    double v = 0;
    auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (fim != texto.data() + texto.size()) return std::nullopt;
    if (erro == std::errc::result_out_of_range)
        v = std::strtod(std::string(texto).c_str(), nullptr);
    else if (erro != std::errc())
        return std::nullopt;
    if (std::isnan(v)) return std::nullopt;
    return v;
}

std::optional<std::string> conteudo(const fs::path& caminho) {
    std::error_code erro;
    if (!fs::is_regular_file(caminho, erro)) return std::nullopt;
    std::ifstream in(caminho, std::ios::binary);
    if (!in) return std::nullopt;
    std::string dados{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return dados;
}

void iniciar_ini(CSimpleIniA& ini) {
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetQuotes(true);
}

bool escrever_tudo(int fd, const std::string& dados) {
    const char* p = dados.data();
    std::size_t falta = dados.size();
    while (falta > 0) {
        ssize_t n = ::write(fd, p, falta);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        falta -= std::size_t(n);
    }
    return true;
}

// Writes a temporary file beside the destination and renames it over the old one, so that
// a crash or a full disk at any moment leaves either the old file or the new one, whole.
bool substituir_arquivo(const fs::path& destino, const std::string& dados, std::string& erro) {
    std::string modelo =
        (destino.parent_path() / ("." + destino.filename().string() + ".XXXXXX")).string();
    std::vector<char> temporario(modelo.begin(), modelo.end());
    temporario.push_back('\0');
    int fd = ::mkstemp(temporario.data());
    if (fd < 0) {
        erro = std::strerror(errno);
        return false;
    }
    bool escrito = escrever_tudo(fd, dados) && ::fsync(fd) == 0;
    if (!escrito) erro = std::strerror(errno);
    if (::close(fd) != 0 && escrito) {
        escrito = false;
        erro = std::strerror(errno);
    }
    if (escrito && ::rename(temporario.data(), destino.c_str()) != 0) {
        escrito = false;
        erro = std::strerror(errno);
    }
    if (!escrito) ::unlink(temporario.data());
    return escrito;
}

void abrir_fases_iniciais(Estado_Jogo& e) {
    e.fase_bloqueada[0][0] = 0;
    for (int w = 1; w < kMundoCriancas; ++w) {
        int ultima = ultima_entrada(e, w - 1) - 1;
        if (engine::num::eq(e.fase_terminada[ultima][w - 1], 1)) e.fase_bloqueada[0][w] = 0;
    }
}

}  // namespace

fs::path caminho_save(const Jogo& jogo, const std::string& nome) {
    return fs::path(jogo.save_dir) / (nome + ".ini");
}

void Salvar_Jogo(const Jogo& jogo, const std::string& nome) {
    fs::path caminho = caminho_save(jogo, nome);
    CSimpleIniA ini;
    iniciar_ini(ini);
    if (auto antigo = conteudo(caminho)) ini.LoadData(*antigo);
    para_cada_chave(jogo.estado,
                    [&](const char* secao, const std::string& chave, double valor, double, Faixa) {
                        ini.SetValue(secao, chave.c_str(), numero_texto(valor).c_str());
                    });
    std::string dados;
    std::string erro;
    if (ini.Save(dados) < 0)
        erro = "the file could not be composed";
    else if (substituir_arquivo(caminho, dados, erro))
        return;
    std::cerr << "cerejeira: could not save " << caminho.string() << ": " << erro << '\n';
}

void Carregar_Jogo(Jogo& jogo, const std::string& nome) {
    fs::path caminho = caminho_save(jogo, nome);
    std::error_code erro;
    if (!fs::exists(caminho, erro)) return;
    auto dados = conteudo(caminho);
    if (!dados) return;
    CSimpleIniA ini;
    iniciar_ini(ini);
    ini.LoadData(*dados);
    para_cada_chave(jogo.estado, [&](const char* secao, const std::string& chave, double& campo,
                                     double padrao, Faixa faixa) {
        auto lido = numero_de(ini.GetValue(secao, chave.c_str(), ""));
        campo = lido ? std::clamp(*lido, faixa.minimo, faixa.maximo) : padrao;
    });
    abrir_fases_iniciais(jogo.estado);
}

void Salvar_Jogo(engine::World& world, const std::string& nome) {
    Salvar_Jogo(jogo(world), nome);
}

void Carregar_Jogo(engine::World& world, const std::string& nome) {
    Carregar_Jogo(jogo(world), nome);
}

}  // namespace game
