// The player on a terminal (a tmux pane): the view under the log, a button's number
// typed by hand, and the screen redrawn; with --no-view, log lines instead.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "tests/e2e/RunFixture.h"

namespace {

// A tmux server of the test's own, ended with the test.
class Tmux {
public:
    Tmux() : socket_("player-e2e-" + std::to_string(::getpid())) {}
    ~Tmux() { Run("kill-server"); }

    static bool Installed() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

    // The output of a tmux command (arguments already quoted for the shell).
    std::string Run(const std::string& arguments) const {
        const std::string command = "tmux -L " + socket_ + " -f /dev/null " + arguments + " 2>/dev/null";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
        std::string output;
        if (!pipe) return output;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, n);
        return output;
    }
    std::string Screen() const { return Run("capture-pane -p -t view"); }

    // Polls the pane until the condition holds of its text; the limit only guards
    // against a hung run. Gives the last text seen.
    std::string WaitFor(const std::function<bool(const std::string&)>& condition) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::string screen = Screen();
        while (!condition(screen) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            screen = Screen();
        }
        return screen;
    }

private:
    std::string socket_;
};

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

bool Has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

class PlayerTerminalTest : public e2e::RunFixture {};

TEST_F(PlayerTerminalTest, TypingAButtonsNumberTapsItAndTheScreenIsRedrawn) {
    if (!Tmux::Installed()) GTEST_SKIP() << "tmux is not installed (tools/setup installs it)";
    auto profile = DemoProfile();
    profile["reachability"] = "mobile";
    const std::string player = std::string(PLAYER_PATH) + " --profile " + Quoted(WriteProfile(profile)) +
                               " --content " + Quoted(DEMO_CONTENT_DIR) + " --fps 200 --work " + Quoted(work.string());
    Tmux tmux;
    // The pane stays after the player ends, with its exit code under the screen.
    tmux.Run("new-session -d -s view -x 120 -y 40 " + Quoted(player + "; echo exit code $?") +
             " \\; set-option -t view remain-on-exit on");

    std::smatch button;
    const std::regex confirm(R"(\[(\d+)\] Download)");
    std::string screen = tmux.WaitFor([&](const std::string& s) { return std::regex_search(s, button, confirm); });
    ASSERT_TRUE(std::regex_search(screen, button, confirm)) << screen;
    const std::string number = button[1];
    EXPECT_TRUE(Has(screen, "-- Launcher --")) << screen;
    EXPECT_TRUE(Has(screen, " over mobile data?")) << screen;
    EXPECT_TRUE(Has(screen, "[INFO] player: scene Launcher")) << "no log above the view\n" << screen;

    tmux.Run("send-keys -t view " + number);
    screen = tmux.WaitFor([&](const std::string& s) { return Has(s, "> " + number); });
    ASSERT_TRUE(Has(screen, "> " + number)) << "what is typed is not shown\n" << screen;

    tmux.Run("send-keys -t view Enter");
    screen = tmux.WaitFor([](const std::string& s) { return Has(s, "exit code"); });
    EXPECT_TRUE(Has(screen, "[INFO] player: tap Canvas/Alert/Confirm")) << screen;
    EXPECT_TRUE(Has(screen, "-- EntryScene --")) << screen;
    EXPECT_FALSE(Has(screen, "] Download")) << "the alert is still drawn\n" << screen;
    EXPECT_FALSE(Has(screen, "-- Launcher --")) << "the region was not redrawn in place\n" << screen;
    EXPECT_TRUE(Has(screen, "exit code 0")) << screen;
}

TEST_F(PlayerTerminalTest, WithNoViewTheTerminalGetsOneLogLinePerChange) {
    if (!Tmux::Installed()) GTEST_SKIP() << "tmux is not installed (tools/setup installs it)";
    const std::string player = std::string(PLAYER_PATH) + " --demo --scene SdkDemo --no-view --frames 5 --fps 0" +
                               " --work " + Quoted(work.string());
    Tmux tmux;
    tmux.Run("new-session -d -s view -x 120 -y 40 " + Quoted(player + "; echo exit code $?") +
             " \\; set-option -t view remain-on-exit on");
    const std::string screen = tmux.WaitFor([](const std::string& s) { return Has(s, "exit code"); });
    EXPECT_TRUE(Has(screen, "[INFO] view: button Canvas/Panel/Login ")) << screen;
    EXPECT_FALSE(Has(screen, "-- SdkDemo --")) << screen;
    EXPECT_TRUE(Has(screen, "exit code 0")) << screen;
}

}  // namespace
