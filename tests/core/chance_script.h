// SPDX-License-Identifier: GPL-3.0-or-later
// A source of chance that plays a script, for tests that must know every draw.
#pragma once

#include "quiz/chance.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gradung {

// Each draw takes the next value and records its bound. A draw past the end of the script throws,
// so that a draw that would not end, or one more than the test expects, fails instead.
class TScript {
public:
    explicit TScript(std::vector<int32_t> values) : values_(std::move(values)) {}

    TChance Chance() {
        return TChance([this](int32_t bound) {
            if (next_ == values_.size()) {
                throw std::runtime_error("the script has run out");
            }
            bounds.push_back(bound);
            return values_[next_++];
        });
    }

    // Plays values after those still to come.
    void Append(const std::vector<int32_t>& values) {
        values_.insert(values_.end(), values.begin(), values.end());
    }

    bool Done() const { return next_ == values_.size(); }

    std::vector<int32_t> bounds;

private:
    std::vector<int32_t> values_;
    std::size_t next_ = 0;
};

} // namespace gradung
