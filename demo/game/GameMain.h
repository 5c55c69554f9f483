#pragma once
#include <map>
#include <string>

#include "engine/bundle/TemplateFields.h"
#include "engine/core/Behaviour.h"

namespace demogame {

// The demo game's main object. When the entry scene starts it asks the resource
// manager for its welcome text and its banner (from the bundle the scene depends
// on), then registers itself as the receiver of channel results and asks for a
// login; it logs each result it receives and, once the login is done, asks the app
// to quit.
class GameMain : public engine::Behaviour, public engine::TemplateFields {
public:
    static constexpr const char* TypeName = "DemoGame.GameMain";
    static constexpr const char* WelcomeTextPath = "Assets/Demo/Texts/Welcome.txt";
    static constexpr const char* BannerPath = "Assets/Demo/Prefabs/Banner.prefab";

    GameMain();
    void ApplyFields(const std::map<std::string, std::string>& fields) override;

protected:
    void OnStart() override;

private:
    void LoadBanner();
    void RequestLogin();
    void BridgeReceiveSDK(const std::string& message);

    std::string greeting_;
};

}  // namespace demogame
