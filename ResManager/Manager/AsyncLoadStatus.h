#pragma once

namespace ResModule {

// Where a pending load of the resource manager stands. Succeeded and Failed are final.
enum class AsyncLoadStatus {
    Loading = 0,
    Succeeded = 1,
    Failed = 2,
};

}  // namespace ResModule
