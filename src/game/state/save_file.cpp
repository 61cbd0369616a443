#include "game/state/save_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include <SimpleIni.h>

#include "assets/one_line.hpp"
#include "assets/regular_file.hpp"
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

// The save's text; nothing when there is no file. A file that is there but cannot be read
// is named once and kept from every later write.
std::optional<std::string> conteudo(Jogo& jogo, const fs::path& caminho) {
    if (jogo.saves_intocados.count(caminho.string())) return std::nullopt;
    std::string erro;
    auto dados = assets::read_regular_file(caminho.string(), assets::kMaxSaveFile, erro);
    if (dados) return dados;
    std::error_code sem_arquivo;
    if (fs::status(caminho, sem_arquivo).type() == fs::file_type::not_found) return std::nullopt;
    jogo.saves_intocados.insert(caminho.string());
    std::cerr << "cerejeira: the save file " << assets::one_line(caminho.string())
              << " cannot be read (" << erro
              << "); it is left as it is, and this run saves nothing\n";
    return std::nullopt;
}

// Template characters of mkstemp, which the temporary files' names end in.
bool sufixo_temporario(std::string_view s) {
    return s.size() == 6 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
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

void Salvar_Jogo(Jogo& jogo, const std::string& nome) {
    fs::path caminho = caminho_save(jogo, nome);
    auto antigo = conteudo(jogo, caminho);
    if (jogo.saves_intocados.count(caminho.string())) return;
    std::string erro;
    auto dados = Texto_Save(jogo.estado, antigo.value_or(""));
    if (!dados)
        erro = "the file could not be composed";
    else if (substituir_arquivo(caminho, *dados, erro))
        return;
    std::cerr << "cerejeira: could not save " << assets::one_line(caminho.string()) << ": " << erro
              << '\n';
}

std::optional<std::string> Texto_Save(const Estado_Jogo& e, const std::string& antigo) {
    CSimpleIniA ini;
    iniciar_ini(ini);
    ini.LoadData(antigo);
    para_cada_chave(e,
                    [&](const char* secao, const std::string& chave, double valor, double, Faixa) {
                        ini.SetValue(secao, chave.c_str(), numero_texto(valor).c_str());
                    });
    std::string dados;
    if (ini.Save(dados) < 0) return std::nullopt;
    return dados;
}

void Carregar_Jogo(Jogo& jogo, const std::string& nome) {
    fs::path caminho = caminho_save(jogo, nome);
    auto dados = conteudo(jogo, caminho);
    if (dados) Ler_Save(jogo.estado, *dados);
}

void Ler_Save(Estado_Jogo& e, const std::string& dados) {
    CSimpleIniA ini;
    iniciar_ini(ini);
    ini.LoadData(dados);
    para_cada_chave(e, [&](const char* secao, const std::string& chave, double& campo,
                           double padrao, Faixa faixa) {
        auto lido = numero_de(ini.GetValue(secao, chave.c_str(), ""));
        campo = lido ? std::clamp(*lido, faixa.minimo, faixa.maximo) : padrao;
    });
    abrir_fases_iniciais(e);
}

bool save_existe(const Jogo& jogo, const std::string& nome) {
    std::error_code erro;
    fs::file_status st = fs::status(caminho_save(jogo, nome), erro);
    return st.type() != fs::file_type::not_found;
}

void Limpar_Temporarios(const Jogo& jogo, const std::string& nome) {
    const std::string prefixo = "." + caminho_save(jogo, nome).filename().string() + ".";
    std::error_code erro;
    std::vector<fs::path> velhos;
    for (fs::directory_iterator it(jogo.save_dir, erro), fim; !erro && it != fim;
         it.increment(erro)) {
        const std::string n = it->path().filename().string();
        if (n.rfind(prefixo, 0) != 0 ||
            !sufixo_temporario(std::string_view(n).substr(prefixo.size())))
            continue;
        std::error_code tipo;
        if (it->symlink_status(tipo).type() == fs::file_type::regular) velhos.push_back(it->path());
    }
    for (const fs::path& p : velhos) fs::remove(p, erro);
}

void Salvar_Jogo(engine::World& world, const std::string& nome) {
    Salvar_Jogo(jogo(world), nome);
}

void Carregar_Jogo(engine::World& world, const std::string& nome) {
    Carregar_Jogo(jogo(world), nome);
}

}  // namespace game
