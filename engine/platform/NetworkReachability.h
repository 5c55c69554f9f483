#pragma once

namespace engine {

enum class NetworkReachability { None = 0, MobileData = 1, LocalNetwork = 2 };

}  // namespace engine
