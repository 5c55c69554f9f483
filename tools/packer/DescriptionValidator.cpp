/*
 * Refuses a faulty description by throwing PackError at the first fault found, and separately
 * lists what is allowed but doubtful. Check tests the plain values first, then hands the
 * description to the helpers above it, in an order the later ones count on: names are known to be
 * unique before dependencies are looked up by name. Nothing is stored or changed; the packer reads
 * the description again afterwards and repeats few of these tests. Warnings expects a description
 * that has passed Check. The name functions at the end are shared with the packer, so both use the
 * same bundle names.
 */
#include "tools/packer/DescriptionValidator.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <unordered_map>
#include <vector>

#include "ResManager/Config/ClientInfo.h"
#include "ResManager/Config/ResConfig.h"
#include "ResManager/Launcher/HotUpdate.h"
#include "ResManager/Util/StringCompareIgnoreCase.h"
#include "ResManager/Util/StringLessIgnoreCase.h"
#include "engine/json/Json.h"
#include "engine/text/Culture.h"
#include "tools/packer/PackError.h"

namespace packer {

using ResModule::StringCompareIgnoreCase;
using ResModule::StringLessIgnoreCase;

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Converts the settings to a ResConfig just to test them; the record is dropped, and
// Packer::MakeSettings reads the same JSON again.
void CheckSettings(const PackDescription& d) {
    if (!d.settings.is_object()) throw PackError("settings must be a JSON object");
    // MakeSettings overwrites these four, so a value given here would be lost without a word. Case
    // is ignored: "CodeEnType" is refused like "codeEnType".
    for (const char* reserved : {"password", "codeEnType", "mixBundles", "assemblyLoadOrder"}) {
        for (const auto& item : d.settings.items()) {
            if (StringCompareIgnoreCase::AreEqual(item.key(), reserved))
                throw PackError("settings." + item.key() +
                                " is filled in by the packer; give password, codeEnType and mixBundles at the "
                                "top level, and code packages in codeBundles");
        }
    }
    // config is dereferenced below without a null test, which counts on the object test above.
    std::shared_ptr<ResModule::ResConfig> config;
    try {
        config = engine::json::ReadRecord<ResModule::ResConfig>(d.settings.dump());
    } catch (const engine::json::ParseError& e) {
        throw PackError(std::string("settings: ") + e.what());
    }
    if (!config->remoteUrl || config->remoteUrl->empty()) throw PackError("settings.remoteUrl is missing");
    // The app asks for every address below it over HTTP; a bare host or a file
    // address would fail on every device.
    static const std::regex addressForm("https?://[^/?#]+(/.*)?", std::regex::icase);
    if (!std::regex_match(*config->remoteUrl, addressForm))
        throw PackError("settings.remoteUrl must be an http:// or https:// address, such as "
                        "\"http://127.0.0.1:8080/game\"; it is " + Quoted(*config->remoteUrl));
    if (config->remoteUrl->back() == ResModule::ResConfig::DirectorySeparator)
        throw PackError("settings.remoteUrl must not end with \"/\"");
    // The version is also a folder of the server tree: only digits and dots.
    static const std::regex versionForm("[0-9]+(\\.[0-9]+)*");
    // "1.2.0" and "7" fit; "1..2", "1.2." and "v1" do not. Packer::Run uses the version as one
    // part of a path, so a "/" or ".." must not get in.
    if (!config->version || !std::regex_match(*config->version, versionForm))
        throw PackError("settings.version must be decimal integers joined by \".\", such as \"1.2.0\"");
}

// A null client means that none was given, and Packer::Run reads it the same way. The record read
// here is dropped: the call is made for the ParseError it may throw.
void CheckClient(const PackDescription& d) {
    if (d.client.is_null()) return;
    if (!d.client.is_object()) throw PackError("client must be a JSON object");
    try {
        engine::json::ReadRecord<ClientInfo>(d.client.dump());
    } catch (const engine::json::ParseError& e) {
        throw PackError(std::string("client: ") + e.what());
    }
}

// Names that the device keeps beside the bundles in its "res" folder.
bool IsReservedFileName(const std::string& name) {
    // The whole text must match, so a reserved name deeper in a path is not found; CheckNames
    // passes the bundle name and then its first folder.
    for (const char* reserved : {ResModule::ResConfig::ABInfoFile, ResModule::ResConfig::ABInfoFile_White,
                                 ResModule::ResConfig::ResVersionFile, ResModule::ResConfig::ResVersionFile_White})
        if (StringCompareIgnoreCase::AreEqual(name, reserved)) return true;
    return false;
}

// The start-up finds the code bundles and the metadata bundle by name prefix: a
// bundle of the description with such a name would be taken for one of them.
void CheckFixedRolePrefix(const std::string& name) {
    // Letter case counts here: "aotgenericassembly" may pass, but the same word with a capital, or
    // with more text after it, goes on to the loop and is refused.
    if (name == DescriptionValidator::MetadataBundleName()) return;  // the metadata bundle itself
    for (const char* prefix : {ResModule::ResConfig::HotUpdateAssemblyKey, ResModule::ResConfig::AOTGenericAssemblyKey})
        if (StringCompareIgnoreCase::StartsWith(name, prefix))
            throw PackError("bundle name " + Quoted(name) + " begins with " + Quoted(prefix) +
                            " (letter case ignored), which the start-up reserves for the " +
                            (std::string(prefix) == ResModule::ResConfig::HotUpdateAssemblyKey
                                 ? "code bundles (give code packages in codeBundles)"
                                 : "metadata bundle, named exactly \"" + DescriptionValidator::MetadataBundleName() +
                                       "\""));
}

// The start-up takes the first bundle of the device's list that begins with each of
// these prefixes, compared as it compares them (letter case included). That list is
// in the order the downloads end: with a second such name, chance picks the bundle.
void CheckLookupPrefixes(const PackDescription& d, const std::vector<std::string>& names) {
    // The prefixes are the entry scene's, the metadata bundle's and the full name of each code
    // bundle, since a full name is also a prefix of longer names.
    std::vector<std::string> prefixes{DescriptionValidator::EntryBundlePrefix(), DescriptionValidator::MetadataBundleName()};
    for (size_t i = 0; i < d.codeBundles.size(); ++i) prefixes.push_back(DescriptionValidator::CodeBundleName(i));
    // With the prefix "entryscene", the names "entryscene" and "entryscene_ui" clash, while
    // "EntryScene_ui" does not count. A prefix that no name begins with is no fault here; Warnings
    // reports a missing entry or metadata bundle.
    for (const auto& prefix : prefixes) {
        const std::string* first = nullptr;
        for (const auto& name : names) {
            if (!name.starts_with(prefix)) continue;
            if (!first) {
                first = &name;
                continue;
            }
            throw PackError("bundles " + Quoted(*first) + " and " + Quoted(name) + " both begin with " + Quoted(prefix) +
                            ", and the start-up takes whichever the device lists first, in the order its downloads "
                            "end: give only one bundle a name that begins with " + Quoted(prefix));
        }
    }
}

// Gathers the names of the manifest and the code bundles along with the description's own, so that
// the tests for duplicates and folders also cover the bundles the packer makes itself.
void CheckNames(const PackDescription& d, const std::string& manifest) {
    // Bundle names: unique ignoring case (the device's list ignores case, and so may
    // its file system), and none a folder of another.
    std::vector<std::string> names{manifest};
    for (const auto& b : d.bundles) {
        // Comes first: the tests below can then count on a relative name without empty parts.
        DescriptionValidator::CheckBundleName(b.name);
        CheckFixedRolePrefix(b.name);
        if (IsReservedFileName(b.name)) throw PackError("bundle name " + Quoted(b.name) + " is a reserved file name");
        // A folder there would keep the device from writing that file, and the file the folder.
        const std::string firstFolder = b.name.substr(0, b.name.find('/'));
        // For "a/b/c" the first folder is "a". A name without "/" comes back whole from substr,
        // equals b.name and is skipped, having been tested just above.
        if (firstFolder != b.name && IsReservedFileName(firstFolder))
            throw PackError("bundle name " + Quoted(b.name) + " has the reserved file name " + Quoted(firstFolder) +
                            " as its first folder");
        // The duplicate test below would find this clash too, but would say that the name is given
        // twice, though the description gives it once.
        if (StringCompareIgnoreCase::AreEqual(b.name, manifest))
            throw PackError("bundle name " + Quoted(b.name) + " is the dependency manifest's, which the packer makes");
        names.push_back(b.name);
    }
    for (size_t i = 0; i < d.codeBundles.size(); ++i) names.push_back(DescriptionValidator::CodeBundleName(i));
    // Sorts a copy, so that names keeps the description's order for the later tests. The
    // case-ignoring order puts equal names side by side: "UI", "map", "ui" becomes "map" and then
    // the two others, so comparing neighbours is enough.
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end(), StringLessIgnoreCase{});
    for (size_t i = 1; i < sorted.size(); ++i)
        if (StringCompareIgnoreCase::AreEqual(sorted[i - 1], sorted[i]))
            throw PackError("bundle name " + Quoted(sorted[i]) + " is given twice (letter case ignored)");
    // On disk "ui" would have to be a file and, for "UI/main", a folder as well. The added "/"
    // lets "ui" and "ui2" stand together.
    for (const auto& a : names)
        for (const auto& b : names)
            if (b.size() > a.size() && StringCompareIgnoreCase::StartsWith(b, a + "/"))
                throw PackError("bundle name " + Quoted(a) + " is a folder of bundle " + Quoted(b));
    CheckLookupPrefixes(d, names);

