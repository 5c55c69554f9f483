#pragma once
#include <cstddef>

#include "engine/bundle/AsyncOperation.h"

namespace engine {

// The handle of Bundle::FreeUnusedAssetsAsync; tells how many assets it freed.
class FreeUnusedAssetsOperation : public AsyncOperation {
public:
    size_t FreedCount() const { return freed_; }

private:
    friend class Bundle;
    void Complete(size_t freed) {
        freed_ = freed;
        Finish();
    }

    size_t freed_ = 0;
};

}  // namespace engine
