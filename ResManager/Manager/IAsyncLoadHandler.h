#pragma once
#include <string>
#include <typeinfo>

#include "ResManager/Manager/LoadedObject.h"

namespace ResModule {

// A pending load of the resource manager, whatever its result type: the loaders
// finish it through Complete or Error; a frame-stepped task can wait on it.
class IAsyncLoadHandler {
public:
    virtual ~IAsyncLoadHandler() = default;

    virtual void Complete(const LoadedObject& ret) = 0;
    virtual void Error(const std::string& errorMsg) = 0;
    // The wait step: true while the load is under way.
    virtual bool StillRunning() const = 0;
    // The type the handle's callbacks receive.
    virtual const std::type_info& ResultType() const = 0;
};

}  // namespace ResModule
