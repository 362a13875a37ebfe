// SPDX-License-Identifier: GPL-3.0-or-later
// The source of chance that every draw of the quiz is handed: the draws keep no generator of their
// own, so that the window seeds the one it owns and a test can hand in a script.
#pragma once

#include "platform/random.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace gradung {

// A whole number from 0 to bound - 1, each with the same chance.
class TChance {
public:
    // The window's generator, called directly: the draw of a question may call it millions of
    // times as a long list runs out.
    TChance(TRandom& random) : random_(&random) {}
    // Any other source, such as a test's script.
    explicit TChance(std::function<int32_t(int32_t)> source) : source_(std::move(source)) {}

    int32_t operator()(int32_t bound) const {
        return random_ != nullptr ? random_->Random(bound) : source_(bound);
    }

private:
    TRandom* random_ = nullptr;
    std::function<int32_t(int32_t)> source_;
};

} // namespace gradung
