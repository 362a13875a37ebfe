// The source of chance that every draw of the quiz is handed: the draws keep no generator of their
// own, so that the window seeds the one it owns and a test can hand in a script.
#pragma once

#include "platform/random.h"

#include <cstdint>
#include <functional>

namespace gradung {

// A whole number from 0 to bound - 1, each with the same chance.
using TChance = std::function<int32_t(int32_t bound)>;

// random as a source of chance, for as long as random lives.
inline TChance ChanceOf(TRandom& random) {
    return [&random](int32_t bound) { return random.Random(bound); };
}

} // namespace gradung
