/*
 * Counts one asset reference per component, from the first of ApplyFields and OnStart until
 * OnDestroy.
 */
#include "ResManager/Manager/PrefabRef.h"

#include "ResManager/Manager/ResManager.h"

namespace ResModule {

void PrefabRef::ApplyFields(const std::map<std::string, std::string>& fields) {
    if (auto it = fields.find(AssetPathField); it != fields.end()) assetPath = it->second;
    Retain();
}

void PrefabRef::OnStart() { Retain(); }

void PrefabRef::OnDestroy() {
    if (!retained_) return;
    retained_ = false;
    // HasInst is asked first because Inst would make a new manager just to release a path.
    if (ResManager::HasInst()) ResManager::Inst().ReleaseAsset(retainedPath_);
}

void PrefabRef::Retain() {
    if (retained_) return;
    retained_ = true;
    retainedPath_ = assetPath;
    ResManager::Inst().RetainAsset(retainedPath_);
}

}  // namespace ResModule
