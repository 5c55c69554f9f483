#pragma once
#include <string>

namespace pellsdkdemo_nx {

// Settings of the demo scene.
class DemoSettings {
public:
    DemoSettings() = delete;

    // The one web address that the demo opens and shares.
    static const std::string& WebAddress() { return webAddress_; }
    static void SetWebAddress(std::string address) { webAddress_ = std::move(address); }

private:
    static inline std::string webAddress_ = "https://www.example.com/sdk-demo";
};

}  // namespace pellsdkdemo_nx
