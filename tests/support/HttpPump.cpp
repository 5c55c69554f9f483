#include "tests/support/HttpPump.h"

#include "engine/http/HttpClient.h"
#include "engine/http/WebRequest.h"

namespace testsupport {

bool PumpUntil(const std::function<bool()>& condition, int maxRounds) {
    for (int round = 0; round < maxRounds; ++round) {
        engine::HttpClient::Poll();
        if (condition()) return true;
        engine::HttpClient::Wait(100);
    }
    return condition();
}

bool PumpUntilDone(const engine::WebRequest& request, int maxRounds) {
    return PumpUntil([&] { return request.IsDone(); }, maxRounds);
}

}  // namespace testsupport
