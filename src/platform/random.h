// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one source of chance: a seedable pseudo-random generator giving uniform whole
// numbers below a bound, and the system tick count it is seeded from.
#pragma once

#include <cstdint>

namespace gradung {

class TRandom {
public:
    explicit TRandom(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);

    // A whole number from 0 to bound - 1, each with the same chance; 0 when bound < 1.
    int32_t Random(int32_t bound);

private:
    uint64_t state_[4] = {};
};

// Milliseconds since the system started.
uint64_t TickCount();

} // namespace gradung
