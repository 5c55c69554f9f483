#include "engine/android/AndroidBridge.h"

#include "engine/android/AndroidException.h"
#include "engine/android/JavaValueJson.h"
#include "engine/android/SimulatedDevice.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"

namespace engine {

std::shared_ptr<JavaObject> AndroidBridge::CurrentActivity() {
    if (!Device::Instance().hasCurrentActivity) return nullptr;
    return SimulatedDevice::Instance().Activity();
}

JavaValue AndroidBridge::Call(const std::shared_ptr<JavaObject>& object, const std::string& method, JavaArgs args) {
    if (!object) throw AndroidException("Call of \"" + method + "\" on a null object");
    SimulatedDevice::Instance().RecordCall({"call", object->ClassName(), method, JavaValueJson::ToJson(args)});
    return object->Invoke(method, args);
}

JavaValue AndroidBridge::CallStaticMethod(const std::string& className, const std::string& method, JavaArgs args) {
    auto& device = SimulatedDevice::Instance();
    device.RecordCall({"static", className, method, JavaValueJson::ToJson(args)});
    auto cls = device.FindClass(className);
    if (!cls) throw AndroidException("Class not found: " + className);
    return cls->InvokeStatic(method, args);
}

JavaValue AndroidBridge::GetStaticField(const std::string& className, const std::string& field) {
    auto& device = SimulatedDevice::Instance();
    device.RecordCall({"field", className, field, nlohmann::json::array()});
    auto cls = device.FindClass(className);
    if (!cls) throw AndroidException("Class not found: " + className);
    return cls->GetStaticField(field);
}

void AndroidBridge::RequireClass(const std::string& className) {
    if (!SimulatedDevice::Instance().FindClass(className)) throw AndroidException("Class not found: " + className);
}

std::optional<std::string> AndroidBridge::AsString(const JavaValue& v) {
    if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    throw AndroidException("The result is not a text");
}

int32_t AndroidBridge::AsInt(const JavaValue& v) {
    if (std::holds_alternative<std::monostate>(v)) return 0;
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    throw AndroidException("The result is not an integer");
}

bool AndroidBridge::AsBool(const JavaValue& v) {
    if (std::holds_alternative<std::monostate>(v)) return false;
    if (auto* b = std::get_if<bool>(&v)) return *b;
    throw AndroidException("The result is not a flag");
}

void AndroidBridge::RunOnUiThread(std::function<void()> work) {
    // It is a method of the activity, so without one it fails like any other call.
    auto activity = CurrentActivity();
    if (!activity) throw AndroidException("Call of \"runOnUiThread\" on a null object");
    auto& device = SimulatedDevice::Instance();
    device.RecordCall({"call", activity->ClassName(), "runOnUiThread", nlohmann::json::array()});
    device.UiThread().Post(std::move(work));
}

void AndroidBridge::SendMessageToObject(const std::string& objectName, const std::string& method, const std::string& text) {
    SimulatedDevice::Instance().RecordCallback({objectName, method, text});
    MainThreadQueue::Post([objectName, method, text] { SceneObject::SendMessageTo(objectName, method, text); });
}

}  // namespace engine
