#include "engine/hotcode/HotCodeRuntime.h"

#include <memory>
#include <mutex>
#include <set>

#include "engine/hotcode/LoadedCodePackage.h"
#include "engine/hotcode/MetadataImage.h"

namespace engine {
namespace {
struct RuntimeState {
    std::mutex mutex;
    std::set<std::string> metadata;
    std::set<std::string> aheadOfTime;
    // Every package ever mapped, usable or not; none is ever released.
    std::vector<std::unique_ptr<LoadedCodePackage>> mapped;
    std::vector<std::string> loadedNames;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
}  // namespace

MetadataLoadResult HotCodeRuntime::LoadSupplementaryMetadata(std::span<const uint8_t> image, MetadataMode mode) {
    MetadataImage parsed;
    const auto result = MetadataImage::Parse(image, parsed);
    if (result != MetadataLoadResult::Ok) return result;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (mode == MetadataMode::Exact && !s.aheadOfTime.count(parsed.assemblyName))
        return MetadataLoadResult::NotAheadOfTime;
    if (!s.metadata.insert(parsed.assemblyName).second) return MetadataLoadResult::AlreadyLoaded;
    return MetadataLoadResult::Ok;
}

MetadataLoadResult HotCodeRuntime::LoadSupplementaryMetadata(std::string_view image, MetadataMode mode) {
    return LoadSupplementaryMetadata(AsBytes(image), mode);
}

bool HotCodeRuntime::HasMetadataFor(const std::string& assemblyName) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.metadata.count(assemblyName) > 0;
}

std::vector<std::string> HotCodeRuntime::MetadataAssemblies() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return {s.metadata.begin(), s.metadata.end()};
}

void HotCodeRuntime::AddAheadOfTimeAssembly(const std::string& assemblyName) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.aheadOfTime.insert(assemblyName);
}

std::string HotCodeRuntime::LoadCodePackage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) throw HotCodeLoadException("Code package is empty");
    auto& s = State();
    const LoadedCodePackage* package = nullptr;
    std::string fallbackName;
    {
        std::lock_guard lock(s.mutex);
        s.mapped.push_back(std::make_unique<LoadedCodePackage>(bytes));
        package = s.mapped.back().get();
        fallbackName = "package" + std::to_string(s.mapped.size());
    }
    const auto name = package->Name(fallbackName);
    // Unlocked: the entry calls into the engine, which may come back here.
    package->RunEntry(name);
    std::lock_guard lock(s.mutex);
    s.loadedNames.push_back(name);
    return name;
}

std::string HotCodeRuntime::LoadCodePackage(std::string_view bytes) { return LoadCodePackage(AsBytes(bytes)); }

std::vector<std::string> HotCodeRuntime::LoadedPackages() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.loadedNames;
}

void HotCodeRuntime::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.metadata.clear();
    s.aheadOfTime.clear();
}

}  // namespace engine
