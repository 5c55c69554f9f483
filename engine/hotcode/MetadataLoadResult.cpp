#include "engine/hotcode/MetadataLoadResult.h"

namespace engine {

const char* MetadataLoadResultName(MetadataLoadResult result) {
    switch (result) {
        case MetadataLoadResult::Ok: return "OK";
        case MetadataLoadResult::Truncated: return "Truncated";
        case MetadataLoadResult::InvalidImage: return "InvalidImage";
        case MetadataLoadResult::UnsupportedVersion: return "UnsupportedVersion";
        case MetadataLoadResult::ChecksumMismatch: return "ChecksumMismatch";
        case MetadataLoadResult::AlreadyLoaded: return "AlreadyLoaded";
        case MetadataLoadResult::NotAheadOfTime: return "NotAheadOfTime";
    }
    return "Unknown";
}

}  // namespace engine
