#pragma once

#include <cmath>

// Every comparison between reals in the game allows this much slack, so that ten additions
// of 0.1 equal 1 and a fade in steps of 0.1 ends after exactly ten steps.
namespace engine::num {

inline constexpr double kTolerance = 1e-7;

inline bool eq(double a, double b) {
    return std::fabs(a - b) <= kTolerance;
}
inline bool ne(double a, double b) {
    return !eq(a, b);
}
inline bool lt(double a, double b) {
    return a < b - kTolerance;
}
inline bool gt(double a, double b) {
    return a > b + kTolerance;
}
inline bool le(double a, double b) {
    return !gt(a, b);
}
inline bool ge(double a, double b) {
    return !lt(a, b);
}

// A number used as a condition is true above one half.
inline bool truthy(double v) {
    return gt(v, 0.5);
}

inline int sign(double v) {
    return gt(v, 0) ? 1 : (lt(v, 0) ? -1 : 0);
}

// Rounds to the nearest whole number; an exact half goes away from zero.
inline double round_half_away(double v) {
    return std::round(v);
}

}  // namespace engine::num
