/*
 * Shows an Android toast in two steps: the constructor gathers the class and application context
 * on the calling thread, and Run builds and shows the toast from those stored values. A missing
 * object in either step raises an exception.
 */
#include "sdk/Android/Demo/AndroidNoticeTask.h"

#include <variant>

#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidException.h"

namespace pellsdkdemo_nx {

using engine::AndroidBridge;

namespace {

// Unwraps a bridge result. A value of another kind and a null object both raise, and `what` names
// the call in the text, as in "makeText gave no object".
std::shared_ptr<engine::JavaObject> AsObject(const engine::JavaValue& value, const char* what) {
    const auto* object = std::get_if<std::shared_ptr<engine::JavaObject>>(&value);
    if (!object || !*object) throw engine::AndroidException(std::string(what) + " gave no object");
    return *object;
}

}  // namespace

AndroidNoticeTask::AndroidNoticeTask(std::string message, const std::shared_ptr<engine::JavaObject>& activity)
    : message_(std::move(message)), noticeClass_(NoticeClassName) {
    AndroidBridge::RequireClass(noticeClass_);
    context_ = AsObject(AndroidBridge::Call(activity, "getApplicationContext"), "getApplicationContext");
}

void AndroidNoticeTask::Run() const {
    const int32_t duration = AndroidBridge::AsInt(AndroidBridge::GetStaticField(noticeClass_, "LENGTH_SHORT"));
    const auto notice =
        AsObject(AndroidBridge::CallStaticMethod(noticeClass_, "makeText", {context_, message_, duration}), "makeText");
    AndroidBridge::Call(notice, "show");
}

}  // namespace pellsdkdemo_nx
