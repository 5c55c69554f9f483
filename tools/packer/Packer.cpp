/*
 * Turns a checked description into a server tree, a package folder or both. Run validates the
 * description and the output folders, makes the settings, and builds the bundles in memory with
 * them; after that it writes staged folders and commits them at the end. The same stored bytes go
 * into both trees, so the size and digest in the bundle lists hold for either. BuildBundles puts
 * the manifest first, and Run counts on that place.
 */
#include "tools/packer/Packer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "ResManager/Bundles/ABInfoJson.h"
#include "ResManager/Config/ClientInfo.h"
#include "ResManager/Util/StringLessIgnoreCase.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/io/AtomicFile.h"
#include "engine/json/Json.h"
#include "tools/packer/DescriptionValidator.h"
#include "tools/packer/Md5.h"
#include "tools/packer/OutputFolders.h"
#include "tools/packer/PackError.h"
#include "tools/packer/StagedDirectory.h"
#include "tools/packer/StoredBundleForm.h"

namespace packer {

namespace fs = std::filesystem;
using ResModule::ResConfig;

namespace {

// A relative file is taken from baseDir: "ui/a.txt" under "/p" is "/p/ui/a.txt". ReadFolders uses
// this too, so the folders kept apart from the outputs are those really read.
fs::path AssetPath(const fs::path& baseDir, const AssetFileDesc& asset) {
    return fs::path(asset.file).is_absolute() ? fs::path(asset.file) : baseDir / asset.file;
}

std::vector<uint8_t> ReadAssetFile(const fs::path& baseDir, const AssetFileDesc& asset, const std::string& bundle) {
    const fs::path path = AssetPath(baseDir, asset);
    std::string text;
    // The first test keeps folders and other special files from being opened. The string serves as
    // a plain byte buffer, so binary files come through unchanged.
    if (!fs::is_regular_file(path) || !engine::AtomicFile::Read(path.string(), text))
        throw PackError("cannot read the file " + path.string() + " of asset \"" + asset.name + "\" in bundle \"" +
                        bundle + "\"");
    return {text.begin(), text.end()};
}

engine::TemplateObject ToTemplateObject(const ObjectDesc& desc) {
    engine::TemplateObject object{desc.name, {}};
    for (const auto& c : desc.components) object.components.push_back({c.type, c.fields});
    return object;
}

// The folders the description reads files from: its own, then each file's.
std::vector<fs::path> ReadFolders(const PackDescription& d, const fs::path& baseDir) {
    // baseDir must stay first: OutputFolders::Check words its message for entry 0 differently. A
    // folder listed several times is just tested again.
    std::vector<fs::path> folders{baseDir};
    auto add = [&](const AssetFileDesc& file) { folders.push_back(AssetPath(baseDir, file).parent_path()); };
    for (const auto& b : d.bundles)
        for (const auto& a : b.assets) add(a);
    for (const auto& c : d.codeBundles)
        for (const auto& p : c.packages) add(p);
    return folders;
}

// Puts a separator between parts but none before the first text: "a", "b" gives "a/b", and an
// empty first part leaves no leading "/".
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += ResConfig::DirectorySeparator;
        out += p;
    }
    return out;
}

}  // namespace

// Completes the description's settings with the members that CheckSettings bars from them.
// BuildBundles stores with this record and Run writes it to the package, so the app is told the
// codeEnType that was really used.
ResConfig Packer::MakeSettings(const PackDescription& d) {
    auto read = engine::json::ReadRecord<ResConfig>(d.settings.dump());
    ResConfig settings = read ? *read : ResConfig{};
    settings.mixBundles = d.mixBundles;
    settings.codeEnType = static_cast<ResModule::CodeEnType>(d.codeEnType);
    // Starting from an empty list makes entry i the load order of code bundle i.
    settings.assemblyLoadOrder.clear();
    for (const auto& bundle : d.codeBundles) {
        std::string order;
        // Keeps the description's order: packages "Base" and "Game" give "Base,Game". CheckNames
        // has refused names that hold a ",".
        for (const auto& p : bundle.packages) order += (order.empty() ? "" : ",") + p.name;
        settings.assemblyLoadOrder.push_back(order);
    }
    settings.SetPassword(d.password.value_or(""));
    return settings;
}

