/*
 * Turns the game state into JSON and applies FIELD=VALUE assignments to it, both by walking
 * para_cada_campo. For an assignment, separar splits the text, atribuir_campo finds the field by
 * name, atribuir goes down one table level per index, and atribuir_valor converts the text to the
 * type it reaches. A failure at any of these steps leaves the state as it was and puts the reason
 * in the error string.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>
#include "assets/one_line.hpp"

#include "engine/room.hpp"
#include "game/game.hpp"
#include "game/state/campos_estado.hpp"
#include "game/state/traducoes.hpp"

namespace game {

namespace {

// Chooses at compile time between going into a table and handling a single value, which is what
// ends the recursion in para_json and atribuir.
template <class T>
struct EhTabela : std::false_type {};
template <class T, std::size_t N>
struct EhTabela<std::array<T, N>> : std::true_type {};

template <class T>
nlohmann::json para_json(const T& v) {
    if constexpr (EhTabela<T>::value) {
        nlohmann::json a = nlohmann::json::array();
        // Nesting is kept: vidas becomes four arrays of two numbers each.
        for (const auto& x : v) a.push_back(para_json(x));
        return a;
    } else {
        return v;
    }
}

std::optional<double> numero_de(std::string_view s) {
    double v = 0;
    auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole text, so "3x" and an empty value are refused, and so is NaN.
    if (erro != std::errc() || fim != s.data() + s.size() || std::isnan(v)) return std::nullopt;
    return v;
}

struct Atribuicao {
    std::string campo;
    std::vector<int> indices;
    std::string valor;
};

std::optional<int> indice_de(std::string_view s) {
    int i = 0;
    auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), i);
    // Refusing negatives here is what lets atribuir cast an index to an unsigned size without
    // changing it.
    if (erro != std::errc() || fim != s.data() + s.size() || i < 0) return std::nullopt;
    return i;
}

// "vidas[2][1]=5" gives campo "vidas", indices {2, 1} and valor "5". Only the first '=' splits, so
// a text value may contain more of them.
std::optional<Atribuicao> separar(const std::string& texto, std::string& erro) {
    auto igual = texto.find('=');
    if (igual == std::string::npos) {
        erro = "expected FIELD=VALUE, got '" + texto + "'";
        return std::nullopt;
    }
    std::string_view alvo(texto.data(), igual);
    Atribuicao a;
    a.valor = texto.substr(igual + 1);
    // Without a bracket this is the full length, which leaves resto empty and the index list too.
    auto colchete = std::min(alvo.find('['), alvo.size());
    a.campo = std::string(alvo.substr(0, colchete));
    for (std::string_view resto = alvo.substr(colchete); !resto.empty();) {
        auto fecha = resto.find(']');
        auto i = resto[0] == '[' && fecha != std::string_view::npos
                     ? indice_de(resto.substr(1, fecha - 1))
                     : std::nullopt;
        // Also catches a missing ']' and stray text between or after brackets, so fecha is a real
        // position by the time the prefix is removed.
        if (!i) {
            erro = "bad index in '" + std::string(alvo) + "'";
            return std::nullopt;
        }
        a.indices.push_back(*i);
        resto.remove_prefix(fecha + 1);
    }
    return a;
}

// Holds references, so it must not outlive the call it is built for.
struct Contexto {
    const Atribuicao& a;
    TipoCampo tipo;
    const engine::RoomRegistry& salas;
    std::string& erro;
};

bool atribuir_valor(std::string& alvo, const Contexto& c) {
    alvo = c.a.valor;
    return true;
}

bool atribuir_valor(double& alvo, const Contexto& c) {
    auto v = numero_de(c.a.valor);
    if (!v) {
        c.erro = c.a.campo + " takes a number, not '" + c.a.valor + "'";
        return false;
    }
    alvo = *v;
    return true;
}

bool atribuir_valor(int& alvo, const Contexto& c) {
    // A value that matches no room name falls through to the number parse, so -1 can still be
    // given for no room.
    if (c.tipo == TipoCampo::Sala) {
        if (const engine::RoomDef* sala = c.salas.find(c.a.valor)) {
            alvo = sala->number;
            return true;
        }
    }
    auto v = numero_de(c.a.valor);
    // The bound keeps the conversion to int in range and stops infinity, which would pass the
    // whole-number test.
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e9) {
        c.erro = c.a.campo +
                 (c.tipo == TipoCampo::Sala ? " takes a room name or number, not '"
                                            : " takes a whole number, not '") +
                 c.a.valor + "'";
        return false;
    }
    alvo = int(*v);
    return true;
}

template <class T>
bool atribuir(T& alvo, std::span<const int> indices, const Contexto& c) {
    if constexpr (EhTabela<T>::value) {
        if (indices.empty()) {
            c.erro = c.a.campo + " is a table: give every index, e.g. " + c.a.campo + "[0]";
            return false;
        }
        if (std::size_t(indices[0]) >= alvo.size()) {
            c.erro = "index " + std::to_string(indices[0]) + " of " + c.a.campo +
                     " is out of range 0.." + std::to_string(alvo.size() - 1);
            return false;
        }
        // Each level uses up one index, so a value is reached only when the count of indices
        // equals the table's depth.
        return atribuir(alvo[indices[0]], indices.subspan(1), c);
    } else {
        if (!indices.empty()) {
            c.erro = c.a.campo + " has no index there";
            return false;
        }
        return atribuir_valor(alvo, c);
    }
}

}  // namespace

void estado_to_json(const Estado_Jogo& e, nlohmann::json& out) {
    out = nlohmann::json::object();
    para_cada_campo(
        e, [&](const char* nome, const auto& campo, TipoCampo) { out[nome] = para_json(campo); });
}

namespace {

bool atribuir_campo(Estado_Jogo& e, const std::string& assignment,
                    const engine::RoomRegistry& rooms, std::string& error) {
    auto a = separar(assignment, error);
    if (!a) return false;
    bool achou = false, certo = false;
    para_cada_campo(e, [&](const char* nome, auto& campo, TipoCampo tipo) {
        // The walk can't be stopped early, so once the field is found the remaining calls do
        // nothing.
        if (achou || a->campo != nome) return;
        achou = true;
        certo = atribuir(campo, a->indices, Contexto{*a, tipo, rooms, error});
    });
    // A field that was found but refused its value has already set its own message, which this
    // must not replace.
    if (!achou) error = "the game state has no field '" + a->campo + "'";
    // A new language takes effect as the flag's change does: the texts come from it again.
    if (certo && a->campo == "lingua") Traducoes(e);
    return certo;
}

}  // namespace

// The messages quote the assignment, which may hold any character.
bool set_estado_field(Estado_Jogo& e, const std::string& assignment,
                      const engine::RoomRegistry& rooms, std::string& error) {
    if (atribuir_campo(e, assignment, rooms, error)) return true;
    error = assets::one_line(error);
    return false;
}

}  // namespace game