    // Asset paths and scene names: one bundle each, so that lookups find one owner.
    std::map<std::string, std::string, StringLessIgnoreCase> assetOwner, sceneOwner;
    // emplace leaves an existing entry alone, so on a clash it->second is the first owner. With
    // "a.txt" in bundle "ui", a later "A.TXT" is reported as twice in "ui", or as in "ui" and in
    // "map" when "map" gives it.
    auto claim = [](auto& owners, const std::string& what, const std::string& name, const std::string& bundle) {
        if (name.empty()) throw PackError("bundle " + Quoted(bundle) + " has " + what + " without a name");
        const auto [it, added] = owners.emplace(name, bundle);
        if (!added)
            throw PackError(what + " " + Quoted(name) + " is in bundle " + Quoted(it->second) +
                            (it->second == bundle ? " twice" : " and in bundle " + Quoted(bundle)) +
                            " (letter case ignored)");
    };
    for (const auto& b : d.bundles) {
        for (const auto& a : b.assets) {
            claim(assetOwner, "asset", a.name, b.name);
            if (a.file.empty()) throw PackError("asset " + Quoted(a.name) + " of bundle " + Quoted(b.name) + " names no file");
        }
        // Templates, and the code packages below, share the map of the file assets, so none of
        // them may reuse another's name. Scenes have a map of their own: a scene may be named like
        // an asset.
        for (const auto& t : b.templates) claim(assetOwner, "asset", t.name, b.name);
        for (const auto& s : b.scenes) claim(sceneOwner, "scene", s.name, b.name);
    }
    for (size_t i = 0; i < d.codeBundles.size(); ++i) {
        const std::string bundle = DescriptionValidator::CodeBundleName(i);
        // Packer::MakeSettings makes one load-order text per code bundle; a bundle without
        // packages would add an empty one.
        if (d.codeBundles[i].packages.empty()) throw PackError("code-package bundle " + std::to_string(i) + " holds no package");
        for (const auto& p : d.codeBundles[i].packages) {
            claim(assetOwner, "asset", p.name, bundle);
            // MakeSettings joins the names with ",": a package named "a,b" would look like the two
            // packages "a" and "b".
            if (p.name.find(',') != std::string::npos)
                throw PackError("code package name " + Quoted(p.name) + " holds a \",\", which separates the load order");
            if (p.file.empty()) throw PackError("code package " + Quoted(p.name) + " names no file");
        }
    }
}

