#pragma once

#include <initializer_list>
#include <string>

namespace assets {

// The kinds of art and sound file the game can draw or play.
enum class FileKind { Svg, Png, Wav, Midi };

// Checks a manifest's art or sound file by its first few hundred bytes, so that a file broken
// or misnamed is refused when the game loads rather than drawn blank or played silent later.
// Returns what was expected of the file when its name does not end in one of the `accepted`
// kinds or its first bytes are not those of the kind it is named; empty when it is sound.
// `shown` is the file's name as the message gives it.
std::string wrong_file_kind(const std::string& path, const std::string& shown,
                            std::initializer_list<FileKind> accepted);

}  // namespace assets
