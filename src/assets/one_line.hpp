#pragma once

#include <string>
#include <string_view>

namespace assets {

// The text with its control characters written out (\n, \t, \r, \xHH), so that a message
// quoting a name or a word from a file or an argument stays on one line.
std::string one_line(std::string_view text);

}  // namespace assets
