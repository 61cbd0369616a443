#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/game.hpp"

namespace game {

// The save file of base name `nome` in the game's save directory: `nome` + ".ini".
std::filesystem::path caminho_save(const Jogo& jogo, const std::string& nome);

// Writes every persistent field, keeping the keys of the file that the game does not know.
// The file is replaced whole or not at all; a failure is logged to standard error only. A
// file that exists but cannot be read is never replaced: its progress may still be there.
void Salvar_Jogo(Jogo& jogo, const std::string& nome);
void Salvar_Jogo(engine::World& world, const std::string& nome);

// Reads the persistent fields back if the file exists (a missing key takes its default)
// and opens the first level of world 0 and of every world whose previous one is finished.
// A file that exists but cannot be read (no right to it, not a regular file, far too big)
// leaves the state as it is, is named once on standard error with the reason, and is not
// written for the rest of the run.
void Carregar_Jogo(Jogo& jogo, const std::string& nome);
void Carregar_Jogo(engine::World& world, const std::string& nome);

// The text Salvar_Jogo writes: `antigo`, the file's old text, with every persistent field
// set; nothing when it cannot be composed.
std::optional<std::string> Texto_Save(const Estado_Jogo& e, const std::string& antigo);

// The persistent fields from the text of a save file, as Carregar_Jogo reads them.
void Ler_Save(Estado_Jogo& e, const std::string& dados);

// Whether something stands at the save file's path, readable or not.
bool save_existe(const Jogo& jogo, const std::string& nome);

// Removes the temporary files that saves cut short by a crash left in the save directory
// (".save_one.ini.XXXXXX" beside "save_one.ini"), and nothing else.
void Limpar_Temporarios(const Jogo& jogo, const std::string& nome);

}  // namespace game
