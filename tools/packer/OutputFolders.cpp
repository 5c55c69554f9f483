/*
 * Decides whether the output folders may be replaced, throwing UsageError at the first objection
 * and changing nothing on disk. Paths are compared first, against the folders that are read and
 * against each other; what the folders now hold is looked at last.
 */
#include "tools/packer/OutputFolders.h"

#include <algorithm>
#include <system_error>

#include "tools/packer/StagedDirectory.h"
#include "tools/packer/UsageError.h"

namespace packer {

namespace fs = std::filesystem;

namespace {

// Whether `inner` is `outer` or lies inside it.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // Resolves links and ".." as far as the path exists, since an output folder may not exist yet.
    const auto a = fs::weakly_canonical(fs::absolute(inner));
    const auto b = fs::weakly_canonical(fs::absolute(outer));
    // Compares whole path parts: "/a/out/x" uses up "/a/out" and lies within it, while "/a/output"
    // differs at the second part.
    auto [endB, endA] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return endB == b.end();
}

void CheckApartFromInputs(const fs::path& out, const std::vector<fs::path>& readFolders) {
    for (size_t i = 0; i < readFolders.size(); ++i) {
        const fs::path& read = readFolders[i];
        // Each output is replaced whole, so it must not hold the description.
        if (i == 0 && IsWithin(read, out))
            throw UsageError("the output folder " + out.string() + " holds the content description");
        // Being within each other both ways means the same folder, hence " is ".
        if (IsWithin(read, out))
            throw UsageError("the output folder " + out.string() + (IsWithin(out, read) ? " is " : " holds ") +
                             read.string() + ", which the description reads files from");
        if (IsWithin(out, read))
            throw UsageError("the output folder " + out.string() + " lies inside " + read.string() +
                             ", which the description reads files from");
    }
}

// A folder of the user's would be lost with the old tree.
void CheckReplaceable(const fs::path& out) {
    std::error_code ec;
    // Looks at a link itself, so a link to nowhere counts as present and is refused below as no
    // folder.
    const auto status = fs::symlink_status(out, ec);
    if (ec || status.type() == fs::file_type::not_found) return;
    if (!fs::is_directory(out, ec))
        throw UsageError("the output folder " + out.string() + " is a file; give a folder");
    if (fs::is_empty(out, ec) || StagedDirectory::IsMarked(out)) return;
    throw UsageError("the output folder " + out.string() +
                     " is not empty and was not written by the packer; give a new or empty folder, or one the "
                     "packer wrote, which it replaces whole");
}

}  // namespace

void OutputFolders::Check(const PackOutputs& outputs, const std::vector<fs::path>& readFolders) {
    if (!outputs.server && !outputs.package) throw UsageError("give a server folder, a package folder or both");
    for (const auto* out : {&outputs.server, &outputs.package})
        if (*out) CheckApartFromInputs(**out, readFolders);
    // Either nesting would let the replacement of one tree remove the other.
    if (outputs.server && outputs.package &&
        (IsWithin(*outputs.server, *outputs.package) || IsWithin(*outputs.package, *outputs.server)))
        throw UsageError("the server and the package folders must lie apart");
    for (const auto* out : {&outputs.server, &outputs.package})
        if (*out) CheckReplaceable(**out);
}

}  // namespace packer
