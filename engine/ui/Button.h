#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A clickable button; Click() runs its handlers in the order they were added.
class Button : public Component {
public:
    void AddClickHandler(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllHandlers() { handlers_.clear(); }
    size_t HandlerCount() const { return handlers_.size(); }
    // What a tap does; nothing when the button's object is hidden.
    void Click();

private:
    std::vector<std::function<void()>> handlers_;
};

}  // namespace engine
