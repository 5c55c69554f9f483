#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/CatchAndLog.h"

namespace ResModule {

// An event that anyone may add handlers to and remove them from, and that only its
// owner raises. Handlers run in the order they were added; a handler added or removed
// while the event is being raised takes effect from the next raise. A handler that
// throws is logged, and the others still run.
template <class Owner, class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    // Names one added handler, for its removal.
    using HandlerId = std::uint64_t;

    HandlerId Add(Handler handler) {
        const HandlerId id = ++lastId_;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }
    // False when no such handler is added.
    bool Remove(HandlerId id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == id) {
                handlers_.erase(it);
                return true;
            }
        }
        return false;
    }
    bool HasHandlers() const { return !handlers_.empty(); }
    bool Has(HandlerId id) const {
        for (const auto& entry : handlers_)
            if (entry.first == id) return true;
        return false;
    }

private:
    friend Owner;

    void Raise(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers)
            if (entry.second) engine::CatchAndLog([&] { entry.second(args...); }, "an event handler");
    }
    // Removes every handler; the ids go on counting, so an old id never names a new handler.
    void Clear() { handlers_.clear(); }

    std::vector<std::pair<HandlerId, Handler>> handlers_;
    HandlerId lastId_ = 0;
};

}  // namespace ResModule
