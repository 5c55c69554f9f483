#pragma once
#include <functional>

namespace engine {

// Work posted from outside the frame (native callbacks, completions of engine
// operations, other threads) runs on the main thread in the next frame's delivery
// step. An exception from one delivery is logged and ends that delivery only.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs what was queued before the call; work posted meanwhile waits a frame.
    static void DeliverAll();
    static bool Empty();
    static void Clear();
};

}  // namespace engine
