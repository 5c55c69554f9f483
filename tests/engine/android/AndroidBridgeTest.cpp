#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "engine/android/AndroidBridge.h"
#include "engine/android/AndroidException.h"
#include "engine/android/SimulatedDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"

using namespace engine;
using json = nlohmann::json;

namespace {

constexpr const char* AppClass = "com.example.app.AppActivity";

struct Listener : Behaviour {
    std::vector<std::string> got;
    std::vector<std::thread::id> threads;
    Listener() {
        RegisterMessage("CallInitSuccess", [this](const std::string& text) {
            got.push_back(text);
            threads.push_back(std::this_thread::get_id());
        });
    }
};

class AndroidBridgeTest : public ::testing::Test {
protected:
    AndroidBridgeTest() {
        Device::Reset();
        SimulatedDevice::Reset();
    }
    ~AndroidBridgeTest() override {
        SimulatedDevice::Reset();
        Device::Reset();
    }
    SimulatedDevice& device = SimulatedDevice::Instance();
    Player player{std::make_shared<ManualClock>()};
};

TEST_F(AndroidBridgeTest, ActivityCallsAreRecordedWithTheirArgumentsAndGiveTypedResults) {
    auto activity = AndroidBridge::CurrentActivity();
    ASSERT_NE(activity, nullptr);
    activity->RegisterMethod("init", [](const JavaArgs&) { return JavaValue{}; }, 1);
    activity->RegisterMethod("getSDKType", [](const JavaArgs&) { return JavaValue{int32_t{3}}; }, 0);
    activity->RegisterMethod("isActionSupported",
                             [](const JavaArgs& a) { return JavaValue{std::get<int32_t>(a.at(0)) == 105}; }, 1);
    activity->RegisterMethod("getAdPlatform", [](const JavaArgs&) { return JavaValue{}; });
    activity->RegisterMethod("getAppConfig", [](const JavaArgs&) { return JavaValue{std::string("{\"gameId\":1}")}; });
    activity->RegisterMethod("take", [](const JavaArgs&) { return JavaValue{}; });

    AndroidBridge::Call(activity, "init", {std::string("{\n  \"extData\": null\n}")});
    EXPECT_EQ(AndroidBridge::AsInt(AndroidBridge::Call(activity, "getSDKType")), 3);
    EXPECT_TRUE(AndroidBridge::AsBool(AndroidBridge::Call(activity, "isActionSupported", {int32_t{105}})));
    EXPECT_FALSE(AndroidBridge::AsBool(AndroidBridge::Call(activity, "isActionSupported", {int32_t{7}})));
    // The Java side's null is an absent text, not "".
    EXPECT_EQ(AndroidBridge::AsString(AndroidBridge::Call(activity, "getAdPlatform")), std::nullopt);
    EXPECT_EQ(AndroidBridge::AsString(AndroidBridge::Call(activity, "getAppConfig")), "{\"gameId\":1}");
    AndroidBridge::Call(activity, "take", {activity, JavaValue{}, true, int64_t{1} << 40, 0.5});

    auto calls = device.Calls();
    ASSERT_EQ(calls.size(), 7u);
    for (auto& c : calls) {
        EXPECT_EQ(c.kind, "call");
        EXPECT_EQ(c.className, SimulatedDevice::DefaultActivityClass);
    }
    EXPECT_EQ(calls[0].method, "init");
    EXPECT_EQ(calls[0].args, json::array({"{\n  \"extData\": null\n}"}));
    EXPECT_EQ(calls[1].args, json::array());
    EXPECT_EQ(calls[2].args, json::array({105}));
    EXPECT_EQ(calls[6].args, json::parse(R"([{"object":"com.game.client.GameActivity"},null,true,1099511627776,0.5])"));
    EXPECT_EQ(device.CallsOf("isActionSupported").size(), 2u);

    // A result of another type than the caller expects fails like a wrong signature.
    EXPECT_THROW(AndroidBridge::AsString(JavaValue{int32_t{1}}), AndroidException);
    EXPECT_THROW(AndroidBridge::AsInt(JavaValue{std::string("1")}), AndroidException);
}

TEST_F(AndroidBridgeTest, StaticMethodsAndFieldsOfARegisteredClass) {
    std::vector<JavaArgs> logged;
    device.RegisterClass(AppClass)
        .RegisterStaticMethod("LogEvent", [&](const JavaArgs& a) { logged.push_back(a); return JavaValue{}; }, 2)
        .RegisterStaticMethod("getLoginType", [](const JavaArgs&) { return JavaValue{std::string("google")}; }, 0)
        .SetStaticField("currentActivity", device.Activity());

    AndroidBridge::CallStaticMethod(AppClass, "LogEvent", {std::string("download_patch"), std::string("")});
    EXPECT_EQ(AndroidBridge::AsString(AndroidBridge::CallStaticMethod(AppClass, "getLoginType")), "google");
    auto field = AndroidBridge::GetStaticField(AppClass, "currentActivity");
    EXPECT_EQ(std::get<std::shared_ptr<JavaObject>>(field), device.Activity());

    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(std::get<std::string>(logged[0][0]), "download_patch");
    auto calls = device.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, "static");
    EXPECT_EQ(calls[0].className, AppClass);
    EXPECT_EQ(calls[0].args, json::array({"download_patch", ""}));
    EXPECT_EQ(calls[2].kind, "field");
    EXPECT_EQ(calls[2].method, "currentActivity");
}

