/*
 * Turns one seed into a repeatable stream of 64-bit numbers and shapes them into reals and
 * integers. Reseeding fills the four state words, and each later draw changes them through next(),
 * so one extra draw shifts the results that follow.
 */
#include "engine/random.hpp"

namespace engine {

namespace {

// Advances x itself, so successive calls give reseed() a different word each time.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::real(double upper) {
    return double(next() >> 11) * 0x1.0p-53 * upper;
}

double Random::range(double low, double high) {
    return low + real(high - low);
}

int Random::integer(int upper) {
    // Returns without drawing, so the stream does not move on.
    if (upper <= 0) return 0;
    return int(next() % std::uint64_t(upper + 1));
}

int Random::integer_range(int low, int high) {
    if (high < low) return low;
    return low + integer(high - low);
}

std::uint64_t Random::state_hash() const {
    return s_[0] ^ rotl(s_[1], 13) ^ rotl(s_[2], 29) ^ s_[3];
}

}  // namespace engine
