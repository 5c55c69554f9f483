#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/android/SimulatedDevice.h"
#include "engine/android/sim/AndroidNoticeClass.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace playertest {

// A player on the manual clock, a fresh phone, and helpers that build a small
// interface by hand:
//   Canvas/Title          text "Hello"
//   Canvas/Bar            slider 0.5, caption child Bar/Label "3 of 6"
//   Canvas/Name           input field "ann"
//   Canvas/Ok             button with its text "OK"
//   Canvas/Dialog/Cancel  button, caption on the child Cancel/Label "Cancel"
class ViewFixture : public ::testing::Test {
protected:
    ViewFixture() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        engine::Device::Reset();
        engine::SimulatedDevice::Reset();
        engine::AndroidNoticeClass::Install();
    }

    static engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent) {
        return engine::SceneObject::Create(name, parent);
    }
    static engine::Text& Label(const std::string& name, engine::SceneObject* parent, const std::string& text) {
        auto& label = Object(name, parent).AddComponent<engine::Text>();
        label.SetValue(text);
        return label;
    }
    engine::Button& ButtonWithClicks(engine::SceneObject& object) {
        auto& button = object.AddComponent<engine::Button>();
        button.AddClickHandler([this, name = object.Name()] { clicks += name + ";"; });
        return button;
    }

    void BuildInterface() {
        canvas = &Object("Canvas", nullptr);
        Label("Title", canvas, "Hello");
        auto& bar = Object("Bar", canvas);
        bar.AddComponent<engine::Slider>().SetValue(0.5f);
        Label("Label", &bar, "3 of 6");
        Object("Name", canvas).AddComponent<engine::TextField>().SetValue("ann");
        auto& ok = Object("Ok", canvas);
        ok.AddComponent<engine::Text>().SetValue("OK");
        ButtonWithClicks(ok);
        dialog = &Object("Dialog", canvas);
        auto& cancel = Object("Cancel", dialog);
        ButtonWithClicks(cancel);
        Label("Label", &cancel, "Cancel");
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    engine::LogCapture log;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialog = nullptr;
    std::string clicks;  // the names of the tapped buttons' objects, each followed by ';'
};

}  // namespace playertest
