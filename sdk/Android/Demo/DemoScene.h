#pragma once

namespace pellsdkdemo_nx {

// The demo scene for trying the publisher SDK out: a panel with the three input
// fields and one button per handler of VMNXLudraEventHandler, and the object that
// carries that behaviour.
class DemoScene {
public:
    DemoScene() = delete;

    static constexpr const char* SceneName = "SdkDemo";
    // The object that carries the behaviour; the native SDK calls back to this name.
    static constexpr const char* HandlerObjectName = "SdkDemoHandler";
    // Buttons are children of the panel, named after their handler without "OnClick".
    static constexpr const char* PanelPath = "Canvas/Panel";

    // Registers the scene with the current player's scene catalog, and the behaviour
    // as a component type that scenes from bundles can name.
    static void Register();
    // Makes the scene's objects.
    static void Build();
};

}  // namespace pellsdkdemo_nx
