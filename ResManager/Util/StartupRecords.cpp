#include "ResManager/Util/StartupRecords.h"

#include "engine/core/Preferences.h"

namespace ResModule {

void StartupRecords::ResetProgress() { engine::Preferences::SetInt(ProgressKey, 0); }

void StartupRecords::AddProgressFlag(int flag) {
    engine::Preferences::SetInt(ProgressKey, engine::Preferences::GetInt(ProgressKey, 0) | flag);
}

void StartupRecords::WriteTiming(const std::string& key, int64_t elapsedMilliseconds) {
    engine::Preferences::SetString(key, std::to_string(elapsedMilliseconds));
    engine::Preferences::Save();
}

}  // namespace ResModule
