#pragma once

namespace engine {

// Outcome of loading a supplementary-metadata image; only Ok means it was registered.
enum class MetadataLoadResult {
    Ok,
    Truncated,           // shorter than its header or its declared lengths
    InvalidImage,        // wrong magic, empty name, or bytes after the checksum
    UnsupportedVersion,
    ChecksumMismatch,
    AlreadyLoaded,       // metadata for that assembly is registered already
    NotAheadOfTime,      // exact mode only: the assembly is not one compiled ahead of time
};

// The name for the log: "OK", "Truncated", "InvalidImage", ...
const char* MetadataLoadResultName(MetadataLoadResult result);

}  // namespace engine
