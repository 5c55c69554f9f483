#pragma once

namespace ResModule {

// Whether a bundle-list synchronisation has begun and not yet recorded its version.
// The synchronisation rewrites "abinfo.json" while it runs and writes "resVer.txt" only
// at its end: cut short in between, the list holds a mix of two releases, and a server
// that goes back to the version still recorded would leave that mix for good. The
// resource manager begins one too when it deletes a stored bundle found damaged, so
// that the next start synchronises again and fetches it.
//
// Kept as a preference saved at once, not as a file beside the bundles: a key can
// never be a bundle name, the preferences file is committed whole through the staged
// file like the list itself, and the staging folder is emptied at every start.
class UnfinishedSync {
public:
    static constexpr const char* Key = "HotUpdateSyncUnfinished";

    static bool Found();
    // Saved before it returns, so that it is on disk before the list is first rewritten.
    static void Begin();
    // Once the version of the synchronised list is on disk.
    static void End();
};

}  // namespace ResModule