// Compares letter case too, and looks through d.bundles alone, so the name of a code bundle or of
// the manifest is refused.
void CheckMixBundles(const PackDescription& d) {
    for (const auto& mixed : d.mixBundles) {
        const bool named = std::any_of(d.bundles.begin(), d.bundles.end(),
                                       [&](const BundleDesc& b) { return b.name == mixed; });
        if (!named) throw PackError("mixBundles names " + Quoted(mixed) + ", which is no bundle of the description");
    }
}

// Maps each name to its dependency list by pointer, without copying, so d must stay unchanged
// meanwhile. Code bundles are entered with the shared empty list: others may depend on them, but
// they depend on nothing. The manifest is not entered and so counts as unknown.
void CheckDependencies(const PackDescription& d) {
    std::unordered_map<std::string, const std::vector<std::string>*> deps;
    static const std::vector<std::string> none;
    for (const auto& b : d.bundles) deps[b.name] = &b.dependencies;
    for (size_t i = 0; i < d.codeBundles.size(); ++i) deps[DescriptionValidator::CodeBundleName(i)] = &none;
    // Has to finish before the walk below: there, deps[name] would insert a null pointer for an
    // unknown name, and visit would dereference it.
    for (const auto& b : d.bundles)
        for (const auto& dep : b.dependencies)
            if (!deps.count(dep))
                throw PackError("bundle " + Quoted(b.name) + " depends on the unknown bundle " + Quoted(dep));

    // A cycle would make the loader wait for ever: report it with its path.
    enum class Mark { None, Open, Done };
    // None is a bundle not reached yet, Open one on the path being walked, Done one whose
    // dependencies have been walked to the end. A name missing from the map starts as None, the
    // first value of the enum.
    std::unordered_map<std::string, Mark> marks;
    std::vector<std::string> path;
    // Walks depth first; meeting an Open bundle again means a cycle. With a on b, b on c and c on
    // b, the path is a, b, c when b comes up again; the report starts at b and reads "b -> c ->
    // b", leaving out a, which merely leads there. A bundle that depends on itself gives "a -> a".
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        auto& mark = marks[name];
        if (mark == Mark::Done) return;
        if (mark == Mark::Open) {
            std::string cycle;
            auto from = std::find(path.begin(), path.end(), name);
            for (auto it = from; it != path.end(); ++it) cycle += *it + " -> ";
            throw PackError("dependency cycle: " + cycle + name);
        }
        mark = Mark::Open;
        path.push_back(name);
        for (const auto& dep : *deps[name]) visit(dep);
        // Leaves on the path just the bundles still being walked, which the cycle report relies
        // on.
        path.pop_back();
        // Done keeps a shared dependency from being taken for a cycle: if a needs b and c, and
        // both need d, the second visit to d returns at once.
        marks[name] = Mark::Done;
    };
    for (const auto& b : d.bundles) visit(b.name);
}

}  // namespace

