/*
 * Runs the packer on faulty or incomplete content descriptions and checks its exit code, its
 * messages and the folders it leaves. Most tests change a copy of the fixture's good description
 * and pass it to Pack or RunCli, then read lastErr and lastOut. An error gives exit code 1 and
 * must leave earlier output as it was; a warning goes to the same error text, but the run ends
 * with 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/packer/PackerFixture.h"

namespace fs = std::filesystem;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class BadDescriptionTest : public PackerFixture {};

// One good run first writes a server tree, then every case must fail beside it. This order lets
// the loop check both that the old tree is kept and that nothing new appears.
TEST_F(BadDescriptionTest, ClearMessageNonZeroExitAndNothingWritten) {
    using nlohmann::json;
    // One fault: what names it in the trace, change puts it into a good description, and message
    // is a part of the error text it must cause.
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* message;
    };
    // The changes address bundles by position, for example 1 for "common", so reordering the
    // fixture's list alters what they test. A case replaces only what it names: in the cycle, the
    // links from ui/main to common and from entryscene to ui/main are the fixture's own. Names are
    // compared without letter case, so "UI/Main" counts as given twice, and 201 bytes is one above
    // the limit for a name part.
    const std::vector<Case> cases = {
        {"missing asset file", [](json& d) { d["bundles"][0]["assets"][0]["file"] = "ui/missing.txt"; },
         "cannot read the file"},
        {"missing code package", [](json& d) { d["codeBundles"][0]["packages"][1]["file"] = "code/none.dll"; },
         "cannot read the file"},
        {"unknown dependency", [](json& d) { d["bundles"][1]["dependencies"] = {"nothere"}; },
         "bundle \"common\" depends on the unknown bundle \"nothere\""},
        {"absolute name", [](json& d) { d["bundles"][2]["name"] = "/etc/special"; }, "is absolute"},
        {"climbing name", [](json& d) { d["bundles"][2]["name"] = "ui/../../special"; }, "holds \"..\""},
        {"empty segment", [](json& d) { d["bundles"][2]["name"] = "ui//special"; }, "empty or \".\" folder"},
        {"backslash", [](json& d) { d["bundles"][2]["name"] = "ui\\special"; }, "backslash"},
        {"cycle", [](json& d) { d["bundles"][1]["dependencies"] = {"entryscene"}; },
         "dependency cycle: ui/main -> common -> entryscene -> ui/main"},
        {"self dependency", [](json& d) { d["bundles"][1]["dependencies"] = {"common"}; },
         "dependency cycle: common -> common"},
        {"name twice", [](json& d) { d["bundles"].push_back({{"name", "UI/Main"}}); }, "given twice"},
        {"code bundle name", [](json& d) { d["bundles"].push_back({{"name", "HotUpdateAssembly0"}}); },
         "begins with \"HotUpdateAssembly\""},
        {"code bundle prefix in another case", [](json& d) { d["bundles"][2]["name"] = "hotupdateassembly0_ui"; },
         "reserves for the code bundles"},
        {"metadata bundle prefix", [](json& d) { d["bundles"][2]["name"] = "AotGenericAssembly_extra"; },
         "begins with \"AOTGenericAssembly\""},
        {"blank in a name", [](json& d) { d["bundles"][2]["name"] = "ui/my special"; }, "holds a blank"},
        {"hash in a name", [](json& d) { d["bundles"][2]["name"] = "ui/special#1"; }, "holds \"#\""},
        {"question mark in a name", [](json& d) { d["bundles"][2]["name"] = "ui/special?"; }, "holds \"?\""},
        {"percent in a name", [](json& d) { d["bundles"][2]["name"] = "ui/100%"; }, "holds \"%\""},
        {"long name part", [](json& d) { d["bundles"][2]["name"] = "ui/" + std::string(201, 'x'); },
         "a part of 201 bytes; at most 200"},
        {"unknown members with close matches",
         [](json& d) {
             // Three misspellings at different depths must all appear in one message, each with
             // its path, such as "bundles[0].asets", and the nearest known name.
             d["bundels"] = json::array();
             d["bundles"][0]["asets"] = json::array();
             d["settings"]["remoteURI"] = "x";
         },
         "unknown members \"bundels\" (did you mean \"bundles\"?), \"bundles[0].asets\" (did you mean "
         "\"assets\"?), \"settings.remoteURI\" (did you mean \"remoteUrl\"?)"},
        {"unknown member without a match", [](json& d) { d["client"]["zzz"] = 1; }, "unknown member \"client.zzz\"\n"},
        {"unknown member under a name in other letter case",
         [](json& d) {
             // Moves the settings to a key in another letter case. Its members are still checked,
             // and the message repeats the key as it was given.
             d["Settings"] = d["settings"];
             d.erase("settings");
             d["Settings"]["remoteURI"] = "x";
         },
         "unknown member \"Settings.remoteURI\" (did you mean \"remoteUrl\"?)"},
        {"mixed bundle that is none", [](json& d) { d["mixBundles"] = {"ui/special", "ui/secial"}; },
         "mixBundles names \"ui/secial\", which is no bundle"},
        {"base address without a scheme", [](json& d) { d["settings"]["remoteUrl"] = "127.0.0.1:8080/game"; },
         "must be an http:// or https:// address"},
        {"file base address", [](json& d) { d["settings"]["remoteUrl"] = "file:///srv/game"; },
         "must be an http:// or https:// address"},
        {"manifest name", [](json& d) { d["bundles"].push_back({{"name", "android.abmf"}}); }, "manifest"},
        {"reserved name", [](json& d) { d["bundles"].push_back({{"name", "abinfo.json"}}); }, "reserved"},
        {"folder of another", [](json& d) { d["bundles"].push_back({{"name", "ui"}}); }, "is a folder of"},
        {"asset in two bundles",
         [](json& d) { d["bundles"][2]["assets"][0]["name"] = "assets/res/ui/LOGIN.txt"; }, "letter case ignored"},
        {"no password", [](json& d) { d.erase("password"); }, "no password"},
        {"password in settings", [](json& d) { d["settings"]["Password"] = "x"; }, "filled in by the packer"},
        {"no resource version", [](json& d) { d.erase("resVersion"); }, "no resVersion"},
        {"unknown form", [](json& d) { d["codeEnType"] = 3; }, "codeEnType"},
        {"unknown platform", [](json& d) { d["platform"] = "Linux"; }, "platform"},
        {"version as a path", [](json& d) { d["settings"]["version"] = "../1"; }, "settings.version"},
        {"base address with a separator", [](json& d) { d["settings"]["remoteUrl"] = "http://x/"; }, "remoteUrl"},
        {"settings of the wrong type", [](json& d) { d["settings"]["Channel"] = "PQ"; }, "settings:"},
        {"comma in a package name", [](json& d) { d["codeBundles"][0]["packages"][0]["name"] = "a,b"; }, "\",\""},
        {"eleven code bundles",
         [](json& d) {
             // The fixture has one code bundle, so ten more make eleven, one above the limit.
             for (int i = 0; i < 10; ++i)
                 d["codeBundles"].push_back({{"packages", {{{"name", "P" + std::to_string(i)}, {"file", "code/Core.dll"}}}}});
         },
         "at most 10"},
    };

    // An earlier tree must survive a failed run untouched.
    ASSERT_EQ(RunCli({WriteDescription(Description()).string(), "--server", server.string()}), 0) << lastErr;
    // A file the packer does not write: it is gone if a run replaces the tree. The temporary
    // stream closes at the end of the statement, so the text is on disk before the first case
    // runs.
    std::ofstream(server / "marker") << "old";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new description for each case, so that faults do not add up and hide one another.
        auto description = Description();
        c.change(description);
        EXPECT_EQ(Pack(description), 1);
        EXPECT_NE(lastErr.find(c.message), std::string::npos) << lastErr;
        EXPECT_EQ(lastErr.find("secret"), std::string::npos) << "the password was printed";
        // The good run above was given only a server folder, so a package tree here could only
        // come from a failing case.
        EXPECT_FALSE(fs::exists(package));
        EXPECT_EQ(Read(server / "marker"), "old");
        // One entry is there before the loop; a work folder left by a failed run would make it
        // two.
        size_t entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(root / "out")) ++entries;
        EXPECT_EQ(entries, 1u) << "staging left behind";
    }
}

// Covers faults in the description file itself: missing, cut off, with a bad escape, or a folder.
// Between them, good runs check that output is replaced and what the summary says.
TEST_F(BadDescriptionTest, CommandLineFaults) {
    EXPECT_EQ(RunCli({(root / "src" / "none.json").string(), "--server", server.string()}), 1);
    EXPECT_NE(lastErr.find("cannot read the content description"), std::string::npos) << lastErr;

    // The array and the object are never closed, so the text ends too early for the parser.
    std::ofstream(root / "src" / "broken.json") << "{\"bundles\": [";
    EXPECT_EQ(RunCli({(root / "src" / "broken.json").string(), "--server", server.string()}), 1);
    EXPECT_NE(lastErr.find("malformed content description"), std::string::npos) << lastErr;
    // Broken inside the password: the message says where, not what was read.
    std::ofstream(root / "src" / "broken.json") << "{\"password\": \"secret\\q\"}";
    // JSON has no escape \q, so parsing stops inside the string, when the word before it has
    // already been read.
    EXPECT_EQ(RunCli({(root / "src" / "broken.json").string(), "--server", server.string()}), 1);
    EXPECT_NE(lastErr.find("line 1, column"), std::string::npos) << lastErr;
    EXPECT_EQ(lastErr.find("secret"), std::string::npos) << lastErr;

    const auto path = WriteDescription(Description()).string();
    // A good run replaces the tree it wrote before.
    ASSERT_EQ(RunCli({path, "--server", server.string()}), 0) << lastErr;
    // No description names this file, so it disappears only if the whole tree is replaced and not
    // merely written over.
    std::ofstream(server / "stale") << "x";
    EXPECT_EQ(RunCli({path, "--server", server.string()}), 0) << lastErr;
    EXPECT_FALSE(fs::exists(server / "stale"));
    // Together with the check above: the old file is gone and the new tree is in place.
    EXPECT_TRUE(fs::exists(server / "Online/Android/57/abinfo.json"));
    // The summary counts what the description gave and names only the tree written.
    EXPECT_NE(lastOut.find("5 bundles and 1 code bundle (5 in the package)"), std::string::npos) << lastOut;
    EXPECT_NE(lastOut.find("the server tree " + server.string() + " (Online)"), std::string::npos) << lastOut;
    // Only --server was given, so the summary must not speak of a package tree.
    EXPECT_EQ(lastOut.find("package tree"), std::string::npos) << lastOut;
    // The fixture's description also causes no warnings, which the warning tests below rely on.
    EXPECT_EQ(lastErr, "");

    // A folder given as the description.
    EXPECT_EQ(RunCli({(root / "src").string(), "--server", server.string()}), 1);
    EXPECT_NE(lastErr.find("is a folder"), std::string::npos) << lastErr;
}

// Three descriptions that can be packed but would leave the start-up without something it looks
// for. Each run must succeed, and the warning must name what is missing.
TEST_F(BadDescriptionTest, WarnsOfAMissingEntrySceneOrMetadataBundle) {
    auto description = Description();
    // Erasing entry 4 first does not move entry 3, which the next line changes.
    description["bundles"].erase(4);                                        // the metadata bundle
    // Only the case of one letter differs from "EntryScene", so scene names, unlike bundle names,
    // are compared exactly.
    description["bundles"][3]["scenes"][0]["name"] = "Entryscene";          // misspelt
    ASSERT_EQ(Pack(description), 0) << lastErr;
    EXPECT_NE(lastErr.find("packer: warning: no bundle holds the scene \"EntryScene\""), std::string::npos) << lastErr;
    EXPECT_NE(lastErr.find("packer: warning: no bundle \"aotgenericassembly\""), std::string::npos) << lastErr;

    description = Description();
    // The scene keeps its right name, but its bundle no longer begins with the prefix. The
    // metadata bundle is back in this new copy, so no warning may mention it.
    description["bundles"][3]["name"] = "scenes/entry";
    ASSERT_EQ(Pack(description), 0) << lastErr;
    EXPECT_NE(lastErr.find("whose name begins with \"entryscene\""), std::string::npos) << lastErr;
    EXPECT_EQ(lastErr.find("aotgenericassembly"), std::string::npos) << lastErr;

    // The start-up takes the first bundle of the list with that prefix.
    description = Description();
    description["bundles"][3]["name"] = "scenes/entry";
    // Inserting at the front moves the other bundles up by one, so the rename of entry 3 has to
    // come before it. The new bundle has the prefix but not the scene, and being first it is the
    // one the warning names.
    description["bundles"].insert(description["bundles"].begin(), nlohmann::json{{"name", "entrysceneart"}});
    ASSERT_EQ(Pack(description), 0) << lastErr;
    EXPECT_NE(lastErr.find("looks for it in bundle \"entrysceneart\", the first whose name begins with \"entryscene\""),
              std::string::npos)
        << lastErr;
}

TEST_F(BadDescriptionTest, WarnsOfMissingLauncherTexts) {
    auto description = Description();
    // The unchanged description must give no warning, so whatever appears after the next change
    // comes from that change.
    ASSERT_EQ(Pack(description), 0) << lastErr;
    EXPECT_EQ(lastErr, "");

    // A text absent, or given in no language: the alert's buttons would be bare.
    description["settings"].erase("alert_cancel");
    // An object without any language counts the same as a missing text.
    description["settings"]["alert_confirm"] = nlohmann::json::object();
    ASSERT_EQ(Pack(description), 0) << lastErr;
    // Compares the whole error text, not a part: both names must share one warning, and no other
    // may appear.
    EXPECT_EQ(lastErr,
              "packer: warning: the settings give no launcher text \"alert_cancel\", \"alert_confirm\" in any "
              "language: the launcher's labels and alerts show them empty\n");
}

}  // namespace
