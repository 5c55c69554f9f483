#include "engine/crash/CrashReporter.h"

#include <mutex>

namespace engine {
namespace {
struct ReporterState {
    std::mutex mutex;
    bool debugMode = true;
    std::optional<std::string> appId;
    int initCount = 0;
    std::optional<bool> debugModeAtInit;
};

ReporterState& State() {
    static ReporterState state;
    return state;
}
}  // namespace

void CrashReporter::SetDebugMode(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().debugMode = enabled;
}

void CrashReporter::Init(const std::string& appId) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.appId = appId;
    ++s.initCount;
    s.debugModeAtInit = s.debugMode;
}

bool CrashReporter::DebugMode() {
    std::lock_guard lock(State().mutex);
    return State().debugMode;
}

std::optional<std::string> CrashReporter::InitializedAppId() {
    std::lock_guard lock(State().mutex);
    return State().appId;
}

int CrashReporter::InitCount() {
    std::lock_guard lock(State().mutex);
    return State().initCount;
}

std::optional<bool> CrashReporter::DebugModeAtInit() {
    std::lock_guard lock(State().mutex);
    return State().debugModeAtInit;
}

void CrashReporter::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.debugMode = true;
    s.appId.reset();
    s.initCount = 0;
    s.debugModeAtInit.reset();
}

}  // namespace engine
