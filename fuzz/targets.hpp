#pragma once

#include <cstddef>
#include <cstdint>

// Each target takes one input of any bytes and answers whether what the game made of it
// holds up: no crash, no undefined behaviour (under the sanitizers), refusals in one line,
// and what was read writes back the same. libFuzzer drives them in the fuzzing build; the
// test suite runs them over their committed corpora.
namespace fuzz {

bool save_file(const std::uint8_t* data, std::size_t size);
bool input_script(const std::uint8_t* data, std::size_t size);
bool set_field(const std::uint8_t* data, std::size_t size);
bool room_file(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
