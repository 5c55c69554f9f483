#pragma once

// For the source of a code package (a shared library loaded by HotCodeRuntime).
// The package is built against the engine headers only and not linked with the
// engine: its calls resolve to the host's engine, so the types it registers land
// in the host's registry. Usage:
//
//   GAME_PACKAGE_ENTRY("GameLogic") {
//       engine::ComponentRegistry::Register<PlayerController>("PlayerController");
//   }
#define GAME_PACKAGE_ENTRY(packageName)                                                   \
    extern "C" __attribute__((visibility("default"))) const char* GamePackageName() {     \
        return packageName;                                                               \
    }                                                                                     \
    extern "C" __attribute__((visibility("default"))) void GamePackageEntry()

namespace engine {

// The names HotCodeRuntime looks up in a package.
inline constexpr const char* GamePackageEntrySymbol = "GamePackageEntry";
inline constexpr const char* GamePackageNameSymbol = "GamePackageName";

}  // namespace engine
