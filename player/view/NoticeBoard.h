#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/android/sim/ShownNotice.h"

namespace gameplayer {

// The on-screen notices of the phone while they last: a short one for two seconds,
// a long one for three and a half, from when the view first saw it.
class NoticeBoard {
public:
    static constexpr double ShortSeconds = 2.0;
    static constexpr double LongSeconds = 3.5;

    // Takes the notices shown since the last call from the phone's list of every
    // notice shown (which only grows, unless the phone starts afresh); gives their texts.
    std::vector<std::string> Update(const std::vector<engine::ShownNotice>& shown, double now);
    // The texts that still last at that time, oldest first.
    std::vector<std::string> Current(double now) const;

private:
    struct Entry {
        std::string text;
        double until = 0;
    };
    size_t seen_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace gameplayer
