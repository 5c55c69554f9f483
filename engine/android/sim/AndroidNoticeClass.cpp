#include "engine/android/sim/AndroidNoticeClass.h"

#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include "engine/android/AndroidException.h"
#include "engine/android/JavaObject.h"
#include "engine/android/SimulatedDevice.h"

namespace engine {
namespace {

std::mutex& ShownMutex() {
    static std::mutex m;
    return m;
}

std::vector<ShownNotice>& ShownList() {
    static std::vector<ShownNotice> list;
    return list;
}

void RequireUiThread(const char* what) {
    if (!SimulatedDevice::Instance().UiThread().IsCurrent())
        throw AndroidException(std::string(what) + " outside the user-interface thread");
}

JavaValue MakeText(const JavaArgs& args) {
    const bool nullContext = std::holds_alternative<std::monostate>(args[0]);
    const auto* context = std::get_if<std::shared_ptr<JavaObject>>(&args[0]);
    const auto* text = std::get_if<std::string>(&args[1]);
    const auto* duration = std::get_if<int32_t>(&args[2]);
    if ((!context && !nullContext) || !text || !duration)
        throw AndroidException("No static method makeText with these argument types");
    if (nullContext || !*context) throw AndroidException("makeText with a null context");
    RequireUiThread("A notice made");
    auto notice = std::make_shared<JavaObject>(AndroidNoticeClass::ClassName);
    const ShownNotice content{*text, *duration};
    notice->RegisterMethod(
        "show",
        [content](const JavaArgs&) -> JavaValue {
            RequireUiThread("A notice shown");
            std::lock_guard lock(ShownMutex());
            ShownList().push_back(content);
            return {};
        },
        0);
    return notice;
}

}  // namespace

void AndroidNoticeClass::Install() {
    {
        std::lock_guard lock(ShownMutex());
        ShownList().clear();
    }
    auto& device = SimulatedDevice::Instance();
    device.RegisterClass(ClassName)
        .SetStaticField("LENGTH_SHORT", LengthShort)
        .SetStaticField("LENGTH_LONG", LengthLong)
        .RegisterStaticMethod("makeText", MakeText, 3);
    // One application for the process, as on a phone.
    auto application = std::make_shared<JavaObject>(ContextClassName);
    device.Activity()->RegisterMethod(
        "getApplicationContext", [application](const JavaArgs&) -> JavaValue { return application; }, 0);
}

std::vector<ShownNotice> AndroidNoticeClass::Shown() {
    std::lock_guard lock(ShownMutex());
    return ShownList();
}

}  // namespace engine
