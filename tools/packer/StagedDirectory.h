#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace packer {

// An output tree written beside its final place and put there whole by Commit, so
// a failed run leaves the old tree (or none) as it was. Without Commit the staged
// files are removed. The tree bears the packer's mark.
class StagedDirectory {
public:
    // The file at the root of every tree the packer writes, so that a later run
    // knows the folder for one it may replace. Bundles and served files lie in
    // folders below the root, so no name of theirs meets it.
    static constexpr const char* MarkName = ".packer-tree";
    static bool IsMarked(const std::filesystem::path& folder);

    explicit StagedDirectory(std::filesystem::path target);
    ~StagedDirectory();
    StagedDirectory(const StagedDirectory&) = delete;
    StagedDirectory& operator=(const StagedDirectory&) = delete;

    // Writes a file at a relative path (folders made as needed); a path that is
    // absolute or climbs out of the tree is refused.
    void Write(const std::string& relative, std::span<const uint8_t> bytes);
    void Write(const std::string& relative, std::string_view text);
    // Replaces the target with the staged tree.
    void Commit();

    const std::filesystem::path& Target() const { return target_; }

private:
    std::filesystem::path target_;
    std::filesystem::path staging_;
    bool committed_ = false;
};

}  // namespace packer
