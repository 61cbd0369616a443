#include "fuzz/targets.hpp"

// One fuzzer executable per target: CEREJEIRA_FUZZ_TARGET names the target's function.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::CEREJEIRA_FUZZ_TARGET(data, size)) __builtin_trap();
    return 0;
}
