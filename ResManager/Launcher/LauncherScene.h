#pragma once

namespace ResModule {

class HotUpdate;

// The launcher scene, the first scene the player opens: its objects and the
// behaviour HotUpdate with its references set.
class LauncherScene {
public:
    static constexpr const char* SceneName = "Launcher";
    // The scene object that carries HotUpdate (the target of "BridgeReceiveSDK").
    static constexpr const char* LauncherObjectName = "HotUpdate";

    // Makes the scene's objects in the current scene and gives the behaviour.
    static HotUpdate& Build();
    // Registers the scene under SceneName with the player's scene catalog, and the
    // component types that the game's bundles may name.
    static void Register();
};

// The scene builder, for engine::SceneCatalog::RegisterScene.
void BuildLauncherScene();

}  // namespace ResModule
