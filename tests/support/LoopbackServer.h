#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace testsupport {

// An HTTP server on 127.0.0.1 for tests, on its own thread: serves the files under
// root by URL path ("/res/a.bin" is root/res/a.bin) and misbehaves on chosen paths.
// A fault applies to the next `times` requests of its path (-1: to every request),
// then the path is served normally again. Stops and joins its thread on destruction.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string root);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // BaseUrl() followed by path ("/resVer.txt").
    std::string Url(std::string_view path) const;
    int Port() const;
    const std::string& Root() const;
    // Writes a file under root (path relative to it), creating its folders.
    void WriteFile(const std::string& path, std::string_view content) const;

    // Answers with this HTTP status and a short text body.
    void SetStatus(const std::string& path, int status, int times = -1);
    // Closes the connection without sending any answer.
    void SetCloseConnection(const std::string& path, int times = -1);
    // Announces the file's full length, sends only its first `bytes` bytes, then closes.
    void SetCutBody(const std::string& path, std::size_t bytes, int times = -1);
    // Sends the first `bytes` bytes, then holds until Release (then sends the rest)
    // or until the server stops (then closes).
    void SetStall(const std::string& path, std::size_t bytes, int times = -1);
    // Holds the request before answering until Release (then answers normally).
    void SetDelay(const std::string& path, int times = -1);
    // Announces this Content-Length, sends the file's bytes up to it, then closes.
    void SetContentLength(const std::string& path, std::size_t announced, int times = -1);
    // Answers with this status and the file itself as the body (a 206 that carries it all).
    void SetStatusWithFile(const std::string& path, int status, int times = -1);
    // Sends the file in chunks without announcing its length; after `holdAt` bytes it
    // holds like SetStall (no hold when holdAt is not below the file's size).
    void SetUnannounced(const std::string& path, std::size_t holdAt, int times = -1);
    void ClearFault(const std::string& path);
    void ClearFaults();

    // Lets every stalled or delayed request that has arrived so far go on (also one
    // that has not reached its stall yet); later requests are held again.
    void Release();
    // Requests now held by a stall or a delay.
    int HeldCount() const;
    // Blocks until at least `count` requests are held; false when `limit` passed first.
    bool WaitUntilHeld(int count, std::chrono::milliseconds limit = std::chrono::seconds(20)) const;

    // Requests this path has received (faulty ones included).
    int RequestCount(const std::string& path) const;
    void ResetCounts();

    // A port on 127.0.0.1 that nobody listens on (for "connection refused").
    static int UnusedPort();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
