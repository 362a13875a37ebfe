// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include <chrono>

namespace gradung {

namespace {

// SplitMix64 spreads any seed, 0 included, over the whole state of xoshiro256**.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// One step of xoshiro256** (Blackman and Vigna): fast, small, and good in every bit.
uint64_t Next(uint64_t (&s)[4]) {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

} // namespace

void TRandom::Seed(uint64_t seed) {
    for (auto& word : state_) {
        word = SplitMix64(seed);
    }
}

int32_t TRandom::Random(int32_t bound) {
    if (bound < 1) {
        return 0;
    }
    // Multiply-and-shift with rejection (Lemire) on the top 32 bits: every value below bound has
    // the same chance, with no modulo bias.
    const auto range = static_cast<uint32_t>(bound);
    const uint32_t limit = static_cast<uint32_t>(-range) % range; // 2^32 mod range
    for (;;) {
        const auto draw = static_cast<uint32_t>(Next(state_) >> 32);
        const uint64_t product = static_cast<uint64_t>(draw) * range;
        if (static_cast<uint32_t>(product) >= limit) {
            return static_cast<int32_t>(product >> 32);
        }
    }
}

uint64_t TickCount() {
    // The steady clock counts from system start on Linux and Windows, and never jumps back.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

} // namespace gradung
