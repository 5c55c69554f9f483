/*
 * Drives WebRequest and HttpClient against a loopback server and checks results, error texts,
 * progress, callbacks and the files left on disk. A test serves a file, arranges a fault if it
 * needs one, sends the request and then pumps, because a request ends and calls back only inside a
 * poll. Downloads write to a temporary file in the target's folder, so many tests put an old file
 * there first and list the folder afterwards. Tables of cases cover failures, body lengths and
 * stalls; the stall and frame tests replace the clock to control time.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/http/HttpClient.h"
#include "engine/http/WebRequest.h"
#include "tests/engine/http/HttpFixture.h"
#include "tests/support/HttpPump.h"

using namespace engine;
using namespace httptest;
using testsupport::LoopbackServer;
using testsupport::PumpUntil;
using testsupport::PumpUntilDone;

namespace {

class WebRequestTest : public HttpFixture {};

TEST_F(WebRequestTest, TextGetSucceedsAndCallsBackOnceInsidePoll) {
    server.WriteFile("hello.txt", "hello world");
    auto request = WebRequest::Get(server.Url("/hello.txt"));
    EXPECT_FALSE(request->StillRunning());  // not sent: nothing to wait for
    EXPECT_EQ(request->Result(), WebRequestResult::InProgress);
    int calls = 0;
    request->SetCompletionCallback([&](WebRequest& done) {
        ++calls;
        EXPECT_TRUE(done.IsDone());
    });

    // Sending must not call back by itself: the count is still 0 after it, and becomes 1 only
    // while the pump polls.
    request->Send();
    EXPECT_TRUE(request->StillRunning());
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PumpUntilDone(*request));

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_FALSE(request->StillRunning());
    EXPECT_EQ(request->Text(), "hello world");
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Url(), server.Url("/hello.txt"));
    EXPECT_EQ(request->DownloadedBytes(), 11u);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.f);
    // One more poll after the end shows that a finished request is not reported a second time.
    HttpClient::Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.RequestCount("/hello.txt"), 1);
}

// One way for a transfer to fail. The arrange member is a plain function pointer, so its lambdas
// can capture nothing and get the server as an argument.
struct FailureCase {
    const char* name;
    void (*arrange)(LoopbackServer& server);  // faults for "/data.bin" (1000 bytes)
    WebRequestResult result;
    const char* error;  // the error text; for a transfer's own error, a part of it
    // Sends the request to a port nobody listens on; the server then has no fault to arrange and
    // must count no request.
    bool refusedPort = false;
};

// The last two cases compare the bytes received with those announced: a 1000 byte file cut at 100
// gives "100 of the 1000", while a false announcement of 1500 gives "1000 of the 1500". Their
// texts end in "for " because the test appends the address.
const FailureCase failureCases[] = {
    {"missing file", [](LoopbackServer& s) { s.SetStatus("/data.bin", 404); }, WebRequestResult::ProtocolError,
     "HTTP/1.1 404 Not Found"},
    {"server error", [](LoopbackServer& s) { s.SetStatus("/data.bin", 500); }, WebRequestResult::ProtocolError,
     "HTTP/1.1 500 Internal Server Error"},
    {"refused connection", [](LoopbackServer&) {}, WebRequestResult::ConnectionError, "Couldn't connect to server",
     true},
    {"closed without answer", [](LoopbackServer& s) { s.SetCloseConnection("/data.bin"); },
     WebRequestResult::ConnectionError, "Empty reply from server"},
    {"body cut short", [](LoopbackServer& s) { s.SetCutBody("/data.bin", 100); },
     WebRequestResult::DataProcessingError, "received 100 of the 1000 bytes announced for "},
    {"length announced too long", [](LoopbackServer& s) { s.SetContentLength("/data.bin", 1500); },
     WebRequestResult::DataProcessingError, "received 1000 of the 1500 bytes announced for "},
};

class WebRequestFailureTest : public HttpFixture, public ::testing::WithParamInterface<FailureCase> {};

// Both variants: a text request fails with the case's result and error; a download
// fails the same way and leaves the old file as it was, with no temporary file.
TEST_P(WebRequestFailureTest, FailsAndLeavesTheOldFile) {
    const FailureCase& c = GetParam();
    server.WriteFile("data.bin", std::string(1000, 'x'));
    c.arrange(server);
    const std::string url = c.refusedPort
                                ? "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/data.bin"
                                : server.Url("/data.bin");
    const fs::path target = out / "data.bin";
    // Also creates the out folder, which the listing at the end needs: a directory_iterator on a
    // missing folder throws.
    WriteAll(target, "old content");

    auto text = WebRequest::Get(url);
    auto file = WebRequest::GetToFile(url, target.string());
    // Both requests are sent before either is pumped, so the fault has to hold for two requests
    // and the two transfers can overlap.
    text->Send();
    file->Send();
    ASSERT_TRUE(PumpUntilDone(*text));
    ASSERT_TRUE(PumpUntilDone(*file));

    for (const WebRequest* request : {text.get(), file.get()}) {
        SCOPED_TRACE(request->WritesToFile() ? "to file" : "text");
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_FALSE(request->Succeeded());
        // A connection error is matched by a part of its text only. The other errors must match in
        // full, and a data error also has to name the address.
        if (c.result == WebRequestResult::ConnectionError) {
            EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        } else if (c.result == WebRequestResult::DataProcessingError) {
            EXPECT_EQ(request->Error(), c.error + url);
        } else {
            EXPECT_EQ(request->Error(), c.error);
        }
        // Full progress is kept for success. With 1000 of 1500 announced bytes the whole file has
        // arrived, yet the request must stay below 1.
        EXPECT_LT(request->DownloadProgress(), 1.f);
    }
    if (c.result == WebRequestResult::ProtocolError) {
        EXPECT_EQ(file->ResponseCode(), text->ResponseCode());
    }
    EXPECT_EQ(ReadAll(target), "old content");
    EXPECT_EQ(Entries(out), std::vector<std::string>{"data.bin"});
    EXPECT_EQ(server.RequestCount("/data.bin"), c.refusedPort ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebRequestFailureTest, ::testing::ValuesIn(failureCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "missing file" becomes "missing_file". The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A body served to a download that expects 1000 bytes, and how that download must end. Announced
// lengths can be refused from the header alone; unannounced ones only by counting what arrives.
struct LengthCase {
    const char* name;
    std::size_t served;      // bytes of "/data.bin"; 1000 are expected
    bool announced;          // the server announces the length
    std::size_t holdAt;      // the server holds after this many bytes (until the test ends)
    const char* error;       // before the address; empty: the download succeeds
    std::uint64_t found;     // UnexpectedLength()
};

// The largest size_t value, beyond the length of every body in the table, marks a case in which
// the server sends everything.
constexpr std::size_t NoHold = static_cast<std::size_t>(-1);

// The two long cases hold after 1200 of 1500 bytes. That is already past the expected 1000, so the
// request has to fail while 300 bytes are still outstanding.
const LengthCase lengthCases[] = {
    {"exact_announced", 1000, true, NoHold, "", 0},
    {"exact_unannounced", 1000, false, NoHold, "", 0},
    {"longer_announced", 1500, true, 1200, "the server announced 1500 bytes where 1000 are expected for ", 1500},
    {"longer_unannounced", 1500, false, 1200, "received more than the 1000 bytes expected for ", 1200},
    {"shorter_announced", 800, true, NoHold, "the server announced 800 bytes where 1000 are expected for ", 800},
    {"shorter_unannounced", 800, false, NoHold, "received 800 of the 1000 bytes expected for ", 800},
};

class WebRequestLengthTest : public HttpFixture, public ::testing::WithParamInterface<LengthCase> {};

// A download given the length it must have keeps only a body of that length; one that
// grows past it ends at once, while the server still holds the rest back.
TEST_P(WebRequestLengthTest, KeepsOnlyABodyOfTheExpectedLength) {
    const LengthCase& c = GetParam();
    std::string body(c.served, '\0');
    // The pattern repeats every 253 bytes and includes zero bytes, so a shifted block or a body
    // treated as a C string would show up in the comparison.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i % 253);
    server.WriteFile("data.bin", body);
    // An announced body needs a fault only when it is to be held. An unannounced one gets its hold
    // point in the same call that drops the length, so NoHold is passed on there too.
    if (c.announced && c.holdAt != NoHold) server.SetStall("/data.bin", c.holdAt);
    if (!c.announced) server.SetUnannounced("/data.bin", c.holdAt);
    const fs::path target = out / "data.bin";
    WriteAll(target, "old content");

    auto request = WebRequest::GetToFile(server.Url("/data.bin"), target.string());
    request->ExpectLength(1000).Send();
    // Nothing releases the server in this test, so a request that waited for the held bytes would
    // use up the pump's limit and fail here.
    ASSERT_TRUE(PumpUntilDone(*request, 100)) << "still waiting for the rest of the body";

    if (std::string(c.error).empty()) {
        EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
        EXPECT_EQ(request->UnexpectedLength(), std::nullopt);
        EXPECT_EQ(ReadAll(target), body);
        return;
    }
    EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(request->Error(), c.error + server.Url("/data.bin"));
    // The length found is exact when it was announced or when the whole body came. With a held,
    // unannounced body it depends on how the bytes were split on arrival, so any count from 1001
    // to 1200 is right.
    if (c.announced || c.holdAt == NoHold) {
        EXPECT_EQ(request->UnexpectedLength(), c.found);
    } else {
        // What arrived before the end: past the expected, at most what was sent.
        ASSERT_TRUE(request->UnexpectedLength());
        EXPECT_GT(*request->UnexpectedLength(), 1000u);
        EXPECT_LE(*request->UnexpectedLength(), c.found);
    }
    EXPECT_EQ(ReadAll(target), "old content");
    EXPECT_EQ(Entries(out), std::vector<std::string>{"data.bin"});
}

INSTANTIATE_TEST_SUITE_P(Cases, WebRequestLengthTest, ::testing::ValuesIn(lengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without an expected length (or one below 1) any length is taken; a transfer cut
// short is no length mismatch.
TEST_F(WebRequestTest, NoExpectedLengthTakesAnyLengthAndACutIsNoMismatch) {
    server.WriteFile("data.bin", std::string(1500, 'n'));
    // Zero and negative values both switch the length check off, so the 1500 byte body is kept in
    // each pass; the second pass replaces the file of the first.
    for (const std::int64_t expected : {std::int64_t{0}, std::int64_t{-5}}) {
        auto request = WebRequest::GetToFile(server.Url("/data.bin"), (out / "data.bin").string());
        request->ExpectLength(expected).Send();
        ASSERT_TRUE(PumpUntilDone(*request));
        EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
        EXPECT_EQ(ReadAll(out / "data.bin"), std::string(1500, 'n'));
    }
    server.SetCutBody("/data.bin", 100);
    auto cut = WebRequest::GetToFile(server.Url("/data.bin"), (out / "cut.bin").string());
    // The expected 1500 equals the announced 1500, so only the cut is wrong. The error therefore
    // speaks of announced bytes, and UnexpectedLength stays empty although just 100 arrived.
    cut->ExpectLength(1500).Send();
    ASSERT_TRUE(PumpUntilDone(*cut));
    EXPECT_EQ(cut->Error(), "received 100 of the 1500 bytes announced for " + server.Url("/data.bin"));
    EXPECT_EQ(cut->UnexpectedLength(), std::nullopt);
}

// Only a 200 answer is the body of a download; a text request takes any success status.
TEST_F(WebRequestTest, OnlyA200AnswerIsTheBodyOfADownload) {
    server.WriteFile("data.bin", std::string(1000, 'd'));
    const fs::path target = out / "data.bin";
    WriteAll(target, "old content");
    // All three are success statuses, which is why the text request accepts them. A download must
    // refuse them, since a partial or altered body would otherwise replace a good file.
    for (const auto& [status, line] : {std::pair{204, "HTTP/1.1 204 No Content"},
                                       std::pair{206, "HTTP/1.1 206 Partial Content"},
                                       std::pair{203, "HTTP/1.1 203 Non-Authoritative Information"}}) {
        SCOPED_TRACE(status);
        server.SetStatusWithFile("/data.bin", status);
        auto file = WebRequest::GetToFile(server.Url("/data.bin"), target.string());
        auto text = WebRequest::Get(server.Url("/data.bin"));
        file->Send();
        text->Send();
        ASSERT_TRUE(PumpUntil([&] { return file->IsDone() && text->IsDone(); }));
        EXPECT_EQ(file->Result(), WebRequestResult::ProtocolError);
        EXPECT_EQ(file->Error(), line);
        EXPECT_EQ(file->ResponseCode(), status);
        // A refused answer must not count as progress, even when the server sent a body with it.
        EXPECT_FLOAT_EQ(file->DownloadProgress(), 0.f);
        EXPECT_EQ(text->Result(), WebRequestResult::Success) << text->Error();
        EXPECT_EQ(ReadAll(target), "old content");
        EXPECT_EQ(Entries(out), std::vector<std::string>{"data.bin"});
    }
}

TEST_F(WebRequestTest, DownloadCreatesFoldersAndReplacesTheFileWhole) {
    std::string body(300 * 1024, '\0');
    // The pattern repeats every 251 bytes, so in a body of 307200 bytes a lost or misplaced block
    // of a usual buffer size would change the comparison.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31 % 251);
    server.WriteFile("res/5/bundle.ab", body);
    // Not even the out folder exists yet, so the download has to create out, res and deep before
    // it can write.
    const fs::path target = out / "res" / "deep" / "bundle.ab";

    auto request = WebRequest::GetToFile(server.Url("/res/5/bundle.ab"), target.string());
    request->Send();
    ASSERT_TRUE(PumpUntilDone(*request));
    ASSERT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
    EXPECT_EQ(ReadAll(target), body);
    EXPECT_EQ(request->Text(), "");  // never held in memory
    EXPECT_EQ(request->DownloadedBytes(), body.size());

    // A second download replaces it.
    server.WriteFile("res/6/bundle.ab", "new");
    auto again = WebRequest::GetToFile(server.Url("/res/6/bundle.ab"), target.string());
    again->Send();
    ASSERT_TRUE(PumpUntilDone(*again));
    EXPECT_EQ(again->Result(), WebRequestResult::Success);
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_EQ(Entries(target.parent_path()), std::vector<std::string>{"bundle.ab"});
}

TEST_F(WebRequestTest, PackagedFilesAreReadThroughFileAddresses) {
    const fs::path package = dir / "package";
    Device::Instance().packagedDataDir = package.string();
    WriteAll(package / "res" / "abinfo.json", "{\"a\":1}");
    const std::string url = "file://" + (package / "res" / "abinfo.json").string();

    auto text = WebRequest::Get(url);
    auto file = WebRequest::GetToFile(url, (out / "copy.json").string());
    auto missing = WebRequest::Get("file://" + (package / "res" / "none.json").string());
    text->Send();
    file->Send();
    missing->Send();
    ASSERT_TRUE(PumpUntil([&] { return text->IsDone() && file->IsDone() && missing->IsDone(); }));

    EXPECT_EQ(text->Result(), WebRequestResult::Success);
    EXPECT_EQ(text->Text(), "{\"a\":1}");
    EXPECT_EQ(file->Result(), WebRequestResult::Success);
    EXPECT_EQ(ReadAll(out / "copy.json"), "{\"a\":1}");
    EXPECT_FLOAT_EQ(file->DownloadProgress(), 1.f);
    // A file address has no HTTP status, so a missing file ends as a ConnectionError, where a 404
    // from a server is a ProtocolError.
    EXPECT_EQ(missing->Result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(missing->Error().empty());
}

TEST_F(WebRequestTest, ProgressFollowsTheBytesReceivedAndEndsAtOne) {
    server.WriteFile("data.bin", std::string(1000, 'p'));
    server.SetStall("/data.bin", 400);
    auto request = WebRequest::GetToFile(server.Url("/data.bin"), (out / "data.bin").string());
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.f);
    request->Send();

    // The hold keeps the transfer still at 400 of 1000 bytes, so the progress of 0.4 can be
    // checked without a race against the rest of the body.
    ASSERT_TRUE(PumpUntil([&] { return request->DownloadedBytes() == 400; }));
    EXPECT_TRUE(request->StillRunning());
    EXPECT_EQ(request->AnnouncedLength(), 1000);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.4f);
    EXPECT_FALSE(fs::exists(out / "data.bin"));  // only the temporary file exists yet

    server.Release();
    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.f);
    EXPECT_EQ(ReadAll(out / "data.bin"), std::string(1000, 'p'));
}

TEST_F(WebRequestTest, ReleasingARunningRequestAbortsItAndRemovesItsTemporaryFile) {
    server.WriteFile("data.bin", std::string(1000, 'r'));
    server.SetStall("/data.bin", 100);
    const fs::path target = out / "data.bin";
    WriteAll(target, "old content");
    bool calledBack = false;
    auto request = WebRequest::GetToFile(server.Url("/data.bin"), target.string());
    request->SetCompletionCallback([&](WebRequest&) { calledBack = true; });
    request->Send();
    // Waiting for the first 100 bytes makes sure that the transfer is under way and its temporary
    // file exists; a release before that would prove nothing about cleaning up.
    ASSERT_TRUE(PumpUntil([&] { return request->DownloadedBytes() == 100; }));
    ASSERT_EQ(Entries(out).size(), 2u);  // the old file and the temporary one
    EXPECT_EQ(HttpClient::RunningCount(), 1u);

    // Destroying the request is the way to abort it. The poll after it shows that no late callback
    // is made for an object that is gone.
    request.reset();
    HttpClient::Poll();
    EXPECT_EQ(HttpClient::RunningCount(), 0u);
    EXPECT_FALSE(calledBack);
    EXPECT_EQ(Entries(out), std::vector<std::string>{"data.bin"});
    EXPECT_EQ(ReadAll(target), "old content");
}

TEST_F(WebRequestTest, ACallbackMayReleaseItsOwnRequestAndSendANewOne) {
    server.WriteFile("a.txt", "a");
    server.WriteFile("b.txt", "b");
    std::unique_ptr<WebRequest> first = WebRequest::Get(server.Url("/a.txt"));
    std::unique_ptr<WebRequest> second;
    std::string seen;
    // The text is copied before the reset, because done refers to the very object that first owns
    // and dangles afterwards. The body goes on using its captures after that, so the client must
    // keep the callback alive beyond its request.
    first->SetCompletionCallback([&](WebRequest& done) {
        seen = done.Text();
        first.reset();
        second = WebRequest::Get(server.Url("/b.txt"));
        second->Send();
    });
    first->Send();
    // The second request is null until the first one's callback has run, so the pointer is tested
    // before it is used.
    ASSERT_TRUE(PumpUntil([&] { return second && second->IsDone(); }));
    EXPECT_EQ(seen, "a");
    EXPECT_EQ(second->Text(), "b");
}

TEST_F(WebRequestTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    // Both targets need this file to be a folder, so neither download can start. That makes the
    // two failures due in one poll without depending on the timing of the server.
    WriteAll(dir / "blocker", "a file where a folder must go");
    auto first = WebRequest::GetToFile(server.Url("/a.bin"), (dir / "blocker" / "a.bin").string());
    auto second = WebRequest::GetToFile(server.Url("/b.bin"), (dir / "blocker" / "b.bin").string());
    first->SetCompletionCallback([](WebRequest&) { throw std::runtime_error("callback failed"); });
    bool secondCalled = false;
    second->SetCompletionCallback([&](WebRequest&) { secondCalled = true; });
    first->Send();
    second->Send();  // both fail at once and call back in the same poll
    // An exception leaving Poll would skip the callbacks still to come, so it has to be caught for
    // each callback and logged.
    ASSERT_NO_THROW(HttpClient::Poll());
    EXPECT_TRUE(secondCalled);
    EXPECT_EQ(first->Result(), WebRequestResult::DataProcessingError);
    EXPECT_TRUE(log.HasFragment(LogLevel::Error, "callback failed"));
}

struct StallCase {
    const char* name;
    void (*arrange)(LoopbackServer& server);  // faults for "/data.bin" (1000 bytes)
    // Also decides where the time-out starts: at the send when 0, otherwise at the arrival of
    // these bytes.
    std::uint64_t bytes;                      // body bytes before the stall
};

const StallCase stallCases[] = {
    {"before_the_answer", [](LoopbackServer& s) { s.SetDelay("/data.bin"); }, 0},
    {"before_the_body", [](LoopbackServer& s) { s.SetStall("/data.bin", 0); }, 0},
    {"after_part_of_the_body", [](LoopbackServer& s) { s.SetStall("/data.bin", 400); }, 400},
};

class WebRequestStallTest : public HttpFixture, public ::testing::WithParamInterface<StallCase> {
protected:
    // The clock is set through a static call and would outlast the test, so it is taken out even
    // when an assertion ended the test early.
    ~WebRequestStallTest() override { HttpClient::UseClock(nullptr); }
};

// No body bytes for the stall time-out, counted from the send or from the last body
// bytes, ends the request; the old file stays and no temporary file is left.
TEST_P(WebRequestStallTest, EndsWhenNoBodyBytesCameForTheTimeOut) {
    const StallCase& c = GetParam();
    auto clock = std::make_shared<ManualClock>();
    // The clock goes in before the send, so that the send is timed at 0 s on it.
    HttpClient::UseClock(clock);
    Device::Instance().httpStallTimeoutSeconds = 3;
    server.WriteFile("data.bin", std::string(1000, 's'));
    c.arrange(server);
    const fs::path target = out / "data.bin";
    WriteAll(target, "old content");

    auto request = WebRequest::GetToFile(server.Url("/data.bin"), target.string());
    request->Send();  // at 0 s
    clock->Set(2);    // nothing moves before the next poll: what arrives, arrives at 2 s
    // Both conditions are needed. In the cases with 0 bytes the byte count is right from the
    // start, and in the third the server may be holding before the client has read all 400.
    ASSERT_TRUE(PumpUntil([&] { return server.HeldCount() == 1 && request->DownloadedBytes() == c.bytes; }));

    // With 400 bytes received at 2 s the time-out of 3 s ends at 5. Without body bytes it runs
    // from the send at 0 and ends at 3, even if the headers came at 2 s.
    const double endsAt = c.bytes > 0 ? 5 : 3;
    // Just below the limit, at 4.99 or 2.99, the request must still run; at exactly 5 or 3 it must
    // end, so the limit itself counts as stalled.
    clock->Set(endsAt - 0.01);
    HttpClient::Poll();
    EXPECT_TRUE(request->StillRunning());
    clock->Set(endsAt);
    HttpClient::Poll();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "the transfer stalled: no data for 3 seconds from " + server.Url("/data.bin"));
    EXPECT_EQ(ReadAll(target), "old content");
    EXPECT_EQ(Entries(out), std::vector<std::string>{"data.bin"});
    // Released only after the checks, so that the stall cannot be ended by late data.
    server.Release();
}

INSTANTIATE_TEST_SUITE_P(Cases, WebRequestStallTest, ::testing::ValuesIn(stallCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Adds nothing of its own: the tests only need a component on which to start a task.
struct Fetcher : Behaviour {};

// The coroutine keeps references, so the caller's request and string must live until it ends. The
// result stays empty while it waits, which the test uses as its sign that the task has not
// resumed.
Task FetchOnce(WebRequest& request, std::string& result) {
    co_await request.Send();
    result = WebRequestResultName(request.Result());
}

TEST_F(WebRequestTest, AFrameSteppedTaskWaitsForTheRequest) {
    auto clock = std::make_shared<ManualClock>();
    Player player(clock);
    Fetcher& host = SceneObject::Create("fetcher").AddComponent<Fetcher>();
    server.WriteFile("resVer.txt", "12\n");
    server.SetDelay("/resVer.txt");
    auto request = WebRequest::Get(server.Url("/resVer.txt"));
    std::string result;
    host.StartTask(FetchOnce(*request, result));

    // Steps frames with a wait between them, so the transfer gets time to move. The bound turns a
    // hang into a failure, and the condition is asked once more at the end so that success in the
    // last frame counts.
    auto stepFramesUntil = [&](const std::function<bool()>& condition) {
        for (int frame = 0; frame < 20000 && !condition(); ++frame) {
            player.StepFrame();
            HttpClient::Wait(100);
        }
        return condition();
    };
    ASSERT_TRUE(stepFramesUntil([&] { return server.HeldCount() == 1; }));
    for (int frame = 0; frame < 5; ++frame) player.StepFrame();
    EXPECT_EQ(result, "");  // the server holds the answer: the task keeps waiting

    server.Release();
    ASSERT_TRUE(stepFramesUntil([&] { return !result.empty(); }));
    EXPECT_EQ(result, "Success");
    EXPECT_EQ(request->Text(), "12\n");
}

// A paced clock whose every wait between frames lasts until no transfer is left in
// flight: the idle time of a frame that is long enough for the loopback server.
class LongIdleClock : public Clock {
public:
    double Now() const override { return now_; }
    void WaitUntil(double time, const IdleWork& idle) override {
        // Runs the idle work until it reports nothing left to do, then jumps to the requested
        // time. Frames are thus paced by the state of the transfers and not by real time.
        while (idle(0.1)) {
        }
        now_ = time;
    }

private:
    double now_ = 0;
};

Task FetchInTurn(const std::vector<std::string>& urls, const fs::path& folder, std::vector<int64_t>& sentIn,
                 std::vector<int64_t>& calledBackIn) {
    // The task is started before the player runs; this wait moves the first send into frame 1.
    co_await NextFrame();
    for (std::size_t i = 0; i < urls.size(); ++i) {
        // Each request lives for one pass of the loop. It is destroyed only after the co_await has
        // seen it end, so no transfer is aborted here.
        auto request = WebRequest::GetToFile(urls[i], (folder / std::to_string(i)).string());
        request->SetCompletionCallback([&](WebRequest&) { calledBackIn.push_back(Player::Instance().FrameCount()); });
        sentIn.push_back(Player::Instance().FrameCount());
        co_await request->Send();
        EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
        EXPECT_TRUE(fs::exists(folder / std::to_string(i)));
    }
}

// The transfers move in the idle time between frames, while the frames see them end
// only at their poll: a task that downloads in turn sends each next request in the
// frame after the one before.
TEST_F(WebRequestTest, TransfersMoveBetweenFramesAndEndAtTheNextFramesPoll) {
    Player player(std::make_shared<LongIdleClock>(), 60);
    Fetcher& host = SceneObject::Create("fetcher").AddComponent<Fetcher>();
    std::vector<std::string> urls;
    for (int i = 0; i < 4; ++i) {
        server.WriteFile("f" + std::to_string(i), std::string(200 * 1024, char('a' + i)));
        urls.push_back(server.Url("/f" + std::to_string(i)));
    }
    std::vector<int64_t> sentIn, calledBackIn;
    host.StartTask(FetchInTurn(urls, out, sentIn, calledBackIn));

    player.Run(1);  // frame 1 sends the first request; the idle time after it fetches the file
    ASSERT_EQ(sentIn, std::vector<int64_t>{1});
    EXPECT_TRUE(fs::exists(out / "0"));  // in place, yet the request ends only at the next poll
    EXPECT_TRUE(calledBackIn.empty());
    // A request counts as running until a poll ends it, but as in flight only while its transfer
    // moves. Here the file has arrived and the end is still unreported, hence 1 and 0.
    EXPECT_EQ(HttpClient::RunningCount(), 1u);
    EXPECT_EQ(HttpClient::InFlightCount(), 0u);

    player.Run(4);
    // Frames 2 to 5 follow. The poll of frame 2 ends the first request, and the task resumes and
    // sends the second in that same frame. The fourth, sent in frame 4, is called back in frame 5.
    EXPECT_EQ(sentIn, (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(calledBackIn, (std::vector<int64_t>{2, 3, 4, 5}));
}

TEST_F(WebRequestTest, AFailureBeforeAnyTransferStillFinishesInTheNextPoll) {
    // The target's folder is a file: the download cannot even start.
    server.WriteFile("x.ab", "body");
    fs::create_directories(out);
    const fs::path blocker = out / "blocker";
    { std::ofstream(blocker) << "file"; }
    auto request = WebRequest::GetToFile(server.Url("/x.ab"), (blocker / "x.ab").string());
    request->Send();
    EXPECT_TRUE(request->StillRunning());  // a retry loop must wait a frame
    // A single poll and no pump: the failure must be reported by the first poll after the send.
    HttpClient::Poll();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
    EXPECT_FALSE(request->Error().empty());
}

}  // namespace
