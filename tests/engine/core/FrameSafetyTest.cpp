/*
 * Steps a player frame by frame and watches it through small recording helpers. Probe and Receiver
 * note when a hook or handler begins and ends, and in between call a function set by the test,
 * which typically destroys objects or throws. Tracked counts the coroutine frames that still hold
 * their locals, so a count back at 0 shows that stopped tasks were released. Because components
 * may be gone when the checks run, tests look at weak references, at copies taken inside the
 * hooks, or at counters of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"

using namespace engine;

// Objects and tasks destroyed from inside the hooks, handlers and task steps that
// belong to them, and errors thrown by game code inside a frame: the frame goes on
// and nothing freed is touched (run under the address sanitizer to see the latter).

namespace {

// Counts live instances, to see what a stopped task held released.
struct Tracked {
    // The counter belongs to the test and must outlive each task that refers to it. Create
    // instances in place: an implicit copy would skip this increment but still run the decrement.
    explicit Tracked(int& live) : live(live) { ++live; }
    ~Tracked() { --live; }
    int& live;
};

// Runs a function when it goes (a task's local that cleans up after it).
struct OnExit {
    // May be empty, as some tests pass nullptr; calling an empty function would throw out of the
    // destructor and end the process.
    std::function<void()> run;
    ~OnExit() {
        if (run) run();
    }
};

// An "after" entry is added only if the test's function returned normally, so its absence means a
// throw. Where that function destroyed the object, adding the entry also touches the component
// once more, which requires it to live until the hook ends.
struct Probe : Behaviour {
    std::function<void(Probe&)> onStart, onUpdate, onDestroy;
    std::vector<std::string> seen;
    void OnStart() override {
        seen.push_back("start");
        if (onStart) onStart(*this);
        seen.push_back("after start");
    }
    void OnFrame() override {
        seen.push_back("update");
        if (onUpdate) onUpdate(*this);
        seen.push_back("after update");
    }
    // The entry is added before the test's function runs, so onDestroy can already see "destroy"
    // in seen.
    void OnDestroy() override {
        seen.push_back("destroy");
        if (onDestroy) onDestroy(*this);
    }
};

struct Receiver : Behaviour {
    std::vector<std::string> got;
    std::function<void(Receiver&)> then;
    Receiver() {
        RegisterMessage("OnPing", [this](const std::string& v) {
            got.push_back(v);
            if (then) then(*this);
            // Runs even if then has destroyed the object, so the component must last until its
            // handler returns.
            got.push_back("after " + v);
        });
    }
};

class FrameSafetyTest : public ::testing::Test {
protected:
    Player player{std::make_shared<ManualClock>()};
};

TEST_F(FrameSafetyTest, AHandlerThatDestroysItsObjectEndsTheDeliveryThere) {
    auto& o = SceneObject::Create("o");
    // Taken before the message is sent, since o itself must not be used once its object may be
    // gone.
    auto ref = o.WeakRef();
    int secondCalls = 0;
    o.AddComponent<Receiver>().then = [](Receiver& r) { r.Object().DestroyNow(); };
    o.AddComponent<Receiver>().then = [&](Receiver&) { ++secondCalls; };
    o.SendMessage("OnPing", "x");
    EXPECT_FALSE(IsAlive(ref));
    EXPECT_EQ(secondCalls, 0);  // a destroyed object takes no more messages
    EXPECT_EQ(SceneObject::Find("o"), nullptr);
}

TEST_F(FrameSafetyTest, AHandlerReachedByNameMayDestroyItsObject) {
    auto& o = SceneObject::Create("Target");
    auto ref = o.WeakRef();
    o.AddComponent<Receiver>().then = [](Receiver& r) { r.Object().DestroyNow(); };
    o.AddComponent<Receiver>();
    // The result stays true although the target no longer exists when the call returns.
    EXPECT_TRUE(SceneObject::SendMessageTo("Target", "OnPing", "x"));
    EXPECT_FALSE(IsAlive(ref));
}

TEST_F(FrameSafetyTest, HooksThatDestroyTheirOwnObjectFinishTheirCall) {
    auto& a = SceneObject::Create("a");
    auto& early = a.AddComponent<Probe>();
    early.onStart = [](Probe& p) { p.Object().DestroyNow(); };
    a.AddComponent<Probe>();  // waits for its start in the same batch
    auto& b = SceneObject::Create("b");
    auto& late = b.AddComponent<Probe>();
    std::vector<std::string> lateSeen;
    late.onUpdate = [&](Probe& p) {
        // The list goes with the probe, so it is copied while the hook still runs. That is why the
        // copy ends at "update" and has no "after update".
        lateSeen = p.seen;
        p.Object().DestroyNow();
    };
    auto& c = SceneObject::Create("c");
    c.AddComponent<Probe>();
    auto cRef = c.WeakRef();
    // b's start destroys c, whose behaviour waits for its start after b's.
    late.onStart = [&](Probe&) { c.DestroyNow(); };

    // One frame covers it all: a's first start destroys a along with its second, waiting probe,
    // b's start destroys c before c could start, and then b's update destroys b.
    player.StepFrame();
    EXPECT_EQ(SceneObject::Find("a"), nullptr);
    EXPECT_FALSE(IsAlive(cRef));
    EXPECT_EQ(lateSeen, (std::vector<std::string>{"start", "after start", "update"}));
    EXPECT_EQ(SceneObject::Find("b"), nullptr);
    // A further frame would trip over starts or updates still queued for the destroyed behaviours.
    player.StepFrame();
    EXPECT_TRUE(player.Roots().empty());
}

struct Looper : Behaviour {
    int steps = 0;
    Task Run(int& live) {
        Tracked held(live);
        for (int i = 0;; ++i) {
            // True in the second step, the first one that a frame resumes; the step before it runs
            // inside StartTask.
            if (i == 1) Object().DestroyNow();
            ++steps;  // the behaviour is still there until the step ends
            co_await NextFrame();
        }
    }
};

TEST_F(FrameSafetyTest, ATaskStepThatDestroysItsObjectEndsAtItsNextWait) {
    int live = 0;
    auto& looper = SceneObject::Create("looper").AddComponent<Looper>();
    auto runner = looper.StartTask(looper.Run(live));
    // The task has run to its first wait before any frame was stepped.
    EXPECT_EQ(live, 1);
    // In this step i becomes 1: the object is destroyed, steps is still incremented, and the task
    // ends at its wait, releasing held.
    player.StepFrame();
    EXPECT_TRUE(runner->Done());
    EXPECT_EQ(live, 0);
    EXPECT_EQ(SceneObject::Find("looper"), nullptr);
}

// self is a reference because the runner is assigned only after StartTask returns, when the first
// step has already run. A copy made at the call would stay null.
Task StopsItself(std::shared_ptr<TaskRunner>& self, int& live, int& after) {
    Tracked held(live);
    co_await NextFrame();
    self->Stop();
    ++after;  // the step runs to its next wait
    co_await NextFrame();
    ++after;
}

TEST_F(FrameSafetyTest, ATaskMayStopItself) {
    int live = 0, after = 0;
    std::shared_ptr<TaskRunner> self;
    self = player.StartTask(StopsItself(self, live, after));
    player.StepFrame();
    EXPECT_TRUE(self->Done());
    EXPECT_EQ(live, 0);
    // Only the increment right after Stop ran; the one behind the next wait is never reached, not
    // even after another frame.
    EXPECT_EQ(after, 1);
    player.StepFrame();
    EXPECT_EQ(after, 1);
}

// Never ends by itself, only by being stopped. Locals go in reverse order, so cleanUp runs while
// held still counts this task as live.
Task HoldsAndCleansUp(int& live, std::function<void()> cleanUp) {
    Tracked held(live);
    OnExit exit{std::move(cleanUp)};
    for (;;) co_await NextFrame();
}

TEST_F(FrameSafetyTest, ATaskWhoseCleanUpDestroysAnotherObjectStopsWithTheOthers) {
    int live = 0;
    auto& owner = SceneObject::Create("owner").AddComponent<Probe>();
    auto& other = SceneObject::Create("other").AddComponent<Probe>();
    auto& third = SceneObject::Create("third").AddComponent<Probe>();
    auto otherRef = other.Object().WeakRef();
    // owner's task destroys "other" when it stops; the tasks of "other" and "third" stop too.
    owner.StartTask(HoldsAndCleansUp(live, [&] { other.Object().DestroyNow(); }));
    other.StartTask(HoldsAndCleansUp(live, [&] { third.Object().DestroyNow(); }));
    third.StartTask(HoldsAndCleansUp(live, nullptr));
    // Further tasks on the same owner, so that its tasks are still being stopped when the first
    // one's clean-up destroys other objects.
    for (int i = 0; i < 5; ++i) owner.StartTask(HoldsAndCleansUp(live, nullptr));
    player.StepFrame();
    // Three tasks with one object each plus the five extra ones on owner.
    EXPECT_EQ(live, 8);
    // One call sets off a chain: owner's clean-up destroys "other", whose task's clean-up destroys
    // "third", all before DestroyNow returns.
    owner.Object().DestroyNow();
    EXPECT_FALSE(IsAlive(otherRef));
    EXPECT_EQ(SceneObject::Find("third"), nullptr);
    EXPECT_EQ(live, 0);
    player.StepFrame();
}

TEST(FrameSafetyPlayerTest, APlayerEndsWhileATaskHoldsCleanUpThatDestroysObjects) {
    int live = 0;
    {
        // A local player, so that its end falls inside the test; live is declared outside the
        // block because tasks still count down during that end.
        Player player(std::make_shared<ManualClock>());
        auto& a = SceneObject::Create("a").AddComponent<Probe>();
        auto& b = SceneObject::Create("b").AddComponent<Probe>();
        // This clean-up runs while the player is ending, and asks it for a new task and for the
        // destruction of an object whose own task may still be waiting.
        a.StartTask(HoldsAndCleansUp(live, [&] {
            Player::Instance().StartTask(HoldsAndCleansUp(live, nullptr));
            b.Object().DestroyNow();
        }));
        b.StartTask(HoldsAndCleansUp(live, nullptr));
        player.StartTask(HoldsAndCleansUp(live, [] { SceneObject::Create("late"); }));
        player.StartTask(HoldsAndCleansUp(live, nullptr));
        player.StepFrame();
        EXPECT_EQ(live, 4);
    }
    // Covers the task requested during the shutdown as well: if it was started, it must also have
    // been released.
    EXPECT_EQ(live, 0);
}

TEST_F(FrameSafetyTest, AButtonHandlerMayDestroyTheButtonsObject) {
    auto& panel = SceneObject::Create("panel");
    auto& button = panel.AddComponent<Button>();
    auto& probe = panel.AddComponent<Probe>();
    std::vector<std::string> seen;
    button.AddClickHandler([&] { panel.DestroyNow(); });
    button.AddClickHandler([&] { seen = probe.seen; });  // the object's parts last until the click ends
    button.Click();
    // No frame was stepped, so the probe never started and its destruction is the only entry.
    EXPECT_EQ(seen, std::vector<std::string>{"destroy"});
    EXPECT_EQ(SceneObject::Find("panel"), nullptr);
}

// What a dead child still answers about its place once its parent is gone.
struct Place {
    std::string path;
    // The defaults are the opposite of what the tests expect, so a hook that never ran cannot pass
    // the checks.
    bool activeInTree = true;
    bool survivesSceneLoad = true;
    static Place Of(const SceneObject& o) { return {o.Path(), o.ActiveInTree(), o.SurvivesSceneLoad()}; }
};

TEST_F(FrameSafetyTest, AChildWhoseHookDestroysItsParentNoLongerReachesIt) {
    auto& parent = SceneObject::Create("Parent");
    // Only the parent is kept. The child's later answer of false shows that it no longer asks the
    // destroyed parent.
    parent.KeepAcrossSceneLoads();
    auto& probe = SceneObject::Create("Child", &parent).AddComponent<Probe>();
    Place after;
    probe.onUpdate = [&](Probe& p) {
        parent.DestroyNow();
        after = Place::Of(p.Object());
    };
    player.StepFrame();
    // With the parent attached this would be "Parent/Child".
    EXPECT_EQ(after.path, "Child");
    EXPECT_FALSE(after.activeInTree);
    EXPECT_FALSE(after.survivesSceneLoad);
    EXPECT_TRUE(player.Roots().empty());
}

TEST_F(FrameSafetyTest, ACloseButtonMayDestroyItsDialog) {
    auto& dialog = SceneObject::Create("Dialog");
    dialog.KeepAcrossSceneLoads();
    auto& close = SceneObject::Create("Close", &dialog).AddComponent<Button>();
    Place after;
    close.AddClickHandler([&] { dialog.DestroyNow(); });
    close.AddClickHandler([&] { after = Place::Of(close.Object()); });
    // Keeps the button's object in memory beyond the click, so that it can still be questioned
    // below, after everything else has let go of it.
    const auto held = close.Object().shared_from_this();
    close.Click();
    EXPECT_EQ(after.path, "Close");
    EXPECT_FALSE(after.activeInTree);
    EXPECT_FALSE(after.survivesSceneLoad);
    EXPECT_EQ(Place::Of(*held).path, "Close");
    EXPECT_EQ(SceneObject::Find("Dialog/Close"), nullptr);
}

TEST_F(FrameSafetyTest, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    auto& failing = SceneObject::Create("failing").AddComponent<Probe>();
    failing.onStart = [](Probe&) { throw std::runtime_error("start failed"); };
    failing.onUpdate = [](Probe&) { throw std::runtime_error("update failed"); };
    auto& fine = SceneObject::Create("fine").AddComponent<Probe>();
    bool ran = false;
    // ran is passed as a parameter because the coroutine's frame keeps it; a capture would be lost
    // with the temporary closure when StartTask returns.
    player.StartTask([](bool& ran) -> Task {
        co_await NextFrame();
        ran = true;
    }(ran));
    int live = 0;
    auto waiting = player.StartTask([](int& live) -> Task {
        Tracked held(live);
        // Holds at first, fails when the player asks again in a later frame.
        co_await Until([asked = 0]() mutable -> bool {
            if (asked++ == 0) return false;
            throw std::runtime_error("condition failed");
        });
    }(live));

    ASSERT_NO_THROW(player.StepFrame());
    ASSERT_NO_THROW(player.StepFrame());
    EXPECT_EQ(fine.seen, (std::vector<std::string>{"start", "after start", "update", "after update", "update",
                                                  "after update"}));
    // The "after" entries are missing because the throw left each hook early. An update that fails
    // is called again in the next frame, so the behaviour is not switched off.
    EXPECT_EQ(failing.seen, (std::vector<std::string>{"start", "update", "update"}));  // started despite the error
    EXPECT_TRUE(ran);
    EXPECT_TRUE(waiting->Done());  // a failing wait ends its task
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Exception in start hook of 'failing': start failed"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Exception in update hook of 'failing': update failed"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Exception in task: condition failed"));
    // One from the start, two from the updates of the two frames, and one from the task.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 4u);
}

TEST_F(FrameSafetyTest, AnErrorInADestructionHookStillDestroysEverything) {
    LogCapture log;
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", &parent);
    auto& thrower = parent.AddComponent<Probe>();
    thrower.onDestroy = [](Probe&) { throw std::runtime_error("destroy failed"); };
    auto& sibling = parent.AddComponent<Probe>();
    auto& inChild = child.AddComponent<Probe>();
    inChild.onDestroy = [](Probe&) { throw std::runtime_error("child destroy failed"); };
    auto parentRef = parent.WeakRef();
    std::vector<std::string> siblingSeen;
    // Copies the list from within the hook, as the sibling is gone by the time it is checked.
    sibling.onDestroy = [&](Probe& p) { siblingSeen = p.seen; };

    parent.Destroy();
    ASSERT_NO_THROW(player.StepFrame());
    EXPECT_FALSE(IsAlive(parentRef));
    // Only the last entry matters; whether the sibling was started before it was destroyed is left
    // open.
    EXPECT_EQ(siblingSeen.back(), "destroy");
    EXPECT_EQ(SceneObject::Find("parent"), nullptr);
    EXPECT_TRUE(player.Roots().empty());
    EXPECT_TRUE(log.HasFragment(LogLevel::Error, "child destroy failed"));
    EXPECT_TRUE(log.HasFragment(LogLevel::Error, "destroy failed"));
}

TEST_F(FrameSafetyTest, AFailingSceneBuilderFailsItsLoadAndTheNextLoadWorks) {
    LogCapture log;
    auto& scenes = SceneCatalog::Instance();
    scenes.RegisterScene("Broken", [] {
        SceneObject::Create("half");
        throw std::runtime_error("builder failed");
    });
    scenes.RegisterScene("Good", [] { SceneObject::Create("good"); });
    auto broken = scenes.LoadSceneAsync("Broken");
    auto good = scenes.LoadSceneAsync("Good");
    // Both loads are handled in this one step, so the failed one does not hold up the one queued
    // behind it.
    ASSERT_NO_THROW(player.StepFrame());
    EXPECT_TRUE(broken->IsDone());
    EXPECT_FALSE(broken->Succeeded());
    EXPECT_TRUE(good->Succeeded());
    EXPECT_EQ(scenes.ActiveSceneName(), "Good");
    EXPECT_EQ(SceneObject::Find("half"), nullptr);
    EXPECT_NE(SceneObject::Find("good"), nullptr);
    EXPECT_TRUE(log.HasFragment(LogLevel::Error, "builder failed"));
}

TEST_F(FrameSafetyTest, ASceneLoadIssuedByABuilderCompletesInALaterFrame) {
    auto& scenes = SceneCatalog::Instance();
    std::shared_ptr<SceneLoadOperation> second;
    scenes.RegisterScene("First", [&] {
        SceneObject::Create("fromFirst");
        // Issued while the catalog is still inside First's builder, so the request arrives in the
        // middle of the handling of another load.
        second = SceneCatalog::Instance().LoadSceneAsync("Second");
    });
    scenes.RegisterScene("Second", [] { SceneObject::Create("fromSecond"); });
    auto first = scenes.LoadSceneAsync("First");
    player.StepFrame();
    ASSERT_TRUE(first->Succeeded());
    ASSERT_NE(second, nullptr);
    // Had the new request been taken up in the same step, two scenes loading each other would
    // never let the frame end.
    EXPECT_FALSE(second->IsDone());
    EXPECT_NE(SceneObject::Find("fromFirst"), nullptr);
    player.StepFrame();
    EXPECT_TRUE(second->Succeeded());
    EXPECT_EQ(scenes.ActiveSceneName(), "Second");
    // Loading Second replaces what First had built.
    EXPECT_EQ(SceneObject::Find("fromFirst"), nullptr);
    EXPECT_NE(SceneObject::Find("fromSecond"), nullptr);
}

}  // namespace
