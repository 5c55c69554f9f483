#pragma once
#include <set>
#include <string>

#include "ResManager/Bundles/ABInfoDict.h"

namespace ResModule {

// The package's own bundle list, "abinfo.json" in the packaged res folder: the
// entries of the bundle files that came with the app.
class PackagedBundles {
public:
    using Names = std::set<std::string, std::less<>>;

    // The bundles whose packaged file is another version than `list` names: the
    // package lists them with another entry (a download replaced them), so their
    // older bytes would play under the new entry. Read entry by entry, so that a long
    // packaged list costs no second list in memory; none when the package has no list,
    // or one that cannot be read (logged).
    static Names OtherVersions(const ABInfoDict& list);
};

}  // namespace ResModule
