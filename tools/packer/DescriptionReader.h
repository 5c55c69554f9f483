#pragma once
#include <filesystem>
#include <string>

#include "tools/packer/Description/PackDescription.h"

namespace packer {

// Reads a content description file; asset files are then found relative to the
// file's folder. Throws PackError for a missing or malformed file.
class DescriptionReader {
public:
    static PackDescription Read(const std::filesystem::path& path);
    static PackDescription Parse(const std::string& text);
};

}  // namespace packer
