/*
 * Checks how default_save_dir picks and creates its folder from the environment. Each test points
 * the variables at a temporary directory and restores them on leaving.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "game/game.hpp"
#include "game/state/pasta_temporaria.hpp"

namespace game {
namespace {

// Sets an environment variable for the life of the object.
class Variavel {
  public:
    Variavel(const char* nome, const std::string& valor) : nome_(nome) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned.
        if (const char* antes = std::getenv(nome)) antes_ = antes;
        ::setenv(nome, valor.c_str(), 1);
    }
    ~Variavel() {
        // A variable that was unset is removed again, not left behind as an empty one.
        if (antes_)
            ::setenv(nome_, antes_->c_str(), 1);
        else
            ::unsetenv(nome_);
    }

  private:
    // Just the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* nome_;
    std::optional<std::string> antes_;
};

TEST(DefaultSaveDir, IsTheGamesFolderInTheUsersDataDirectoryAndExists) {
    teste::PastaTemporaria pasta;
    Variavel xdg("XDG_DATA_HOME", pasta.str());
    std::string dir = default_save_dir();
    EXPECT_EQ(std::filesystem::path(dir), pasta.caminho() / "cerejeira");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(DefaultSaveDir, ARelativeDataDirectoryIsIgnoredForTheHomeOne) {
    teste::PastaTemporaria pasta;
    Variavel xdg("XDG_DATA_HOME", "relative/place");
    Variavel home("HOME", pasta.str());
    EXPECT_EQ(std::filesystem::path(default_save_dir()),
              pasta.caminho() / ".local" / "share" / "cerejeira");
    // The ignored path must not have been created under the working directory either.
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

}  // namespace
}  // namespace game
