#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/CommitWatcher.h"
#include "engine/io/FileHandle.h"

namespace engine {

// Where a file the system keeps is written before it is renamed over the old one.
// For the persistent data folder that is one folder of its own ("staging"), outside
// the bundle folder but on the same file system, so no bundle name can ever name a
// staged file and the rename stays atomic; elsewhere (the packer's output trees)
// the target's own folder. Staged files get short names that the stager chooses,
// so a long target name cannot push them past the file system's limit.
//
// The staging folder and the files renamed into the persistent data folder are the
// system's own names: an entry in their way (a file or a link where the staging folder
// goes, a folder where a file goes) is cleared, with a warning, rather than blocking
// every write for good. A link is removed itself, never what it names.
class StagingFolder {
public:
    static constexpr const char* FolderName = "staging";

    // The staging folder of the persistent data folder.
    static std::string Path();
    // Creates a new, empty file in which the content of target is staged and opens it
    // for writing; stagedPath receives its path. None (with error) when it cannot be
    // made. The staging folder is made a folder of its own first (see above).
    static FileHandle Create(const std::string& target, std::string& stagedPath, std::string& error);
    // Writes last to a file that Create made, flushes it to disk, closes it and renames it
    // over target: the data is on disk before the rename makes it the file of record, and
    // the rename is on disk (target's folder synced) before this returns, so whatever a
    // caller does next comes after it even across a power cut. On failure the staged file
    // is removed and error says why.
    static bool PutInPlace(FileHandle file, const std::string& stagedPath, const std::string& target,
                           std::string& error, std::string_view last = {});
    // Removes what a run that was killed left in the staging folder; gives how many
    // entries went. Called at start, before anything is staged.
    static int RemoveLeftovers();

    // Sees every commit from now on (none: no watcher); for tests.
    static void Watch(std::shared_ptr<CommitWatcher> watcher);
};

}  // namespace engine
