/*
 * Checks how ResConfig chooses a text by channel and language, and how it loads its settings file.
 * The language comes from the lan preference or, without one, from the device's system language,
 * and the instance keeps it once worked out. Tests that need a second answer therefore write the
 * settings anew or destroy the instance before calling GetInstance again. The last test also feeds
 * in damaged files and searches the captured log for the password.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ResManager/Config/ResConfig.h"
#include "tests/resmodule/ResConfigFixture.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Device.h"

using ResModule::ResConfig;

namespace {

class ResConfigTextTest : public ResConfigFixture {
protected:
    nlohmann::json Settings(int channel) {
        auto settings = DefaultSettings();
        settings["Channel"] = channel;
        // Each text equals its own key, so the result shows directly which language was chosen.
        settings["alert_title"] = {{"en", "en"}, {"chs", "chs"}, {"cht", "cht"},
                                   {"deu", "deu"}, {"kr", "kr"},   {"jp", "jp"}};
        return settings;
    }
};

TEST_F(ResConfigTextTest, TextByChannelAndLanguage) {
    struct Case {
        int channel;
        std::optional<int> preference;  // none: the system language decides
        int systemLanguage;
        const char* text;
    };
    // On channel 20 a code without a text of its own, such as 99 or the system language 14, falls
    // back to en. Channel 11 gives jp for 22, chs for 40 or 6, and kr for the rest, so 41 yields
    // kr there and not cht. Channel 14 gives cht whatever is set.
    const Case cases[] = {
        {20, std::nullopt, 6, "chs"},  // Chinese without a script
        {20, std::nullopt, 14, "en"},  // French
        {20, std::nullopt, 10, "en"},
        {20, 41, 10, "cht"},
        {20, 15, 10, "deu"},
        {20, 22, 10, "jp"},
        {20, 23, 10, "kr"},
        {20, 40, 10, "chs"},
        {20, 99, 10, "en"},
        {0, 23, 10, "kr"},
        {12, 41, 10, "cht"},
        {11, 23, 10, "kr"},
        {11, 15, 10, "kr"},
        {11, 22, 10, "jp"},
        {11, 40, 10, "chs"},
        {11, std::nullopt, 6, "chs"},
        {11, 41, 10, "kr"},
        {14, 15, 10, "cht"},
        {14, std::nullopt, 10, "cht"},
        {14, 40, 10, "cht"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.channel) + " preference " +
                     (c.preference ? std::to_string(*c.preference) : "none") + " system " +
                     std::to_string(c.systemLanguage));
        // A preference left from the row before would otherwise decide the rows that have none.
        engine::Preferences::DeleteAll();
        if (c.preference) engine::Preferences::SetInt("lan", *c.preference);
        engine::Device::Instance().systemLanguage = c.systemLanguage;
        // Written after the preference and the system language are set, so that the instance
        // fetched next finds both in place.
        WriteSettings(Settings(c.channel));
        auto config = ResConfig::GetInstance();
        EXPECT_EQ(config->GetTextByCurLan(config->alert_title), std::optional<std::string>(c.text));
    }
}

TEST_F(ResConfigTextTest, LanguageIsWorkedOutOnce) {
    engine::Preferences::SetInt("lan", 15);
    WriteSettings(Settings(20));
    auto config = ResConfig::GetInstance();
    EXPECT_EQ(config->GetTextByCurLan(config->alert_title), "deu");
    // Neither change may have an effect, as the first lookup has already settled on 15.
    engine::Preferences::SetInt("lan", 22);
    engine::Device::Instance().systemLanguage = 23;
    EXPECT_EQ(config->GetCurLanguage(), 15);
    EXPECT_EQ(config->GetTextByCurLan(config->alert_title), "deu");
    // The next start reads the new preference.
    ResConfig::DestroyInstance();
    config = ResConfig::GetInstance();
    EXPECT_EQ(config->GetTextByCurLan(config->alert_title), "jp");
}

TEST_F(ResConfigTextTest, EmptyTextIsShownAsEmpty) {
    auto settings = Settings(20);
    // An empty text is a valid translation: it must be returned as it is, not replaced by another
    // language or treated as absent.
    settings["alert_title"]["deu"] = "";
    engine::Preferences::SetInt("lan", 15);
    WriteSettings(settings);
    auto config = ResConfig::GetInstance();
    EXPECT_EQ(config->GetTextByCurLan(config->alert_title), "");
    // A record the file leaves out holds absent texts.
    EXPECT_EQ(config->GetTextByCurLan(config->alert_cancel), std::nullopt);
}

TEST_F(ResConfigTextTest, SettingsFileIsLoadedOnceAndThePasswordNeverLogged) {
    auto settings = Settings(20);
    settings["password"] = "hunter2";
    settings["mixBundles"] = {"a", "b"};
    settings["assemblyLoadOrder"] = {"Core.dll,Game.dll"};
    settings["codeEnType"] = 2;
    settings["serverId"] = 3;
    WriteSettings(settings);
    auto config = ResConfig::GetInstance();
    // The second call has to return the same instance, not load the file again.
    EXPECT_EQ(ResConfig::GetInstance(), config);
    EXPECT_EQ(config->remoteUrl, R"(http://cdn.test/game)");
    EXPECT_EQ(config->mixBundles, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(config->assemblyLoadOrder, (std::vector<std::string>{"Core.dll,Game.dll"}));
    EXPECT_EQ(config->codeEnType, ResModule::CodeEnType::V2);
    EXPECT_EQ(config->Channel, Channel::PQ);
    EXPECT_EQ(config->version, "1.2.0");
    EXPECT_EQ(config->serverId, 3);
    // The hash of the password is in place.
    ResConfig same;
    same.SetPassword("hunter2");
    EXPECT_EQ(config->MixCodeForAB("ui/main"), same.MixCodeForAB("ui/main"));

    // A damaged file is logged, without the password, and gives the defaults.
    engine::LogCapture log;
    std::string damaged = settings.dump();
    // Inserted just before the closing brace, so the text is still well-formed JSON. What fails is
    // the repeated serverId, whose value is not a number.
    damaged.insert(damaged.size() - 1, ",\"serverId\":\"x\"");
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the file is loaded again.
    std::ofstream(root / "package" / "ResConfig.json") << damaged;
    ResConfig::DestroyInstance();
    config = ResConfig::GetInstance();
    EXPECT_TRUE(log.HasFragment(engine::LogLevel::Error, "ResConfig"));
    for (const auto& line : log.AllTexts()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    // One bad member discards the whole file: V2, PQ and the remote address, which loaded before,
    // are all back to their defaults.
    EXPECT_EQ(config->codeEnType, ResModule::CodeEnType::V1);
    EXPECT_EQ(config->Channel, Channel::Dev);
    EXPECT_FALSE(config->remoteUrl.has_value());

    // Text that breaks off inside the password: the parser's message quotes what it
    // read last, which must not reach the log.
    for (const std::string broken : {R"({"password":"hunter2\q"})", "{\"password\":\"hunter2\n\"}",
                                     R"({"password":hunter2})"}) {
        SCOPED_TRACE(broken);
        engine::LogCapture brokenLog;
        std::ofstream(root / "package" / "ResConfig.json") << broken;
        ResConfig::DestroyInstance();
        config = ResConfig::GetInstance();
        EXPECT_TRUE(brokenLog.HasFragment(engine::LogLevel::Error, "is malformed"));
        // Looks for the first four letters only, so that a message quoting just part of the
        // password is caught too.
        for (const auto& line : brokenLog.AllTexts()) EXPECT_EQ(line.find("hunt"), std::string::npos) << line;
    }
}

}  // namespace
