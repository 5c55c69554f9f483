#pragma once
#include <functional>

namespace engine {
class WebRequest;
}

namespace testsupport {

// Polls the HTTP client, waiting on the transfers' sockets in between (not on a
// timer), until the condition holds; false when it still fails after maxRounds.
bool PumpUntil(const std::function<bool()>& condition, int maxRounds = 20000);
bool PumpUntilDone(const engine::WebRequest& request, int maxRounds = 20000);

}  // namespace testsupport
