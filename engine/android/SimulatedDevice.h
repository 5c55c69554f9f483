#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/android/JavaCallRecord.h"
#include "engine/android/JavaCallbackRecord.h"
#include "engine/android/JavaClass.h"
#include "engine/android/JavaObject.h"
#include "engine/android/UiThread.h"

namespace engine {

// The Java side of the simulated phone behind AndroidBridge: classes registered by
// name, the current activity (one object for the process; its methods are what the
// native SDK stand-in registers), the user-interface thread, and the log of every
// call and callback. The log also goes, one JSON object per line, to the file that
// the device profile member "androidCallLog" names.
class SimulatedDevice {
public:
    static constexpr const char* DefaultActivityClass = "com.game.client.GameActivity";

    static SimulatedDevice& Instance();
    // Drops the classes, the activity's methods and fields, and the log; stops the
    // user-interface thread after it has run what was queued.
    static void Reset();

    // The class of that name, made when missing.
    JavaClass& RegisterClass(const std::string& name);
    void UnregisterClass(const std::string& name);
    // nullptr when no class has that name.
    std::shared_ptr<JavaClass> FindClass(const std::string& name) const;

    // Always present here; AndroidBridge hides it when the profile has no activity.
    std::shared_ptr<JavaObject> Activity() const { return activity_; }

    engine::UiThread& UiThread() { return uiThread_; }

    // Call log.
    void RecordCall(JavaCallRecord record);
    void RecordCallback(JavaCallbackRecord record);
    std::vector<JavaCallRecord> Calls() const;
    std::vector<JavaCallbackRecord> Callbacks() const;
    // Calls of one method name (any kind), in order.
    std::vector<JavaCallRecord> CallsOf(const std::string& method) const;
    void ClearLog();

private:
    SimulatedDevice();
    void AppendToFile(const nlohmann::json& line) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<JavaClass>> classes_;
    std::shared_ptr<JavaObject> activity_;
    engine::UiThread uiThread_;
    std::vector<JavaCallRecord> calls_;
    std::vector<JavaCallbackRecord> callbacks_;
};

}  // namespace engine
