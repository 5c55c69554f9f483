// A tiny game code package: one behaviour type that counts its frames and reports
// the count through the host's log when asked by send-message.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/hotcode/GamePackage.h"

namespace {

class FrameCounter : public engine::Behaviour {
public:
    FrameCounter() {
        RegisterMessage("Report", [this](const std::string& tag) {
            engine::Log::Info("FrameCounter " + tag + " frames: " + std::to_string(frames_));
        });
    }

protected:
    void OnFrame() override { ++frames_; }

private:
    int frames_ = 0;
};

}  // namespace

GAME_PACKAGE_ENTRY("TestGamePackage") {
    engine::ComponentRegistry::Register<FrameCounter>("FrameCounter");
}