// Returns the manifest, then the description's bundles, then the code bundles. A file that cannot
// be read throws here, before Run has staged a folder.
std::vector<Packer::StoredBundle> Packer::BuildBundles(const PackDescription& d, const ResConfig& settings,
                                                       const fs::path& baseDir) {
    std::vector<StoredBundle> out;
    auto store = [&](const engine::BundleWriter& writer, std::vector<std::string> assets, bool packaged,
                     bool isManifest) {
        std::sort(assets.begin(), assets.end(), ResModule::StringLessIgnoreCase{});
        StoredBundle bundle;
        bundle.name = writer.BundleName();
        // Size and digest are taken below from this stored form, not from the writer's output,
        // because these are the bytes that get written.
        bundle.bytes = StoredBundleForm::Make(settings, bundle.name, writer.Build(), isManifest);
        // The list holds the size as int32_t; the test must come before the cast, which could not
        // represent a larger one.
        if (bundle.bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw PackError("bundle \"" + bundle.name + "\" is larger than 2 GiB");
        bundle.entry.md5 = Md5::Hex(bundle.bytes);
        bundle.entry.size = static_cast<int32_t>(bundle.bytes.size());
        bundle.entry.SetAssets(assets);
        bundle.packaged = packaged;
        out.push_back(std::move(bundle));
    };

    engine::BundleManifest::Entries manifest;
    // Lists each bundle with its direct dependencies, as described. The manifest does not list
    // itself.
    for (const auto& b : d.bundles) manifest.emplace_back(b.name, b.dependencies);
    for (size_t i = 0; i < d.codeBundles.size(); ++i)
        manifest.emplace_back(DescriptionValidator::CodeBundleName(i), std::vector<std::string>{});
    engine::BundleWriter manifestWriter(DescriptionValidator::ManifestBundleName(d));
    manifestWriter.SetManifest(manifest);
    // The first true makes the manifest packaged whatever the description says, so it goes into
    // both trees; the second marks it as the manifest.
    store(manifestWriter, {engine::BundleManifest::AssetName}, true, true);

    for (const auto& b : d.bundles) {
        engine::BundleWriter writer(b.name);
        std::vector<std::string> assets;
        // The writer's invalid_argument does not tell which bundle is at fault, so the name is
        // added here. A PackError from ReadAssetFile is a runtime_error and passes through as it
        // is.
        try {
            for (const auto& a : b.assets) {
                writer.AddTextAsset(a.name, ReadAssetFile(baseDir, a, b.name));
                assets.push_back(a.name);
            }
            for (const auto& t : b.templates) {
                writer.AddObjectTemplate(t.name, ToTemplateObject(t.object));
                assets.push_back(t.name);
            }
            // Scene names are not added to assets, so the bundle's list entry does not name them.
            for (const auto& s : b.scenes) {
                std::vector<engine::TemplateObject> objects;
                for (const auto& o : s.objects) objects.push_back(ToTemplateObject(o));
                writer.AddScene(s.name, objects);
            }
        } catch (const std::invalid_argument& e) {
            throw PackError("bundle \"" + b.name + "\": " + e.what());
        }
        store(writer, std::move(assets), b.packaged, false);
    }

    for (size_t i = 0; i < d.codeBundles.size(); ++i) {
        const std::string name = DescriptionValidator::CodeBundleName(i);
        engine::BundleWriter writer(name);
        std::vector<std::string> assets;
        for (const auto& p : d.codeBundles[i].packages) {
            const auto plain = ReadAssetFile(baseDir, p, name);
            // Encodes the single package; store then applies the stored form to the whole bundle.
            // The default case is codeEnType 0, since Check lets through 0 to 2.
            switch (settings.codeEnType) {
                case ResModule::CodeEnType::V1: writer.AddTextAsset(p.name, settings.CodeEnV1(p.name, plain)); break;
                case ResModule::CodeEnType::V2: writer.AddTextAsset(p.name, settings.CodeEnV2(p.name, plain)); break;
                default: writer.AddTextAsset(p.name, plain); break;
            }
            assets.push_back(p.name);
        }
        store(writer, std::move(assets), d.codeBundles[i].packaged, false);
    }
    return out;
}

// The server's list takes in all bundles; with packagedOnly it keeps those marked packaged, the
// manifest among them.
std::string Packer::ListJson(const std::vector<StoredBundle>& bundles, bool packagedOnly) {
    ResModule::ABInfoDict list;
    for (const auto& b : bundles)
        if (!packagedOnly || b.packaged) list.Set(b.name, b.entry);
    return ResModule::ABInfoJson::Write(list);
}

Packer::Summary Packer::Run(const PackDescription& d, const fs::path& baseDir, const PackOutputs& outputs) {
    // The steps below dereference and cast values without testing them, so this has to come first.
    DescriptionValidator::Check(d);
    // Stops at an unsuitable output folder before an asset file is read or a bundle built.
    OutputFolders::Check(outputs, ReadFolders(d, baseDir));
    const ResConfig settings = MakeSettings(d);
    const auto bundles = BuildBundles(d, settings, baseDir);

    std::shared_ptr<ClientInfo> client;
    if (!d.client.is_null()) client = engine::json::ReadRecord<ClientInfo>(d.client.dump());
    // False without a client. It selects both the resource tree and the appversion folder below.
    const bool review = client && client->Tishen;

    Summary summary;
    summary.bundleCount = d.bundles.size();
    summary.codeBundleCount = d.codeBundles.size();
    summary.resourceTree = review ? ResConfig::AuditPath : ResConfig::OnlinePath;
    // The first stored bundle is the manifest, which the packer adds.
    for (size_t i = 1; i < bundles.size(); ++i) summary.packagedCount += bundles[i].packaged ? 1 : 0;
    summary.warnings = DescriptionValidator::Warnings(d);

    std::unique_ptr<StagedDirectory> server, package;
    if (outputs.server) {
        server = std::make_unique<StagedDirectory>(*outputs.server);
        const std::string channel = ChannelName(settings.Channel);
        if (client) {
            // With a platform folder the path is like "<channel>/Android/1.2.0/client.json";
            // without it the platform part is left out.
            std::vector<std::string> parts{channel};
            if (ResConfig::ClientJsonHasPlatformFolder(settings.Channel)) parts.push_back(d.platform);
            parts.push_back(settings.version.value_or(""));
            parts.push_back("client.json");
            server->Write(Join(parts), engine::json::ToCompactJson(*client));
        }
        if (d.appVersion) {
            // A serverId of 5 gives the folder "5"; no client gives "0". When review is set,
            // serverId is not used.
            const std::string folder = review ? "2" : std::to_string(client ? client->serverId : 0);
            server->Write(Join({channel, d.platform, folder, "appversion.txt"}), *d.appVersion);
        }
        if (d.appAddress) server->Write(Join({channel, d.platform, "appAddress.txt"}), *d.appAddress);

        const std::string tree = Join({summary.resourceTree, d.platform});
        server->Write(Join({tree, ResConfig::ResVersionFile}), std::to_string(*d.resVersion));
        if (d.whiteResVersion)
            server->Write(Join({tree, ResConfig::ResVersionFile_White}), std::to_string(*d.whiteResVersion));
        // A whitelisted device asks for its own version's folder: it gets the same content.
        std::vector<int32_t> versions{*d.resVersion};
        // Versions 12 and 13 give two folders with the same content; 12 and 12 give one, which is
        // not written twice.
        if (d.whiteResVersion && *d.whiteResVersion != *d.resVersion) versions.push_back(*d.whiteResVersion);
        for (int32_t version : versions) {
            const std::string versionFolder = Join({tree, std::to_string(version)});
            // Names the same bundles that the next line writes beside it, so each entry has its
            // file.
            server->Write(Join({versionFolder, ResConfig::ABInfoFile}), ListJson(bundles, false));
            for (const auto& b : bundles) server->Write(Join({versionFolder, b.name}), b.bytes);
        }
    }
    if (outputs.package) {
        package = std::make_unique<StagedDirectory>(*outputs.package);
        package->Write(ResConfig::SettingsFileName, engine::json::ToIndentedJson(settings));
        package->Write(Join({ResConfig::ResRootInPersistentPath, ResConfig::ABInfoFile}), ListJson(bundles, true));
        // The same flag as in ListJson with packagedOnly, so the package's list and its files
        // agree.
        for (const auto& b : bundles)
            if (b.packaged) package->Write(Join({ResConfig::ResRootInPersistentPath, b.name}), b.bytes);
    }
    // Both trees are complete; only now do they take their places.
    if (server) server->Commit();
    if (package) package->Commit();
    return summary;
}

}  // namespace packer
