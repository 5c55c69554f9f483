#pragma once
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "player/view/ScreenItem.h"

namespace gameplayer {

// Walks the scene objects depth first, in order, and lists the visible widgets:
// texts that are not empty, input fields, buttons and sliders. A hidden object hides
// its subtree. A button's or slider's caption is its own text together with the texts
// of its children that hold only a text; those children are not listed again.
// Buttons and fields are numbered from 1 in the order they are met.
class ScreenReader {
public:
    static std::vector<ScreenItem> Read(const std::vector<std::shared_ptr<engine::SceneObject>>& roots);
};

}  // namespace gameplayer
