#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/CommitWatcher.h"
#include "engine/io/StagingFolder.h"
#include "tests/support/TestFiles.h"

namespace testsupport {

// Watches the staged commits while it lives: records their steps in order, and fails
// the renames over the targets that end in a given text while asked to (a disk fault
// such as a full disk). Commits run on other threads too, hence the lock.
class CommitRecorder {
public:
    struct Event {
        bool synced = false;  // false: a rename is about to happen; true: its folder is synced
        std::string target;
        std::string content;  // of the target, as on disk once its folder was synced
    };

    CommitRecorder() { engine::StagingFolder::Watch(watcher_); }
    ~CommitRecorder() { engine::StagingFolder::Watch(nullptr); }
    CommitRecorder(const CommitRecorder&) = delete;
    CommitRecorder& operator=(const CommitRecorder&) = delete;

    void FailRenames(const std::string& targetEnd) {
        const std::lock_guard lock(watcher_->mutex);
        watcher_->failing = targetEnd;
    }
    void StopFailing() { FailRenames(""); }
    std::vector<Event> Events() const {
        const std::lock_guard lock(watcher_->mutex);
        return watcher_->events;
    }

private:
    struct Watcher : engine::CommitWatcher {
        std::error_code BeforeRename(const std::string& target) override {
            const std::lock_guard lock(mutex);
            events.push_back({false, target, ""});
            const bool fail = !failing.empty() && target.size() >= failing.size() &&
                              target.compare(target.size() - failing.size(), failing.size(), failing) == 0;
            return fail ? std::make_error_code(std::errc::no_space_on_device) : std::error_code{};
        }
        void FolderSynced(const std::string& target) override {
            std::string content = TestFiles::Read(target);
            const std::lock_guard lock(mutex);
            events.push_back({true, target, std::move(content)});
        }
        mutable std::mutex mutex;
        std::string failing;
        std::vector<Event> events;
    };
    std::shared_ptr<Watcher> watcher_ = std::make_shared<Watcher>();
};

}  // namespace testsupport
