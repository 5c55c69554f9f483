/*
 * Checks the test server itself, its faults and its request counts, through real requests. Fetch
 * sends one GET and pumps it to its end before returning, so the requests of the test reach the
 * server one after another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/http/WebRequest.h"
#include "tests/engine/http/HttpFixture.h"
#include "tests/support/HttpPump.h"

using namespace engine;
using namespace httptest;
using testsupport::PumpUntilDone;

namespace {

class LoopbackServerTest : public HttpFixture {
protected:
    WebRequestResult Fetch(const std::string& path) {
        auto request = WebRequest::Get(server.Url(path));
        request->Send();
        EXPECT_TRUE(PumpUntilDone(*request));
        return request->Result();
    }
};

// Later layers count retries: a fault for a number of requests, then normal service.
TEST_F(LoopbackServerTest, AFaultForSomeRequestsThenNormalServiceAndCounts) {
    server.WriteFile("resVer.txt", "7");
    // The last argument limits the fault to two requests: fetches one and two get the 503, the
    // third gets the file, and all three are counted, failed or not.
    server.SetStatus("/resVer.txt", 503, 2);
    std::vector<WebRequestResult> results;
    for (int i = 0; i < 3; ++i) results.push_back(Fetch("/resVer.txt"));
    EXPECT_EQ(results, (std::vector<WebRequestResult>{WebRequestResult::ProtocolError,
                                                      WebRequestResult::ProtocolError, WebRequestResult::Success}));
    EXPECT_EQ(server.RequestCount("/resVer.txt"), 3);
    EXPECT_EQ(server.RequestCount("/other"), 0);

    server.SetCloseConnection("/resVer.txt");
    EXPECT_EQ(Fetch("/resVer.txt"), WebRequestResult::ConnectionError);
    server.ClearFaults();
    EXPECT_EQ(Fetch("/resVer.txt"), WebRequestResult::Success);
    server.ResetCounts();
    EXPECT_EQ(server.RequestCount("/resVer.txt"), 0);
}

}  // namespace
