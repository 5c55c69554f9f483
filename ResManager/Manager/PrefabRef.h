#pragma once
#include <map>
#include <string>

#include "engine/bundle/TemplateFields.h"
#include "engine/core/Behaviour.h"

namespace ResModule {

// Put on the game's object templates: holds one external reference to its asset
// path while the object lives, so the unused-bundle sweep keeps that path's bundle.
class PrefabRef : public engine::Behaviour, public engine::TemplateFields {
public:
    static constexpr const char* TypeName = "PrefabRef";
    static constexpr const char* AssetPathField = "assetPath";

    // Stored with the object template; one of a bundle's asset paths in the list.
    std::string assetPath;

    // Takes the reference as soon as the template's value is known.
    void ApplyFields(const std::map<std::string, std::string>& fields) override;

protected:
    // A component added by code takes its reference here, with the path set by then.
    void OnStart() override;
    // Gives the reference back, to a manager that is still there.
    void OnDestroy() override;

private:
    void Retain();

    bool retained_ = false;
    std::string retainedPath_;  // what was counted, should assetPath change later
};

}  // namespace ResModule
