/*
 * Checks coroutine tasks: when their steps run, what they can wait on, how nested tasks hand back
 * control and errors, and when their locals are released. StartTask runs a task up to its first
 * wait, and each StepFrame then resumes those whose wait is over. The small coroutines record
 * their progress through references to variables of the test, which must therefore outlive the
 * task. Tasks belong to a behaviour and end with it, or are started on the player without an
 * owner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

// Counts how many live instances exist, to see a task's locals released.
struct Tracked {
    // The parameter hides the member of the same name, but both refer to the same counter, so the
    // increment here and the decrement in the destructor balance.
    explicit Tracked(int& live) : live(live) { ++live; }
    ~Tracked() { --live; }
    int& live;
};

class TaskTest : public ::testing::Test {
protected:
    // Members are initialised in this order: the player needs the clock, and the host object is
    // created once the player exists.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Player player{clock};
    Host& host = SceneObject::Create("host").AddComponent<Host>();
};

// The vector is held by reference in the coroutine's frame, so it must live as long as the task
// can still be resumed.
Task Steps(std::vector<int>& log) {
    log.push_back(1);
    co_await NextFrame();
    log.push_back(2);
    co_await NextFrame();
    log.push_back(3);
}

TEST_F(TaskTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
    std::vector<int> log;
    auto runner = host.StartTask(Steps(log));
    EXPECT_EQ(log, std::vector<int>{1});
    player.StepFrame();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    player.StepFrame();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(runner->Done());
}

TEST_F(TaskTest, ATaskStartedInAFrameDoesNotStepAgainInThatFrame) {
    std::vector<int> log;
    struct Starter : Behaviour {
        std::vector<int>* log;
        bool started = false;
        void OnFrame() override {
            if (!started) {
                started = true;
                StartTask(Steps(*log));
            }
        }
    };
    auto& s = SceneObject::Create("starter").AddComponent<Starter>();
    s.log = &log;
    player.StepFrame();  // start hook
    // The task ran inside OnFrame up to its first wait, giving 1. Were it resumed again in the
    // same frame, 2 would be here already.
    EXPECT_EQ(log, std::vector<int>{1});
    player.StepFrame();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

Task WaitGame(double seconds, bool& done) {
    co_await GameSeconds{seconds};
    done = true;
}

Task WaitReal(double seconds, bool& done) {
    co_await RealSeconds{seconds};
    done = true;
}

TEST_F(TaskTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    player.SetTimeScale(0.5);
    bool gameDone = false, realDone = false;
    host.StartTask(WaitGame(1.0, gameDone));
    host.StartTask(WaitReal(1.0, realDone));
    for (int i = 0; i < 3; ++i) player.StepFrame(0.5);  // 1.5 s real, 0.75 s game
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);
    player.StepFrame(0.5);  // 1.0 s game
    EXPECT_TRUE(gameDone);
}

TEST_F(TaskTest, TimeScaleZeroFreezesGameTimeWaits) {
    player.SetTimeScale(0);
    bool done = false;
    host.StartTask(WaitGame(0.1, done));
    // Ten real seconds pass, but at scale 0 they add nothing to game time, so even a wait of 0.1
    // cannot end.
    for (int i = 0; i < 10; ++i) player.StepFrame(1.0);
    EXPECT_FALSE(done);
    EXPECT_DOUBLE_EQ(player.Time(), 0);
}

// An operation becomes something a task can await by offering StillRunning. The wait lasts as long
// as it returns true.
struct Op {
    bool waiting = true;
    bool StillRunning() const { return waiting; }
};

Task WaitOn(Op& op, std::vector<int>& log) {
    co_await op;
    log.push_back(1);
    Op finished{false};
    co_await finished;  // already over: no frame lost
    log.push_back(2);
}

TEST_F(TaskTest, WaitsOnAnOperationThatSaysWhetherItKeepsWaiting) {
    Op op;
    std::vector<int> log;
    host.StartTask(WaitOn(op, log));
    player.StepFrame();
    EXPECT_TRUE(log.empty());
    op.waiting = false;
    player.StepFrame();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

// Owns heap memory and counts its live instances, so that a double destruction
// shows in the count and, under the address sanitizer, as a double free.
struct Owned {
    explicit Owned(int& live) : live(&live), text(std::make_shared<std::string>(64, 'x')) { ++live; }
    // A copy counts as a live instance of its own but shares the text. As the declared copy
    // constructor suppresses an implicit move, moving an Owned also goes through here and the
    // count stays right.
    Owned(const Owned& other) : live(other.live), text(other.text) { ++*live; }
    ~Owned() { --*live; }
    int* live;
    std::shared_ptr<std::string> text;
};

Task HoldsItsArguments(Owned byValue, std::string text, std::vector<std::string>& log, bool fail) {
    // Built from the argument's counter, so the argument and this local are two separate live
    // instances while the task waits.
    Owned local(*byValue.live);
    co_await NextFrame();
    // Reads the by-value arguments after the wait, when the caller's expression has long been
    // suspended. Both texts have 64 characters, which gives the 128 in the log.
    log.push_back(text + std::to_string(byValue.text->size() + local.text->size()));
    if (fail) throw std::runtime_error(text);
}

Task AwaitsNestedTemporaries(int& live, std::vector<std::string>& log) {
    co_await HoldsItsArguments(Owned(live), std::string(40, 'a').substr(0, 1), log, false);
    try {
        co_await HoldsItsArguments(Owned(live), "b", log, true);
    } catch (const std::runtime_error& e) {
        log.push_back(std::string("caught ") + e.what());
    }
}

// A nested task awaited as a temporary, with owning temporaries among its
// arguments: each is destroyed once, after the nested task has ended.
TEST_F(TaskTest, NestedTaskAwaitedAsATemporaryReleasesWhatItOwnsOnce) {
    int live = 0;
    std::vector<std::string> log;
    auto runner = host.StartTask(AwaitsNestedTemporaries(live, log));
    EXPECT_GT(live, 0);
    player.StepFrame();
    player.StepFrame();
    EXPECT_TRUE(runner->Done());
    // The first frame ends the first nested task with a128 and starts the second up to its wait.
    // The second frame logs b128, then the error passes through the nested task into the outer
    // catch.
    EXPECT_EQ(log, (std::vector<std::string>{"a128", "b128", "caught b"}));
    EXPECT_EQ(live, 0);
}

Task Inner(std::vector<int>& log) {
    log.push_back(10);
    co_await NextFrame();
    log.push_back(11);
}

Task Outer(std::vector<int>& log, bool& flag) {
    log.push_back(1);
    co_await Inner(log);
    log.push_back(2);
    // The condition reads the flag by reference, so a change made by the test between frames is
    // seen at the next check.
    co_await Until([&flag] { return flag; });
    log.push_back(3);
}

TEST_F(TaskTest, NestedTaskRunsToItsEndBeforeTheOuterGoesOn) {
    std::vector<int> log;
    bool flag = false;
    host.StartTask(Outer(log, flag));
    EXPECT_EQ(log, (std::vector<int>{1, 10}));
    player.StepFrame();
    // One frame is enough for the inner task to end and the outer one to go on: 11 and 2 arrive
    // together, and then the outer task waits on the flag.
    EXPECT_EQ(log, (std::vector<int>{1, 10, 11, 2}));
    player.StepFrame();
    EXPECT_EQ(log.size(), 4u);
    flag = true;
    player.StepFrame();
    EXPECT_EQ(log.back(), 3);
}

Task Throws() {
    // The wait comes first so that the error is raised in a later frame and not inside StartTask.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Task CatchesNested(bool& caught) {
    try {
        co_await Throws();
    } catch (const std::runtime_error&) {
        caught = true;
    }
}

TEST_F(TaskTest, AnErrorOfANestedTaskReachesTheOuterTask) {
    bool caught = false;
    host.StartTask(CatchesNested(caught));
    player.StepFrame();
    EXPECT_TRUE(caught);
}

TEST_F(TaskTest, AnUncaughtErrorEndsTheTaskWithAnErrorLine) {
    LogCapture log;
    auto runner = host.StartTask(Throws());
    player.StepFrame();
    EXPECT_TRUE(runner->Done());
    EXPECT_TRUE(log.HasFragment(LogLevel::Error, "boom"));
}

Task Holds(int& live, int& steps) {
    Tracked t(live);
    // The loop never ends by itself, so the Tracked local can only be released when the suspended
    // coroutine is destroyed.
    while (true) {
        ++steps;
        co_await NextFrame();
    }
}

TEST_F(TaskTest, DestroyingTheOwnerStopsTheTaskAndReleasesItsLocals) {
    int live = 0, steps = 0;
    auto runner = host.StartTask(Holds(live, steps));
    player.StepFrame();
    EXPECT_EQ(live, 1);
    host.Object().Destroy();
    player.StepFrame();  // destroyed at the end of this frame
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(runner->Done());
    // Taken after the owner is gone, since the task may still step in the frame at whose end the
    // owner is destroyed.
    const int before = steps;
    player.StepFrame();
    EXPECT_EQ(steps, before);
}

TEST_F(TaskTest, OwnerlessTaskRunsUntilItEnds) {
    std::vector<int> log;
    auto runner = player.StartTask(Steps(log));
    player.StepFrame();
    player.StepFrame();
    EXPECT_TRUE(runner->Done());
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
