#pragma once
#include <memory>
#include <string>

#include "engine/android/JavaObject.h"

namespace pellsdkdemo_nx {

// One short on-screen notice on its way to the activity's user-interface thread:
// the message, the notice class and the application context, all taken on the
// calling thread. Running it reads nothing else.
class AndroidNoticeTask {
public:
    static constexpr const char* NoticeClassName = "android.widget.Toast";

    // Takes the notice class and the activity's application context now; raises
    // engine::AndroidException when either cannot be had.
    AndroidNoticeTask(std::string message, const std::shared_ptr<engine::JavaObject>& activity);

    // Makes the notice with the class's short duration and shows it (on the
    // user-interface thread).
    void Run() const;

private:
    std::string message_;
    std::string noticeClass_;
    std::shared_ptr<engine::JavaObject> context_;
};

}  // namespace pellsdkdemo_nx
