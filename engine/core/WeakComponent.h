#pragma once
#include <cstddef>
#include <memory>

#include "engine/core/SceneObject.h"

namespace engine {

// A weak reference to a component: it gives the component while the component's
// scene object is alive, and nothing once the object is destroyed, however long
// ago. Made from a live component (or from null); keep the reference, not the pointer.
template <class T>
class WeakComponent {
public:
    WeakComponent() = default;
    WeakComponent(std::nullptr_t) {}
    WeakComponent(T* component) : component_(component) {
        if (component) object_ = static_cast<Component*>(component)->Object().WeakRef();
    }

    T* Get() const { return IsAlive(object_) ? component_ : nullptr; }

private:
    std::weak_ptr<SceneObject> object_;
    T* component_ = nullptr;
};

}  // namespace engine
