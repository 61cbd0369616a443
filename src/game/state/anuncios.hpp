#pragma once

namespace game {

// The advertising units the phone build asks for.
inline constexpr const char* kAnuncioTelaCheia = "cerejeira-interstitial";
inline constexpr const char* kAnuncioBanner = "cerejeira-banner";

}  // namespace game
