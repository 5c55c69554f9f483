/*
 * Drives scene objects frame by frame and checks their lifecycle hooks, messages, path lookup,
 * queued deliveries and scene loads. Each test has its own player on a manual clock, and deferred
 * work such as destruction, posted calls and scene loads takes effect when the test calls
 * StepFrame. The helper behaviours write what reaches them into vectors, which the tests compare
 * with the expected order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

struct Receiver : Behaviour {
    std::vector<std::string> got;
    std::vector<std::string>* hooks = nullptr;
    explicit Receiver(const std::string& method = "OnPing") {
        // The handler captures this and appends to got, so it must not be called after the
        // behaviour is gone.
        RegisterMessage(method, [this](const std::string& v) { got.push_back(v); });
    }
};

struct Hooks : Behaviour {
    // A reference to the test's vector, so that the destroy entry can still be read after the
    // component itself has gone.
    std::vector<std::string>& log;
    explicit Hooks(std::vector<std::string>& l) : log(l) {}
    void OnCreate() override { log.push_back("create"); }
    void OnStart() override { log.push_back("start"); }
    void OnFrame() override { log.push_back("frame"); }
    void OnDestroy() override { log.push_back("destroy"); }
};

class SceneObjectTest : public ::testing::Test {
protected:
    Player player{std::make_shared<ManualClock>()};
};

TEST_F(SceneObjectTest, HooksRunOnCreationStartEveryFrameAndDestruction) {
    std::vector<std::string> log;
    auto& o = SceneObject::Create("o");
    o.AddComponent<Hooks>(log);
    EXPECT_EQ(log, std::vector<std::string>{"create"});
    player.StepFrame();
    player.StepFrame();
    o.Destroy();
    EXPECT_TRUE(o.IsAlive());  // until the end of the frame
    player.StepFrame();
    // The first StepFrame gives start and frame, the second gives frame. Destroy only marks the
    // object, so the third still gives frame before destroy.
    EXPECT_EQ(log, (std::vector<std::string>{"create", "start", "frame", "frame", "frame", "destroy"}));
    EXPECT_EQ(SceneObject::Find("o"), nullptr);
}

TEST_F(SceneObjectTest, SendMessageReachesEveryRegisteredBehaviourAtOnce) {
    auto& o = SceneObject::Create("o");
    auto& a = o.AddComponent<Receiver>();
    auto& b = o.AddComponent<Receiver>();
    auto& other = o.AddComponent<Receiver>("OnOther");
    o.SendMessage("OnPing", "x");
    EXPECT_EQ(a.got, std::vector<std::string>{"x"});
    EXPECT_EQ(b.got, std::vector<std::string>{"x"});
    EXPECT_TRUE(other.got.empty());
    o.SendMessage("Nobody", "y");  // no handler: nothing happens
}

TEST_F(SceneObjectTest, FindByPathAndWeakAliveTest) {
    auto& canvas = SceneObject::Create("Canvas");
    auto& panel = SceneObject::Create("Panel", &canvas);
    auto& x = SceneObject::Create("x", &panel);
    EXPECT_EQ(SceneObject::Find("Canvas/Panel/x"), &x);
    EXPECT_EQ(SceneObject::Find("x"), &x);
    EXPECT_EQ(canvas.FindChild("Panel/x"), &x);
    EXPECT_EQ(x.Path(), "Canvas/Panel/x");
    EXPECT_EQ(SceneObject::Find("Canvas/x"), nullptr);
    auto ref = x.WeakRef();
    // Destroying the root at once takes the whole subtree with it. The weak reference to x is
    // tested instead of x itself, which now refers to a dead object.
    canvas.DestroyNow();
    EXPECT_FALSE(IsAlive(ref));
    EXPECT_EQ(SceneObject::Find("Canvas/Panel/x"), nullptr);
}

TEST_F(SceneObjectTest, QueuedDeliveriesArriveInTheNextFrameAndAnErrorEndsOnlyOne) {
    LogCapture log;
    auto& o = SceneObject::Create("Target");
    auto& r = o.AddComponent<Receiver>();
    // The failing delivery is posted first, so that the arrival of the second one shows that the
    // queue goes on after an error.
    MainThreadQueue::Post([] { throw std::runtime_error("bad delivery"); });
    MainThreadQueue::Post([] { SceneObject::SendMessageTo("Target", "OnPing", "later"); });
    EXPECT_TRUE(r.got.empty());
    player.StepFrame();
    EXPECT_EQ(r.got, std::vector<std::string>{"later"});
    EXPECT_TRUE(log.HasFragment(LogLevel::Error, "bad delivery"));
}

TEST_F(SceneObjectTest, SceneLoadCompletesLaterReplacesObjectsAndKeepsSurvivors) {
    auto& scenes = SceneCatalog::Instance();
    scenes.RegisterScene("Next", [] { SceneObject::Create("FromNext"); });
    SceneObject::Create("Old");
    SceneObject::Create("Keeper").KeepAcrossSceneLoads();
    bool completed = false;
    auto op = scenes.LoadSceneAsync("Next");
    op->OnCompleted([&](SceneLoadOperation& o) { completed = o.Succeeded(); });
    // LoadSceneAsync only starts the load. The old object stays findable until a frame is stepped,
    // and the completion callback runs in that frame too.
    EXPECT_NE(SceneObject::Find("Old"), nullptr);
    player.StepFrame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(scenes.ActiveSceneName(), "Next");
    EXPECT_EQ(SceneObject::Find("Old"), nullptr);
    EXPECT_NE(SceneObject::Find("Keeper"), nullptr);
    EXPECT_NE(SceneObject::Find("FromNext"), nullptr);
}

TEST_F(SceneObjectTest, UnknownSceneFailsWithAnErrorLine) {
    LogCapture log;
    auto op = SceneCatalog::Instance().LoadSceneAsync("Missing");
    // The unknown name is not reported by an exception: the operation still has to become done in
    // a frame, with Succeeded as false.
    player.StepFrame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Scene 'Missing' cannot be loaded: no scene of that name is registered"));
}

}  // namespace
