#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace packer {

// An output tree written beside its final place and put there whole by Commit, so
// a failed run leaves the old tree (or none) as it was. Without Commit the staged
// files are removed.
class StagedDirectory {
public:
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
