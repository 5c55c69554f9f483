#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Button::Click() {
    if (!Object().ActiveInHierarchy()) return;
    auto handlers = handlers_;  // a handler may change the list
    for (auto& h : handlers) h();
}

}  // namespace engine
