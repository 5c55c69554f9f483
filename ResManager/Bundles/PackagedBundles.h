#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "ResManager/Bundles/ABInfo.h"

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
    template <class List>
    static Names OtherVersions(const List& list) {
        Names names;
        ForEachEntry([&](std::string_view name, const ABInfo& packaged) {
            if (const ABInfo* listed = list.Find(name); listed && !packaged.Equals(*listed)) names.emplace(name);
        });
        return names;
    }

private:
    static void ForEachEntry(const std::function<void(std::string_view name, const ABInfo& entry)>& visit);
};

}  // namespace ResModule
