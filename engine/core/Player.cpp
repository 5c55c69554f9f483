#include "engine/core/Player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/CatchAndLog.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RealClock.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneObject.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {
Player* g_current = nullptr;
}

Player::Player(std::shared_ptr<Clock> clock, double framesPerSecond)
    : clock_(clock ? std::move(clock) : std::make_shared<RealClock>()),
      frameSeconds_(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0),
      scenes_(std::make_unique<SceneCatalog>()) {
    if (g_current) throw std::logic_error("only one player may exist at a time");
    g_current = this;
    startClock_ = lastClock_ = clock_->Now();
}

Player::~Player() {
    StopAllTasks();
    // Tear down every object so behaviours see their destruction hook.
    auto roots = roots_;
    for (auto& r : roots) r->DestroyNow();
    StopAllTasks();  // started by destruction hooks
    roots_.clear();
    pendingStart_.clear();
    MainThreadQueue::Clear();
    g_current = nullptr;
}

Player& Player::Instance() {
    if (!g_current) throw std::logic_error("no player exists");
    return *g_current;
}

bool Player::Exists() { return g_current != nullptr; }

bool Player::QuitRequested() const { return quitRequested_ || Device::Instance().quitRequested; }

void Player::Step() {
    ++frameCount_;
    const double now = clock_->Now();
    unscaledDeltaTime_ = now - lastClock_;
    lastClock_ = now;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    realTime_ = now - startClock_;

    HttpClient::Poll();
    MainThreadQueue::DeliverAll();
    RunStartHooks();
    RunUpdateHooks();
    StepTasks();
    DestroyMarked();
    scenes_->FinishDueLoads(frameCount_);
}

int64_t Player::Run(int64_t maxFrames) {
    int64_t frames = 0;
    double next = clock_->Now();
    while (!QuitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        Step();
        ++frames;
        next += frameSeconds_;
        // The pacing wait is spent on the transfers' sockets, so that they move at the
        // network's speed whatever the frame rate; what they bring is seen at the next poll.
        clock_->WaitUntil(next, [](double seconds) {
            const int ms = static_cast<int>(seconds * 1000);
            return ms > 0 && HttpClient::Wait(ms);
        });
    }
    return frames;
}

void Player::StepFrame(double dt) {
    if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) manual->Advance(dt);
    Step();
}

bool Player::StepUntil(const std::function<bool()>& condition, int64_t maxFrames, double dt) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        StepFrame(dt);
    }
    return condition();
}

std::shared_ptr<TaskRunner> Player::StartTask(Task task, SceneObject* owner) {
    std::weak_ptr<SceneObject> ref;
    if (owner) ref = owner->WeakRef();
    auto runner = std::make_shared<TaskRunner>(std::move(task), ref, owner != nullptr);
    tasks_.push_back(runner);
    runner->StepNow(frameCount_);
    return runner;
}

void Player::AddRoot(std::shared_ptr<SceneObject> object) { roots_.push_back(std::move(object)); }

std::shared_ptr<SceneObject> Player::DetachRoot(SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [object](auto& o) { return o.get() == object; });
    if (it == roots_.end()) return nullptr;
    auto kept = *it;
    roots_.erase(it);
    return kept;
}

void Player::QueueStart(Behaviour* behaviour) { pendingStart_.push_back(behaviour); }

void Player::ForgetBehaviour(Behaviour* behaviour) {
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), behaviour), pendingStart_.end());
}

void Player::MarkForDestroy(SceneObject* object) { toDestroy_.push_back(object->WeakRef()); }

void Player::DestroyNonSurvivors() {
    auto roots = roots_;
    for (auto& r : roots)
        if (!r->SurvivesSceneLoad()) r->DestroyNow();
}

void Player::StopAllTasks() {
    // What a stopped task held may destroy objects or start tasks as it goes.
    while (!tasks_.empty()) {
        const auto tasks = std::exchange(tasks_, {});
        for (auto& t : tasks) t->Stop();
    }
}

void Player::PurgeStoppedTasks() {
    // What a stopped task held may destroy objects (which comes back here) or start
    // tasks as it goes: walk a copy.
    const auto tasks = tasks_;
    for (auto& t : tasks)
        if (t->OwnerGone() && !t->Done() && !t->Running()) t->Stop();
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](auto& t) { return t->Done() && !t->Running(); }),
                 tasks_.end());
}

void Player::RunStartHooks() {
    // Behaviours created by a start hook start in the next frame.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    // A start hook may destroy objects, its own among them: every object of the batch
    // stays in memory until the batch is done, and a destroyed one starts nothing.
    std::vector<std::shared_ptr<SceneObject>> held;
    held.reserve(batch.size());
    for (Behaviour* b : batch) held.push_back(b->Object().shared_from_this());
    for (size_t i = 0; i < batch.size(); ++i) {
        Behaviour* b = batch[i];
        if (std::find(batch.begin(), batch.begin() + i, b) != batch.begin() + i) continue;
        if (!held[i]->IsAlive()) continue;
        if (!held[i]->ActiveInTree()) {
            pendingStart_.push_back(b);  // starts once its object is active
            continue;
        }
        CatchAndLog([b] { b->RunStart(); }, [&] { return "start hook of '" + held[i]->Name() + "'"; });
    }
}

template <class F>
void Player::ForEachBehaviour(F&& f) {
    std::vector<std::weak_ptr<SceneObject>> objects;
    std::function<void(const std::vector<std::shared_ptr<SceneObject>>&)> collect =
        [&](const std::vector<std::shared_ptr<SceneObject>>& list) {
            for (auto& o : list) {
                objects.push_back(o);
                collect(o->Children());
            }
        };
    collect(roots_);
    for (auto& w : objects) {
        auto o = w.lock();
        if (!o || !o->ActiveInTree()) continue;
        for (Behaviour* b : o->Behaviours()) {
            if (!o->IsAlive()) break;
            f(*b);
        }
    }
}

void Player::RunUpdateHooks() {
    ForEachBehaviour([](Behaviour& b) {
        CatchAndLog([&b] { b.RunUpdate(); }, [&b] { return "update hook of '" + b.Object().Name() + "'"; });
    });
}

void Player::StepTasks() {
    auto batch = tasks_;
    for (auto& t : batch) t->StepIfDue(frameCount_);
    PurgeStoppedTasks();
}

void Player::DestroyMarked() {
    auto batch = std::move(toDestroy_);
    toDestroy_.clear();
    for (auto& w : batch)
        if (auto o = w.lock()) o->DestroyNow();
    PurgeStoppedTasks();
}

}  // namespace engine
