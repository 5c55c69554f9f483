#pragma once
#include <memory>

#include "ResManager/Bundles/ABInfo.h"
#include "ResManager/Bundles/ABInfoDict.h"

namespace ResModule {

// The package's own bundle list, "abinfo.json" in the packaged res folder: the
// entries of the bundle files that came with the app.
class PackagedBundles {
public:
    // The list in the file's order; empty when the package has none, or when it
    // cannot be read (logged).
    static std::shared_ptr<ABInfoDict> ReadList();

    // Whether the packaged file of a bundle may stand in for the local list's entry:
    // not when the package lists it as another version (a downloaded bundle that
    // replaced it), since its older bytes would play under the new entry.
    static bool MayServe(const ABInfo* packaged, const ABInfo& local) { return !packaged || packaged->Equals(local); }
};

}  // namespace ResModule
