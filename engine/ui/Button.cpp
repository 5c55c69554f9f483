#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Button::Click() {
    if (!Object().ActiveInTree()) return;
    // A handler may destroy the button's object: it stays in memory until the click ends.
    const auto keep = Object().shared_from_this();
    auto handlers = handlers_;  // a handler may change the list
    for (auto& h : handlers) h();
}

}  // namespace engine
