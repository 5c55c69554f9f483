#include "engine/bundle/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (done_)
        callback();
    else
        callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
    if (done_) return;
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& c : callbacks) c();
}

}  // namespace engine
