#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/bundle/AsyncOperation.h"

namespace engine {

class Bundle;

// The handle of an asynchronous bundle open: its result is the open bundle, or
// none when the file could not be opened or read.
class BundleOpenOperation : public AsyncOperation {
public:
    explicit BundleOpenOperation(std::string source) : source_(std::move(source)) {}

    // What was opened: the path (with the offset when it is not 0), or "stream".
    const std::string& Source() const { return source_; }
    const std::shared_ptr<Bundle>& Result() const { return bundle_; }
    // Why the open failed; empty on success.
    const std::string& Error() const { return error_; }
    // Whether the open failed because the content is not a bundle (too short, a bad
    // header, a table or entry outside the file), not because reading failed.
    bool Damaged() const { return damaged_; }
    void OnCompleted(std::function<void(BundleOpenOperation&)> callback) {
        if (!callback) return;
        AsyncOperation::OnCompleted([this, cb = std::move(callback)] { cb(*this); });
    }

private:
    friend class Bundle;
    void Complete(std::shared_ptr<Bundle> bundle, std::string error, bool damaged) {
        bundle_ = std::move(bundle);
        error_ = std::move(error);
        damaged_ = !bundle_ && damaged;
        Finish();
    }

    std::string source_;
    std::shared_ptr<Bundle> bundle_;
    std::string error_;
    bool damaged_ = false;
};

}  // namespace engine
