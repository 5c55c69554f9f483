#pragma once
#include <filesystem>
#include <vector>

#include "tools/packer/PackOutputs.h"

namespace packer {

// Whether the packer may replace its output folders whole: each lies apart from
// the inputs and from the other, and is new, empty or a tree the packer wrote.
// Throws UsageError naming the folder.
class OutputFolders {
public:
    // readFolders: the description's folder first, then the folders of its files.
    static void Check(const PackOutputs& outputs, const std::vector<std::filesystem::path>& readFolders);
};

}  // namespace packer
