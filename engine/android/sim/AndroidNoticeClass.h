#pragma once
#include <cstdint>
#include <vector>

#include "engine/android/sim/ShownNotice.h"

namespace engine {

// The Android notice class as it lives on the simulated phone, with the activity's
// "getApplicationContext" that notices are made from. As on a phone, a notice can
// only be made and shown on the activity's user-interface thread; elsewhere the
// call fails. Each shown notice is kept (the device's call log has the calls too).
//   static int LENGTH_SHORT, LENGTH_LONG
//   static Object makeText(Object context, String text, int duration)
//   void show()
class AndroidNoticeClass {
public:
    AndroidNoticeClass() = delete;

    static constexpr const char* ClassName = "android.widget.Toast";
    static constexpr const char* ContextClassName = "android.app.Application";
    static constexpr int32_t LengthShort = 0;
    static constexpr int32_t LengthLong = 1;

    // Registers the class and the activity method, and forgets the notices shown so far.
    static void Install();
    // The notices shown since Install, in order.
    static std::vector<ShownNotice> Shown();
};

}  // namespace engine
