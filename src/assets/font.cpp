/*
 * Finds a TrueType file for font0 by searching the font folders of the user and the system.
 * font_folders builds the search order from the environment, find_in walks one folder with its
 * subfolders, and find_font tries each name against the folders, throwing an AssetError when none
 * matches.
 */
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "assets/assets.hpp"

namespace assets {
namespace {

// Free fonts Debian ships; the first one found is font0.
const char* const kPreferredFonts[] = {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf",
                                       "LiberationSans-Bold.ttf", "FreeSansBold.ttf"};

// A variable set to an empty string counts as unset.
std::string env_or(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

// The font folders of the XDG base directory rules, the user's first.
std::vector<std::filesystem::path> font_folders() {
    std::vector<std::filesystem::path> out;
    std::string home = env_or("HOME", "");
    std::string data_home = env_or("XDG_DATA_HOME", home.empty() ? "" : home + "/.local/share");
    if (!data_home.empty()) out.push_back(std::filesystem::path(data_home) / "fonts");
    // Keeps the home folder's fonts in the search when XDG_DATA_HOME points elsewhere.
    if (!home.empty()) out.push_back(std::filesystem::path(home) / ".local/share/fonts");
    std::stringstream dirs(env_or("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string d; std::getline(dirs, d, ':');)
        if (!d.empty()) out.push_back(std::filesystem::path(d) / "fonts");
    return out;
}

std::string find_in(const std::filesystem::path& folder, const std::string& file) {
    // The error_code overloads make a missing folder give an empty result instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return "";
    auto options = std::filesystem::directory_options::skip_permission_denied |
                   std::filesystem::directory_options::follow_directory_symlink;
    for (std::filesystem::recursive_directory_iterator it(folder, options, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == file && it->is_regular_file(ec)) return it->path().string();
    }
    return "";
}

}  // namespace

std::string find_font() {
    std::vector<std::filesystem::path> folders = font_folders();
    // Names are the outer loop, so a preferred font in the last folder beats a lesser one in the
    // first.
    for (const char* name : kPreferredFonts)
        for (const auto& folder : folders)
            if (std::string found = find_in(folder, name); !found.empty()) return found;
    std::string searched, wanted;
    for (const auto& folder : folders) searched += (searched.empty() ? "" : ", ") + folder.string();
    for (const char* name : kPreferredFonts)
        wanted += (wanted.empty() ? "" : ", ") + std::string(name);
    throw AssetError("font0: none of " + wanted + " found in " + searched +
                     " (install fonts-dejavu-core)");
}

}  // namespace assets
