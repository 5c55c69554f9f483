#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ResManager/Bundles/ABInfoDict.h"
#include "ResManager/Bundles/PackagedBundles.h"
#include "engine/io/AtomicFile.h"

namespace ResModule {

// The launcher's two local files in the persistent "res" folder: the resource version
// "resVer.txt" (decimal text, no line break) and the bundle list "abinfo.json"
// (compact JSON). Both are written whole: a temporary file renamed over the old one.
class LocalBundleFiles {
public:
    static std::string VersionPath();
    static std::string ListPath();

    static bool Exists(const std::string& path);

    // The version as a decimal integer, white space around it allowed; nothing when the
    // file cannot be read or holds no such number.
    static std::optional<int32_t> ReadVersion(const std::string& path);
    // The list in the file's order; nullptr when the file cannot be read or is not a
    // JSON object of bundle entries.
    static std::shared_ptr<ABInfoDict> ReadList(const std::string& path);

    // False (with an error line) when the file could not be written.
    static bool WriteVersion(const std::string& path, int32_t version);
    static bool WriteList(const std::string& path, const ABInfoDict& list);
    // WriteList whose flush runs off the caller's thread; the list is taken as it is now.
    static std::future<engine::AtomicFile::Outcome> WriteListInBackground(const std::string& path, const ABInfoDict& list);
    // Waits for such a write; false (with the same error line as WriteList) when it failed.
    static bool Written(const std::string& path, std::future<engine::AtomicFile::Outcome>& write);

    // The bundles of the list whose file, the one the loader would open, is missing or
    // has another size than its entry (an entry of size 0 or less needs the file only),
    // in list order. A packaged file of another version than the entry (one of
    // otherVersions) counts as missing. Names that leave the res folder are not looked at.
    static std::vector<std::string> Untrusted(const ABInfoDict& list, const PackagedBundles::Names& otherVersions);
};

}  // namespace ResModule
