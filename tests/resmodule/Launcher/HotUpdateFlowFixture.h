#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ResManager/Bundles/ABInfoJson.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/SceneCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "tests/resmodule/Launcher/LauncherFixture.h"

// The whole start-up against the loopback server.
class HotUpdateFlowFixture : public LauncherFixture {
protected:
    using State = ResModule::HotUpdate::State;
    using ABInfoDict = ResModule::ABInfoDict;
    using ABInfoJson = ResModule::ABInfoJson;

    // Frames until the condition holds, keeping every state the launcher passes.
    bool Run(const std::function<bool()>& condition, int maxFrames = 6000, double dt = 1.0 / 60) {
        return Pump(
            [&] {
                if (LauncherAlive() && (states.empty() || states.back() != launcher->CurState()))
                    states.push_back(launcher->CurState());
                return condition();
            },
            maxFrames, dt);
    }
    // The description with three more bundles to download, "extra/c" to "extra/e",
    // beside "extra/a" and "extra/b".
    nlohmann::json DescriptionWithFiveDownloads() {
        auto description = Description();
        for (const char* extra : {"c", "d", "e"}) {
            const std::string name = std::string("extra/") + extra;
            WriteSource(name + ".txt", extra);
            description["bundles"].push_back(
                {{"name", name},
                 {"assets", nlohmann::json::array({{{"name", std::string("Assets/Res/") + extra}, {"file", name + ".txt"}}})},
                 {"packaged", false}});
        }
        return description;
    }
    // The server holds these downloads of "extra/<name>" until it is released.
    void HoldDownloads(std::initializer_list<const char*> extras) {
        for (const char* extra : extras) server->SetDelay(Tree(std::string("57/extra/") + extra));
    }
    template <class List>
    static bool HoldsBothExtras(const List& list) {
        return list.Contains("extra/a") && list.Contains("extra/b");
    }
    // The alert once a use has shown and filled it.
    bool AlertUp() { return Shown("Canvas/Alert") && !LabelText("Canvas/Alert/Title").empty(); }
    bool RunToEnd() {
        return Run([] { return engine::Preferences::HasKey("GameEnterStep9"); });
    }
    bool RunToEntryScene() {
        return Run([] { return engine::SceneCatalog::Instance().ActiveSceneName() == "EntryScene"; });
    }

    std::string RemoteListText(int version = 57) const {
        return ReadFile(OnServer("Online/Android/" + std::to_string(version) + "/abinfo.json"));
    }
    ABInfoDict RemoteList() const { return *ABInfoJson::Read(RemoteListText()); }
    ABInfoDict LocalList() const {
        auto list = ABInfoJson::Read(ReadFile(Persistent("abinfo.json")));
        return list ? *list : ABInfoDict{};
    }
    // The local state of a device that holds the list's bundles: those the package
    // lacks are stored as the server has them.
    void WriteLocalState(int version, const ABInfoDict& list) const {
        std::filesystem::create_directories(Persistent(""));
        std::ofstream(Persistent("resVer.txt")) << version;
        std::ofstream(Persistent("abinfo.json")) << ABInfoJson::Write(list);
        for (const auto& name : list.Names()) {
            const auto served = OnServer("Online/Android/57/" + name);
            if (std::filesystem::exists(Packaged(name)) || !std::filesystem::is_regular_file(served)) continue;
            std::filesystem::create_directories(Persistent(name).parent_path());
            std::filesystem::copy_file(served, Persistent(name), std::filesystem::copy_options::overwrite_existing);
        }
    }
    void ServeRemoteList(const ABInfoDict& list) { Serve("Online/Android/57/abinfo.json", ABInfoJson::Write(list)); }
    static ResModule::ABInfo Entry(const std::string& md5, int32_t size, std::vector<std::string> assets = {}) {
        ResModule::ABInfo info;
        info.md5 = md5;
        info.size = size;
        info.SetAssets(assets);
        return info;
    }

    // Ends this "process": every object gone, the static state as a new start finds it.
    void Restart() {
        for (const auto& object : std::vector(player.Roots())) object->DestroyNow();
        engine::Bundle::UnloadAll(true);
        launcher = nullptr;
        states.clear();
        ResetProcessState();
        engine::Preferences::Reload();
        // The last timing record is what RunToEnd waits for: the next run must write its own.
        engine::Preferences::DeleteKey("GameEnterStep9");
        server->ResetCounts();
    }

    static std::string EntryJson(std::string_view name, const ResModule::ABInfo& info) {
        ABInfoDict one;
        one.Set(name, info);
        return ABInfoJson::Write(one);
    }
    static Strings Paths(const ResModule::ABInfo& info) {
        const auto paths = info.AssetPaths();
        return Strings(paths.begin(), paths.end());
    }

    // Names in list order, the entries compared by their JSON form.
    static void ExpectSameEntries(const ABInfoDict& actual, const ABInfoDict& expected) {
        ASSERT_EQ(actual.Size(), expected.Size());
        expected.ForEach([&](std::string_view name, const ResModule::ABInfo& info) {
            const auto* got = actual.Find(name);
            ASSERT_TRUE(got) << name;
            EXPECT_EQ(EntryJson(name, *got), EntryJson(name, info));
        });
    }

    std::vector<State> states;
};
