#pragma once
#include <string>
#include <system_error>

namespace engine {

// Lets a test see the steps of each staged commit and put a disk fault in its way:
// a power cut cannot be observed, the order of the steps can.
class CommitWatcher {
public:
    virtual ~CommitWatcher() = default;
    // Just before the staged file is renamed over target; an error fails the commit as
    // if the rename had given it (the old target stays).
    virtual std::error_code BeforeRename(const std::string& /*target*/) { return {}; }
    // Once the rename of target is on disk: its folder has been synced.
    virtual void FolderSynced(const std::string& /*target*/) {}
};

}  // namespace engine
