#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "player/ContentServer.h"
#include "tests/e2e/LoopbackSocket.h"

namespace {

namespace fs = std::filesystem;

struct Answer {
    int status = 0;
    std::string body;
};

// One request sent as it is written: no client tidies the path up first.
Answer Get(int port, const std::string& path) {
    const e2e::LoopbackSocket socket;
    const int fd = socket.Get();
    sockaddr_in address = e2e::LoopbackSocket::Address(port);
    Answer answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        (void)!::write(fd, request.data(), request.size());
        std::string raw;
        char buffer[65536];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) raw.append(buffer, static_cast<size_t>(n));
        if (raw.size() > 12) answer.status = std::stoi(raw.substr(9, 3));
        const auto end = raw.find("\r\n\r\n");
        if (end != std::string::npos) answer.body = raw.substr(end + 4);
    }
    return answer;
}

class ContentServerTest : public ::testing::Test {
protected:
    ContentServerTest() {
        fs::create_directories(root / "Online" / "res");
        std::ofstream(root / "Online" / "res" / "big.ab", std::ios::binary) << big;
        std::ofstream(dir / "secret.txt") << "outside the tree";
    }
    ~ContentServerTest() override { fs::remove_all(dir); }

    int Port() const { return std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1)); }

    fs::path dir = fs::temp_directory_path() / ("content-server-" + std::to_string(::getpid()));
    fs::path root = dir / "tree";
    std::string big = [] {
        std::string bytes(1 << 20 | 12345, '\0');  // many pieces and a short last one
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 253);
        return bytes;
    }();
    gameplayer::ContentServer server{(fs::create_directories(dir / "tree"), root), "/cdn"};
};

TEST_F(ContentServerTest, ServesTheTreesFilesWholeAndNothingElse) {
    const Answer served = Get(Port(), "/cdn/Online/res/big.ab");
    EXPECT_EQ(served.status, 200);
    EXPECT_TRUE(served.body == big) << served.body.size() << " bytes";

    const std::string refused[] = {
        "/cdn/Online/res/none.ab",  "/cdn/Online/res",         "/cdn/../secret.txt",
        "/cdn/Online/../../secret.txt", "/cdn/%2e%2e/secret.txt", "/cdn//" + (dir / "secret.txt").string(),
        "/Online/res/big.ab",
    };
    for (const auto& path : refused) {
        const Answer answer = Get(Port(), path);
        EXPECT_GE(answer.status, 400) << path;
        EXPECT_EQ(answer.body.find("outside the tree"), std::string::npos) << path;
    }
}

}  // namespace
