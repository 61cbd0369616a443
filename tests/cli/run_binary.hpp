#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace clitest {

struct Result {
    int code = -1;
    std::string out, err;
};

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A scratch folder of the test's own, removed when it ends.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("cerejeira-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
    static int& counter() {
        static int n = 0;
        return n;
    }
};

// What the shell puts before the binary to give it a real window on a virtual X display of
// its own, for this run only.
inline constexpr const char* kInAWindow =
    "SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1920x1080x24'";

inline bool xvfb_installed() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// Why a test of the game in a window is skipped when xvfb_installed() is false.
inline constexpr const char* kNoVirtualDisplay =
    "xvfb-run is not installed (tools/setup.sh installs it), so there is no virtual display to "
    "open the game's window on";

// Runs the game binary with `args` (already quoted for the shell) and a save folder of its own.
// `launcher`, when given, is the start of a shell command that the binary runs under, such as
// variables of its own environment or a program that gives it a display.
inline Result run_game(const std::string& args, const TempDir& dir,
                       const std::string& launcher = "") {
    const std::string out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
    const std::string command =
        launcher + " '" + CEREJEIRA_BINARY + "' " + args + " >'" + out + "' 2>'" + err + "'";
    int status = std::system(command.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}

}  // namespace clitest
