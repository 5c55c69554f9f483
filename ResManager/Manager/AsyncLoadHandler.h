#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ResManager/Manager/AsyncLoadStatus.h"
#include "ResManager/Manager/IAsyncLoadHandler.h"
#include "ResManager/Manager/TypeName.h"
#include "engine/core/CatchAndLog.h"
#include "engine/core/Log.h"

namespace ResModule {

// The handle of one asynchronous bundle, asset or scene load, shared by every
// request that joined it. Made by the resource manager; the game's code reads its
// status and error text, adds callbacks and waits on it.
template <class T>
class AsyncLoadHandler : public IAsyncLoadHandler {
public:
    using Callback = std::function<void(std::shared_ptr<T>)>;

    // Run in the order added, with the result or none; added after the end, never run.
    std::vector<Callback> OnFinish;
    std::string ErrorMsg;
    AsyncLoadStatus Status = AsyncLoadStatus::Loading;

    // Succeeds with ret when it is a T; anything else (none too) fails the handle.
    void Complete(const LoadedObject& ret) override {
        if (Status != AsyncLoadStatus::Loading) return;
        auto result = ret.template As<T>();
        if (!result) {
            Error(ret.ToString() + " is not a " + TypeName::Of<T>());
            return;
        }
        Status = AsyncLoadStatus::Succeeded;
        RunCallbacks(result);
    }

    void Error(const std::string& errorMsg) override {
        if (Status != AsyncLoadStatus::Loading) return;
        engine::Log::Error(errorMsg);
        ErrorMsg = errorMsg;
        Status = AsyncLoadStatus::Failed;
        RunCallbacks(nullptr);
    }

    bool StillRunning() const override { return Status == AsyncLoadStatus::Loading; }
    const std::type_info& ResultType() const override { return typeid(T); }

private:
    // One failing callback must not keep the others, or the load that finishes
    // the handle, from going on.
    void RunCallbacks(const std::shared_ptr<T>& result) {
        const auto callbacks = OnFinish;
        for (const auto& cb : callbacks)
            if (cb) engine::CatchAndLog([&] { cb(result); }, "a load callback");
    }
};

}  // namespace ResModule
