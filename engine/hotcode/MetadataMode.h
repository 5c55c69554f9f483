#pragma once

namespace engine {

// How supplementary metadata must match the ahead-of-time compiled code: Exact
// wants an assembly the player was built with; Superset takes metadata for any
// assembly (its types may be a superset of what was compiled ahead of time).
enum class MetadataMode { Exact, Superset };

}  // namespace engine
