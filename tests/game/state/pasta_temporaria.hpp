/*
 * Gives each test a private directory on disk, plus helpers that read and write whole files byte
 * for byte.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace game::teste {

// A fresh directory under the system's temporary one, removed with everything in it.
class PastaTemporaria {
  public:
    PastaTemporaria() {
        std::string modelo =
            (std::filesystem::temp_directory_path() / "cerejeira-teste-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, hence the local, writable string.
        caminho_ = ::mkdtemp(modelo.data());
    }
    ~PastaTemporaria() {
        std::error_code erro;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(caminho_, erro);
    }
    // A copy would delete the directory while the other object still used it.
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    const std::filesystem::path& caminho() const { return caminho_; }
    std::string str() const { return caminho_.string(); }

  private:
    std::filesystem::path caminho_;
};

inline std::string ler(const std::filesystem::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void escrever(const std::filesystem::path& arquivo, const std::string& dados) {
    // The temporary stream closes at the end of the statement, so the data can be read back on
    // return. Earlier content is replaced.
    std::ofstream(arquivo, std::ios::binary) << dados;
}

}  // namespace game::teste
