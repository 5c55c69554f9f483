/*
 * Follows a short Android notice from the event handler to the screen: the application context is
 * fetched first, and a task posted to the user interface thread makes and shows the notice. The
 * tests read the result from the list of shown notices and from the device's log of calls. The
 * failure cases also read the captured error log, since the handler reports a failure there
 * instead of throwing.
 */
#include <gtest/gtest.h>

#include <string>

#include "DemoFixture.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidException.h"

namespace {

using engine::AndroidNoticeClass;
using engine::LogLevel;
using pellsdktest::Strings;

class NoticeTest : public pellsdktest::DemoFixture {};

TEST_F(NoticeTest, ContextIsTakenHereAndTheNoticeIsMadeOnTheUserInterfaceThread) {
    device.ClearLog();
    handler->ShowAndroidToast("你好");
    // The call returns once the task is posted: what runs there comes after.
    EXPECT_EQ(Notices(), Strings{"你好"});
    // Each logged call is reduced to its kind and method, so the whole sequence is compared, not
    // just the presence of each call.
    Strings order;
    for (const auto& call : device.Calls()) order.push_back(call.kind + " " + call.method);
    EXPECT_EQ(order, (Strings{"call getApplicationContext", "call runOnUiThread", "field LENGTH_SHORT",
                              "static makeText", "call show"}));
    const auto makeText = device.CallsOf("makeText");
    ASSERT_EQ(makeText.size(), 1u);
    EXPECT_EQ(makeText[0].args,
              (nlohmann::json{{{"object", AndroidNoticeClass::ContextClassName}}, "你好", AndroidNoticeClass::LengthShort}));
}

// The second argument may be a text or absent; either way the notice holds the message alone.
TEST_F(NoticeTest, EachMessageShowsOneNoticeInOrderAndTheDetailNowhere) {
    handler->ShowMessage("一", std::string("{\"detail\":1}"));
    handler->ShowMessage("二", std::nullopt);
    handler->ShowAndroidToast("三");
    EXPECT_EQ(Notices(), (Strings{"一", "二", "三"}));
}

TEST_F(NoticeTest, WithoutACurrentActivityTheNoticeIsLoggedAndNotShown) {
    engine::Device::Instance().hasCurrentActivity = false;
    EXPECT_NO_THROW(handler->ShowAndroidToast("x"));
    engine::Device::Instance().hasCurrentActivity = true;
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(log.HasFragment(LogLevel::Error, "Exception in ShowAndroidToast"));
    EXPECT_TRUE(device.CallsOf("runOnUiThread").empty());
}

TEST_F(NoticeTest, WithoutTheNoticeClassNothingIsPosted) {
    device.UnregisterClass(AndroidNoticeClass::ClassName);
    EXPECT_NO_THROW(handler->ShowAndroidToast("x"));
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(log.HasFragment(LogLevel::Error, "Exception in ShowAndroidToast"));
    // No post at all shows that the missing class is noticed before the task is handed over, where
    // the handler can still catch the error.
    EXPECT_TRUE(device.CallsOf("runOnUiThread").empty());
}

// The test body does not run on the simulated user interface thread, so calling makeText directly
// throws. Without this refusal, the tests above could not tell a posted notice from one made in
// place.
TEST_F(NoticeTest, SimulatedPhoneRefusesNoticesOffTheUserInterfaceThread) {
    const auto context = engine::AndroidBridge::Call(engine::AndroidBridge::CurrentActivity(), "getApplicationContext");
    EXPECT_THROW(engine::AndroidBridge::CallStaticMethod(AndroidNoticeClass::ClassName, "makeText",
                                                         {context, std::string("x"), AndroidNoticeClass::LengthShort}),
                 engine::AndroidException);
    EXPECT_TRUE(AndroidNoticeClass::Shown().empty());
}

}  // namespace
