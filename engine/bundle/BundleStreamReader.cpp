/*
 * Serves byte ranges of a bundle from a shared stream. The constructor fixes the readable length
 * once, ReadAt checks each range against it and then seeks and reads, and Release ends the
 * reader's use of the stream. ReadAt moves the stream's single position, so calls must not
 * overlap.
 */
#include "engine/bundle/BundleStreamReader.h"

#include <algorithm>
#include <exception>

#include "engine/io/Stream.h"

namespace engine {
namespace {
constexpr uint64_t ChunkSize = 1 << 20;
}

BundleStreamReader::BundleStreamReader(std::shared_ptr<Stream> stream, uint64_t base, bool ownsStream)
    : stream_(std::move(stream)), base_(base), owns_(ownsStream) {
    if (!stream_) return;
    try {
        const int64_t total = stream_->Length();
        // A base at or past the end leaves length_ at 0, so only empty ranges pass Contains. The
        // comparison also keeps the subtraction from wrapping.
        if (total > 0 && static_cast<uint64_t>(total) > base_) length_ = static_cast<uint64_t>(total) - base_;
    } catch (const std::exception&) {
        length_ = 0;
    }
}

BundleStreamReader::~BundleStreamReader() { Release(); }

void BundleStreamReader::Release() {
    // Makes a second call harmless, as when the destructor follows an explicit Release.
    if (!stream_) return;
    if (owns_) {
        try {
            stream_->Close();
        } catch (const std::exception&) {
        }
    }
    stream_.reset();
}

bool BundleStreamReader::ReadAt(uint64_t position, uint64_t length, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    if (!stream_) {
        error = "the bundle's stream is released";
        return false;
    }
    if (!Contains(position, length)) {
        error = "data range outside the bundle";
        return false;
    }
    try {
        if (stream_->IsClosed() || !stream_->CanRead()) {
            error = "the bundle's stream is closed";
            return false;
        }
        // base_ + position + length <= the stream's length, which fits int64.
        stream_->Seek(static_cast<int64_t>(base_ + position));
        uint64_t done = 0;
        while (done < length) {
            // A length of 2,500,000 is asked for as 1,048,576, 1,048,576 and 402,848 bytes when
            // every read is full; after a short read the next request starts at the new done.
            const uint64_t want = std::min(ChunkSize, length - done);
            out.resize(static_cast<size_t>(done + want));
            const size_t got = stream_->Read(std::span<uint8_t>(out.data() + done, static_cast<size_t>(want)));
            if (got == 0) {
                out.clear();
                error = "data ends early";
                return false;
            }
            done += std::min<uint64_t>(got, want);
        }
        out.resize(static_cast<size_t>(length));
        return true;
    } catch (const std::exception& e) {
        out.clear();
        error = std::string("read failed: ") + e.what();
        return false;
    }
}

}  // namespace engine
