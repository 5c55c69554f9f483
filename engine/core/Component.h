#pragma once

namespace engine {

class SceneObject;

// A part attached to a scene object. The object owns its components.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object_; }
    // Called once by the object right after the component was attached.
    virtual void OnAttached() {}
    // Called once when the object is destroyed.
    virtual void OnDestroyed() {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    SceneObject* object_ = nullptr;
};

}  // namespace engine