// The index is the place in codeBundles, counted from 0. The packer makes the bundles and their
// load orders in that order too, so load order i belongs to this name.
std::string DescriptionValidator::CodeBundleName(size_t index) {
    // The loader looks the bundle up by this lower-case prefix, case-sensitively.
    return "hotupdateassembly" + std::to_string(index);
}

// The platform keeps its letter case: "Android" gives "Android.abmf". Check tests the platform
// against a fixed list before it uses this name.
std::string DescriptionValidator::ManifestBundleName(const PackDescription& d) { return d.platform + ".abmf"; }

void DescriptionValidator::CheckBundleName(const std::string& name) {
    // Must come first, since front() may not be called on an empty string.
    if (name.empty()) throw PackError("a bundle has no name");
    if (name.front() == '/') throw PackError("bundle name " + Quoted(name) + " is absolute");
    for (const char c : name) {
        // char may be signed: a UTF-8 byte such as 0xC3 would then be negative, fall below 0x20
        // and be refused as a control character.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') throw PackError("bundle name " + Quoted(name) + " holds a backslash");
        if (u < 0x20 || u == 0x7F) throw PackError("bundle name " + Quoted(name) + " holds a control character");
    }
    // The app puts the name into an address as it is.
    for (const char c : name) {
        // "#" and "?" end the path of an address and "%" begins an escape, so the app would ask
        // for another file. Tabs and line breaks were refused above as control characters.
        if (std::isspace(static_cast<unsigned char>(c)) || c == '#' || c == '?' || c == '%')
            throw PackError("bundle name " + Quoted(name) + " holds " +
                            (c == ' ' ? std::string("a blank") : Quoted(std::string(1, c))) +
                            ", which the app cannot put into an address; use letters, digits, \"-\", \"_\", "
                            "\".\" and \"/\"");
    }
    // Takes the name apart at each "/": "ui/main" gives "ui" and "main", and "ui/" gives "ui" and
    // an empty part, which is refused. start can reach name.size() but not pass it, and there
    // substr returns an empty string instead of throwing.
    size_t start = 0;
    for (;;) {
        const size_t end = name.find('/', start);
        const std::string segment = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The part must be exactly "..", so "..x" passes. As a folder, ".." would lead out of the
        // version folder that the packer joins the name to.
        if (segment == "..") throw PackError("bundle name " + Quoted(name) + " holds \"..\"");
        if (segment.empty() || segment == ".")
            throw PackError("bundle name " + Quoted(name) + " has an empty or \".\" folder");
        // Counts bytes, not characters: 100 characters of three UTF-8 bytes each make 300 and are
        // refused.
        if (segment.size() > MaxNamePartBytes)
            throw PackError("bundle name " + Quoted(name.substr(0, 40) + "...") + " has a part of " +
                            std::to_string(segment.size()) + " bytes; at most " + std::to_string(MaxNamePartBytes) +
                            " bytes between two \"/\"");
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void DescriptionValidator::Check(const PackDescription& d) {
    if (!d.password) throw PackError("the description gives no password");
    // Packer::MakeSettings casts this number to CodeEnType without a test, and BuildBundles would
    // store the packages plain for a 3 while the settings say 3.
    if (d.codeEnType < 0 || d.codeEnType > 2) throw PackError("codeEnType must be 0 (plain), 1 (V1) or 2 (V2)");
    static const std::set<std::string> platforms{"StandaloneOSX", "StandaloneWindows64", "iOS",
                                                 "Android",       "WebGL",               "AssetBundles"};
    // Letter case counts: "android" is refused. The value becomes a folder of the server tree and
    // part of the manifest's name.
    if (!platforms.count(d.platform)) throw PackError("unknown platform folder " + Quoted(d.platform));
    // Packer::Run dereferences resVersion without a test of its own, so a missing one has to stop
    // here.
    if (!d.resVersion) throw PackError("the description gives no resVersion");
    if (*d.resVersion < 0) throw PackError("resVersion must not be negative");
    if (d.whiteResVersion && *d.whiteResVersion < 0) throw PackError("whiteResVersion must not be negative");
    // Ten bundles use the indices 0 to 9. CheckLookupPrefixes would refuse an eleventh too, but
    // with a message about names that the description does not contain.
    if (d.codeBundles.size() > MaxCodeBundles)
        throw PackError("at most " + std::to_string(MaxCodeBundles) +
                        " code-package bundles: the name of bundle 10 begins with the lookup prefix of bundle 1");
    CheckSettings(d);
    CheckClient(d);
    // Must precede CheckDependencies: its map is keyed by name, and of two bundles with the same
    // name it would keep one dependency list.
    CheckNames(d, ManifestBundleName(d));
    CheckMixBundles(d);
    CheckDependencies(d);
}

// Reads the settings without the tests that Check makes, so it belongs after Check, as in
// Packer::Run. An empty result means nothing to report.
std::vector<std::string> DescriptionValidator::Warnings(const PackDescription& d) {
    using ResModule::ResConfig;
    std::vector<std::string> warnings;
    // The start-up enters the entry scene from the first bundle of the list (in the
    // description's order) whose name begins with the scene name in lower case.
    const std::string entryScene = ResModule::HotUpdate::EntryScene;
    const std::string entryBundlePrefix = EntryBundlePrefix();
    const auto holds = [&](const BundleDesc& b) {
        return std::any_of(b.scenes.begin(), b.scenes.end(), [&](const auto& s) { return s.name == entryScene; });
    };
    // holder is the first bundle that has the scene, looked the one the start-up would open. With
    // the scene in "main", a warning follows whether a bundle "entryscene" is absent or present
    // without the scene.
    const auto holder = std::find_if(d.bundles.begin(), d.bundles.end(), holds);
    const auto looked = std::find_if(d.bundles.begin(), d.bundles.end(),
                                     [&](const BundleDesc& b) { return b.name.starts_with(entryBundlePrefix); });
    // If no bundle has the scene, this is the one warning about it; where it would be looked for
    // no longer matters.
    if (holder == d.bundles.end())
        warnings.push_back("no bundle holds the scene " + Quoted(entryScene) + ", which the start-up enters last");
    else if (looked == d.bundles.end() || !holds(*looked))
        warnings.push_back("the scene " + Quoted(entryScene) + " is in bundle " + Quoted(holder->name) +
                           ", but the start-up looks for it in " +
                           (looked == d.bundles.end() ? "a bundle whose name begins with " + Quoted(entryBundlePrefix)
                                                      : "bundle " + Quoted(looked->name) +
                                                            ", the first whose name begins with " +
                                                            Quoted(entryBundlePrefix)));
    const std::string metadata = MetadataBundleName();
    // An exact comparison is enough, as CheckFixedRolePrefix has refused other spellings and
    // longer names.
    const bool hasMetadata = std::any_of(d.bundles.begin(), d.bundles.end(),
                                         [&](const BundleDesc& b) { return b.name == metadata; });
    if (!hasMetadata)
        warnings.push_back("no bundle " + Quoted(metadata) + " with the supplementary metadata images");
    // The launcher shows nothing where a text is missing: an alert without its texts
    // is two bare buttons.
    // Check has refused settings that are no object.
    const auto settings = engine::json::ReadRecord<ResConfig>(d.settings.dump());
    if (!settings) return warnings;
    // Pairs each name with a pointer to its member, so that one loop can test them. A launcher
    // text added to ResConfig is not covered until it has a row here.
    const std::pair<const char*, ResModule::HotUpdateLanConfig ResConfig::*> texts[] = {
        {"state_resversync", &ResConfig::state_resversync}, {"state_downloadcal", &ResConfig::state_downloadcal},
        {"state_downloading", &ResConfig::state_downloading}, {"state_complete", &ResConfig::state_complete},
        {"alert_title", &ResConfig::alert_title},           {"alert_content", &ResConfig::alert_content},
        {"alert_cancel", &ResConfig::alert_cancel},         {"alert_confirm", &ResConfig::alert_confirm},
        {"alert_versionContent", &ResConfig::alert_versionContent}};
    std::string missing;
    for (const auto& [name, member] : texts) {
        const ResModule::HotUpdateLanConfig& text = (*settings).*member;
        // One language is enough: a text given just in en is not missing.
        if (!text.en && !text.chs && !text.cht && !text.deu && !text.kr && !text.jp)
            missing += (missing.empty() ? "" : ", ") + Quoted(name);
    }
    // Puts the missing names into a single warning, such as "alert_title", "alert_cancel".
    if (!missing.empty())
        warnings.push_back("the settings give no launcher text " + missing +
                           " in any language: the launcher's labels and alerts show them empty");
    return warnings;
}

// Made from the constant that Warnings also compares scene names with, so a renamed entry scene
// changes both together.
std::string DescriptionValidator::EntryBundlePrefix() {
    return engine::Culture::Invariant().ToLower(ResModule::HotUpdate::EntryScene);
}

// Made from the very key that CheckFixedRolePrefix reserves, so this name falls under that prefix
// and needs the exception made there.
std::string DescriptionValidator::MetadataBundleName() {
    return engine::Culture::Invariant().ToLower(ResModule::ResConfig::AOTGenericAssemblyKey);
}

}  // namespace packer
