/*
 * Keeps the synchronisation mark as a preference that is 1 while set and absent otherwise.
 */
#include "ResManager/Launcher/UnfinishedSync.h"

#include "engine/core/Preferences.h"

namespace ResModule {

bool UnfinishedSync::Found() { return engine::Preferences::GetInt(Key, 0) == 1; }

void UnfinishedSync::Begin() {
    engine::Preferences::SetInt(Key, 1);
    engine::Preferences::Save();
}

void UnfinishedSync::End() {
    // Skips the save when no mark is set.
    if (!engine::Preferences::HasKey(Key)) return;
    engine::Preferences::DeleteKey(Key);
    engine::Preferences::Save();
}

}  // namespace ResModule
