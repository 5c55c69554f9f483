#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/android/sim/AndroidNoticeClass.h"
#include "engine/android/sim/PublisherNativeSdk.h"
#include "engine/core/SceneCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "sdk/Android/Demo/DemoScene.h"
#include "sdk/Android/Demo/VMNXLudraEventHandler.h"
#include "sdk/Android/PellSDK.h"
#include "../PellSdkFixture.h"

namespace pellsdktest {

using Strings = std::vector<std::string>;

// The demo scene loaded on a fresh simulated phone whose native SDK answers as
// `Configure` says; the handler has started, so it is registered.
class DemoFixture : public PellSdkFixture {
protected:
    DemoFixture() {
        engine::AndroidNoticeClass::Install();
        Configure(nlohmann::json::object());
        pellsdkdemo_nx::DemoScene::Register();
        engine::SceneCatalog::Instance().LoadSceneAsync(pellsdkdemo_nx::DemoScene::SceneName);
        player.StepFrame();  // the load
        player.StepFrame();  // the handler's start
        handler = engine::SceneObject::Find(pellsdkdemo_nx::DemoScene::HandlerObjectName)
                      ->GetComponent<VMNXLudraEventHandler>();
    }

    // Installs the native SDK anew with this configuration; a handler already made
    // registers again, since a new install forgets the name.
    void Configure(const nlohmann::json& publisherSdk) {
        engine::PublisherNativeSdk::Install(publisherSdk);
        if (handler) pellsdk::PellSDK::GetInstance().SetListener(handler);
    }

    // Taps the panel's button of that name.
    void Click(const std::string& button) {
        auto* object = engine::SceneObject::Find(std::string(pellsdkdemo_nx::DemoScene::PanelPath) + "/" + button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<engine::Button>()->Click();
    }

    // The texts of the notices shown so far, once the user-interface thread is idle.
    Strings Notices() {
        device.UiThread().WaitIdle();
        Strings texts;
        for (const auto& n : engine::AndroidNoticeClass::Shown()) texts.push_back(n.text);
        return texts;
    }

    // The requests that reached the native SDK by this method, read back as JSON.
    std::vector<nlohmann::json> Requests(const std::string& method) {
        std::vector<nlohmann::json> out;
        for (const auto& text : engine::PublisherNativeSdk::RequestTexts(method))
            out.push_back(nlohmann::json::parse(text));
        return out;
    }

    engine::TextField* Field(const char* path) {
        auto* object = engine::SceneObject::Find(path);
        return object ? object->GetComponent<engine::TextField>() : nullptr;
    }

    VMNXLudraEventHandler* handler = nullptr;
};

}  // namespace pellsdktest
