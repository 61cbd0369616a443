#pragma once

#include <filesystem>
#include <string>

#include "game/game.hpp"

namespace game {

// The save file of base name `nome` in the game's save directory: `nome` + ".ini".
std::filesystem::path caminho_save(const Jogo& jogo, const std::string& nome);

// Writes every persistent field, keeping the keys of the file that the game does not know.
// The file is replaced whole or not at all; a failure is logged to standard error only.
void Salvar_Jogo(const Jogo& jogo, const std::string& nome);
void Salvar_Jogo(engine::World& world, const std::string& nome);

// Reads the persistent fields back if the file exists (a missing key takes its default)
// and opens the first level of world 0 and of every world whose previous one is finished.
void Carregar_Jogo(Jogo& jogo, const std::string& nome);
void Carregar_Jogo(engine::World& world, const std::string& nome);

}  // namespace game
