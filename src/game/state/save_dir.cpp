#include <cstdlib>
#include <filesystem>

#include "game/game.hpp"

namespace game {

namespace fs = std::filesystem;

namespace {

// The base directory for the user's data files; relative settings are ignored, as the
// XDG rules ask.
fs::path dados_do_usuario() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share";
    return ".";
}

}  // namespace

std::string default_save_dir() {
    fs::path dir = dados_do_usuario() / "cerejeira";
    std::error_code erro;
    fs::create_directories(dir, erro);
    return dir.string();
}

}  // namespace game
