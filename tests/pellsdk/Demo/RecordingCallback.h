#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Text.h"
#include "sdk/Android/Demo/VMNXLudraPellSDKCallback.h"

namespace pellsdktest {

// Keeps every message with its detail, in order.
class RecordingCallback : public pellsdkdemo_nx::VMNXLudraPellSDKCallback {
public:
    std::vector<std::pair<std::string, engine::json::Text>> shown;

    void ShowMessage(const std::string& message, const engine::json::Text& json) override {
        shown.emplace_back(message, json);
    }
};

}  // namespace pellsdktest
