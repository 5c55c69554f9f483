#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Task.h"

namespace engine {

class SceneObject;
class Behaviour;
class SceneCatalog;

// The stand-in player: owns the scene objects, the running tasks and the scenes,
// and runs them frame by frame on the calling (main) thread. One player exists at
// a time; Instance() is that one.
class Player {
public:
    explicit Player(std::shared_ptr<Clock> clock = nullptr, double framesPerSecond = 60);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    static Player& Instance();
    static bool Exists();

    // One frame: clocks, HTTP poll, queued deliveries, start and per-frame hooks,
    // due task steps, destruction and due scene loads.
    void Step();
    // Frames until a quit is requested (or maxFrames, when positive); paced by the clock.
    int64_t Run(int64_t maxFrames = 0);
    // Runs frames until the condition holds or maxFrames passed; true when it held.
    // With a manual clock each frame first advances it by dt.
    bool StepUntil(const std::function<bool()>& condition, int64_t maxFrames = 10000, double dt = 1.0 / 60);
    // Advances a manual clock by dt, then steps one frame.
    void StepFrame(double dt = 1.0 / 60);

    double Time() const { return time_; }
    double RealTime() const { return realTime_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    int64_t FrameCount() const { return frameCount_; }
    Clock& GetClock() { return *clock_; }

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const;

    // Starts a task; its first step runs inside this call. A task with an owner stops
    // when the owner is destroyed.
    std::shared_ptr<TaskRunner> StartTask(Task task, SceneObject* owner = nullptr);

    SceneCatalog& Scenes() { return *scenes_; }

    // World bookkeeping for scene objects and behaviours.
    void AddRoot(std::shared_ptr<SceneObject> object);
    std::shared_ptr<SceneObject> DetachRoot(SceneObject* object);
    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots_; }
    void QueueStart(Behaviour* behaviour);
    void ForgetBehaviour(Behaviour* behaviour);
    void MarkForDestroy(SceneObject* object);
    // Destroys every root object that does not survive scene loads.
    void DestroyNonSurvivors();
    void PurgeStoppedTasks();

private:
    void RunStartHooks();
    void RunUpdateHooks();
    void StepTasks();
    void DestroyMarked();
    void StopAllTasks();
    template <class F>
    void ForEachBehaviour(F&& f);

    std::shared_ptr<Clock> clock_;
    double frameSeconds_;
    double startClock_ = 0;
    double lastClock_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double timeScale_ = 1;
    int64_t frameCount_ = 0;
    bool quitRequested_ = false;

    std::vector<std::shared_ptr<SceneObject>> roots_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<std::weak_ptr<SceneObject>> toDestroy_;
    std::vector<std::shared_ptr<TaskRunner>> tasks_;
    std::unique_ptr<SceneCatalog> scenes_;
};

}  // namespace engine
