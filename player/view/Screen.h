#pragma once
#include <string>
#include <vector>

#include "player/view/ScreenItem.h"

namespace gameplayer {

// What the phone's screen shows at one moment: the active scene's visible widgets
// and the on-screen notices that still last.
struct Screen {
    std::string scene;
    std::vector<ScreenItem> items;
    std::vector<std::string> notices;

    // The button or field with that number; nullptr when none has it.
    const ScreenItem* Numbered(int number) const {
        for (const auto& item : items)
            if (item.number == number && number > 0) return &item;
        return nullptr;
    }
};

}  // namespace gameplayer
