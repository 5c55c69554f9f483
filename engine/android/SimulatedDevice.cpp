#include "engine/android/SimulatedDevice.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace engine {

SimulatedDevice::SimulatedDevice() : activity_(std::make_shared<JavaObject>(DefaultActivityClass)) {}

SimulatedDevice& SimulatedDevice::Instance() {
    static SimulatedDevice device;
    return device;
}

void SimulatedDevice::Reset() {
    SimulatedDevice& d = Instance();
    // Queued work may still call into the device, so it runs first.
    d.uiThread_.Stop();
    std::map<std::string, std::shared_ptr<JavaClass>> classes;
    {
        std::lock_guard lock(d.mutex_);
        classes.swap(d.classes_);
        d.calls_.clear();
        d.callbacks_.clear();
    }
    d.activity_->Clear();
}

JavaClass& SimulatedDevice::RegisterClass(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto& slot = classes_[name];
    if (!slot) slot = std::make_shared<JavaClass>(name);
    return *slot;
}

void SimulatedDevice::UnregisterClass(const std::string& name) {
    std::shared_ptr<JavaClass> gone;
    std::lock_guard lock(mutex_);
    auto it = classes_.find(name);
    if (it == classes_.end()) return;
    gone = std::move(it->second);
    classes_.erase(it);
}

std::shared_ptr<JavaClass> SimulatedDevice::FindClass(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

void SimulatedDevice::RecordCall(JavaCallRecord record) {
    std::lock_guard lock(mutex_);
    AppendToFile({{"kind", record.kind}, {"class", record.className}, {"method", record.method}, {"args", record.args}});
    calls_.push_back(std::move(record));
}

void SimulatedDevice::RecordCallback(JavaCallbackRecord record) {
    std::lock_guard lock(mutex_);
    AppendToFile({{"kind", "callback"}, {"object", record.object}, {"method", record.method}, {"text", record.text}});
    callbacks_.push_back(std::move(record));
}

std::vector<JavaCallRecord> SimulatedDevice::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<JavaCallbackRecord> SimulatedDevice::Callbacks() const {
    std::lock_guard lock(mutex_);
    return callbacks_;
}

std::vector<JavaCallRecord> SimulatedDevice::CallsOf(const std::string& method) const {
    std::lock_guard lock(mutex_);
    std::vector<JavaCallRecord> out;
    for (auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

void SimulatedDevice::ClearLog() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    callbacks_.clear();
}

void SimulatedDevice::AppendToFile(const nlohmann::json& line) const {
    const auto& profile = Device::Instance().profile;
    if (!profile.is_object()) return;
    auto it = profile.find("androidCallLog");
    if (it == profile.end() || !it->is_string() || it->get<std::string>().empty()) return;
    const auto path = it->get<std::string>();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) out << line.dump() << '\n';
    if (!out) Log::Warning("Could not write the Android call log \"" + path + "\"");
}

}  // namespace engine
