#pragma once
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ResModule {

// One entry of a bundle list: the stored file's digest and size and the paths of
// the assets it holds, sorted ordinally ignoring case. The texts take their memory
// from an allocator, so that a list keeps all of its entries in one pool that it
// frees at once; a copy made without one uses the default heap.
struct ABInfo {
    using allocator_type = std::pmr::polymorphic_allocator<char>;
    using String = std::pmr::string;
    using Assets = std::pmr::vector<String>;

    std::optional<String> md5;  // none when the entry was read without one
    int32_t size = 0;
    std::optional<Assets> assets;  // none when the entry was read without one

    ABInfo() = default;
    ABInfo(const ABInfo&) = default;
    ABInfo(ABInfo&&) = default;
    ABInfo& operator=(const ABInfo&) = default;
    ABInfo& operator=(ABInfo&&) = default;
    ABInfo(const ABInfo& other, const allocator_type& alloc) : size(other.size) {
        if (other.md5) md5.emplace(*other.md5, alloc);
        if (other.assets) assets.emplace(other.assets->begin(), other.assets->end(), alloc);
    }
    ABInfo(ABInfo&& other, const allocator_type& alloc) : ABInfo(static_cast<const ABInfo&>(other), alloc) {}

    void SetAssets(const std::vector<std::string>& paths) { assets.emplace(paths.begin(), paths.end()); }
    // The asset paths; none for an entry read without them.
    std::span<const String> AssetPaths() const { return assets ? std::span<const String>(*assets) : std::span<const String>(); }

    // Same size, same number of assets and the same digest text; the asset paths
    // themselves are not compared. An entry without assets counts as holding none.
    bool Equals(const ABInfo& other) const {
        return other.size == size && other.AssetPaths().size() == AssetPaths().size() && other.md5 == md5;
    }
};

}  // namespace ResModule
