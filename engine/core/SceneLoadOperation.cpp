/*
 * Completes a load once and tells its callbacks.
 */
#include "engine/core/SceneLoadOperation.h"

namespace engine {

void SceneLoadOperation::OnCompleted(std::function<void(SceneLoadOperation&)> callback) {
    if (done_)
        callback(*this);
    else
        callbacks_.push_back(std::move(callback));
}

void SceneLoadOperation::Complete(bool succeeded) {
    if (done_) return;
    // Set before the callbacks run, so one that registers another has it called at once.
    done_ = true;
    succeeded_ = succeeded;
    auto callbacks = std::move(callbacks_);
    for (auto& c : callbacks) c(*this);
}

}  // namespace engine