TEST_F(AndroidBridgeTest, CallsThatCannotBeMadeRaiseToTheCaller) {
    auto activity = AndroidBridge::CurrentActivity();
    activity->RegisterMethod("pay", [](const JavaArgs&) -> JavaValue { throw AndroidException("native failure"); });
    device.RegisterClass(AppClass).RegisterStaticMethod("LogEvent", [](const JavaArgs&) { return JavaValue{}; }, 2);

    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"missing instance method", [&] { AndroidBridge::Call(activity, "login", {std::string("{}")}); }},
        {"failure on the Java side", [&] { AndroidBridge::Call(activity, "pay", {std::string("{}")}); }},
        {"null object", [&] { AndroidBridge::Call(nullptr, "init"); }},
        {"unknown class", [&] { AndroidBridge::CallStaticMethod("com.example.Missing", "LogEvent"); }},
        {"missing static method", [&] { AndroidBridge::CallStaticMethod(AppClass, "bind", {std::string("google")}); }},
        {"wrong parameter count", [&] { AndroidBridge::CallStaticMethod(AppClass, "LogEvent", {std::string("x")}); }},
        {"missing static field", [&] { AndroidBridge::GetStaticField(AppClass, "nothing"); }},
        {"field of unknown class", [&] { AndroidBridge::GetStaticField("com.example.Missing", "x"); }},
    };
    for (auto& [name, call] : cases) EXPECT_THROW(call(), AndroidException) << name;
    // Every attempt that reached the device is in the log (the null object did not).
    EXPECT_EQ(device.Calls().size(), cases.size() - 1);
}

TEST_F(AndroidBridgeTest, NoCurrentActivityWhenTheProfileSaysSo) {
    Device::LoadProfile({{"hasCurrentActivity", false}});
    EXPECT_EQ(AndroidBridge::CurrentActivity(), nullptr);
    EXPECT_THROW(AndroidBridge::Call(AndroidBridge::CurrentActivity(), "init", {std::string("")}), AndroidException);
    EXPECT_THROW(AndroidBridge::RunOnUiThread([] {}), AndroidException);
    EXPECT_TRUE(device.Calls().empty());
}

TEST_F(AndroidBridgeTest, ResetKeepsTheActivityObjectButDropsItsMethodsClassesAndLog) {
    auto before = AndroidBridge::CurrentActivity();
    before->RegisterMethod("init", [](const JavaArgs&) { return JavaValue{}; });
    device.RegisterClass(AppClass);
    AndroidBridge::Call(before, "init");
    SimulatedDevice::Reset();
    EXPECT_EQ(AndroidBridge::CurrentActivity(), before);  // handles kept by singletons stay valid
    EXPECT_FALSE(before->HasMethod("init"));
    EXPECT_EQ(device.FindClass(AppClass), nullptr);
    EXPECT_TRUE(device.Calls().empty());
}

TEST_F(AndroidBridgeTest, NativeCallbacksArriveOnTheMainThreadInALaterFrame) {
    auto& listener = SceneObject::Create("PqAdObj").AddComponent<Listener>();
    const auto mainThread = std::this_thread::get_id();

    // The native side answers from its own thread, as a phone's SDK does.
    std::promise<void> sent;
    AndroidBridge::RunOnUiThread([&] {
        AndroidBridge::SendMessageToObject("PqAdObj", "CallInitSuccess", "{\"extData\":\"a\"}");
        AndroidBridge::SendMessageToObject("Nobody", "CallInitSuccess", "{}");
        sent.set_value();
    });
    sent.get_future().get();
    EXPECT_TRUE(listener.got.empty());

    player.StepFrame();
    EXPECT_EQ(listener.got, std::vector<std::string>{"{\"extData\":\"a\"}"});
    EXPECT_EQ(listener.threads, std::vector<std::thread::id>{mainThread});

    // Sent during delivery on the main thread: still the next frame, not this one.
    AndroidBridge::SendMessageToObject("PqAdObj", "CallInitSuccess", "second");
    EXPECT_EQ(listener.got.size(), 1u);
    player.StepFrame();
    EXPECT_EQ(listener.got.back(), "second");

    auto callbacks = device.Callbacks();
    ASSERT_EQ(callbacks.size(), 3u);
    EXPECT_EQ(callbacks[1].object, "Nobody");
    EXPECT_EQ(callbacks[2].method, "CallInitSuccess");
    EXPECT_EQ(callbacks[2].text, "second");
}

TEST_F(AndroidBridgeTest, ProfileNamedCallLogGetsOneJsonObjectPerLine) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "android-call-log-test.jsonl";
    std::filesystem::remove(path);
    Device::LoadProfile({{"androidCallLog", path.string()}});
    auto activity = AndroidBridge::CurrentActivity();
    activity->RegisterMethod("setGameObjectName", [](const JavaArgs&) { return JavaValue{}; });

    AndroidBridge::Call(activity, "setGameObjectName", {std::string("PqAdObj")});
    EXPECT_THROW(AndroidBridge::CallStaticMethod(AppClass, "LogEvent", {std::string("download_patch"), std::string("")}),
                 AndroidException);
    AndroidBridge::SendMessageToObject("PqAdObj", "CallLoginSuccess", "{\"uid\":\"7\"}");

    std::ifstream in(path);
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], json::parse(R"({"kind":"call","class":"com.game.client.GameActivity",
                                         "method":"setGameObjectName","args":["PqAdObj"]})"));
    EXPECT_EQ(lines[1], json::parse(R"({"kind":"static","class":"com.example.app.AppActivity",
                                         "method":"LogEvent","args":["download_patch",""]})"));
    EXPECT_EQ(lines[2], json::parse(R"({"kind":"callback","object":"PqAdObj","method":"CallLoginSuccess",
                                         "text":"{\"uid\":\"7\"}"})"));
    std::filesystem::remove(path);
}

}  // namespace
