#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Behaviour;

// A named object of the scene with child objects and components. The player owns
// root objects, parents own their children. A destroyed object counts as none:
// IsAlive() turns false and it can no longer be found.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    // Creates an object at the root of the scene, or under a parent.
    static SceneObject& Create(const std::string& name, SceneObject* parent = nullptr);
    // Finds an alive object by path from the root ("Canvas/Panel/x"); a single
    // name also matches an object at any depth (the first found, depth first).
    static SceneObject* Find(const std::string& path);
    // Send-message to the object found by name; false when no such object.
    static bool SendMessageTo(const std::string& objectName, const std::string& method, const std::string& value);

    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    bool ActiveFlag() const { return active_; }
    bool ActiveInTree() const;
    void SetActive(bool active) { active_ = active; }
    bool IsAlive() const { return alive_; }

    SceneObject* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    // Finds a descendant by relative path ("Panel/x").
    SceneObject* FindChild(const std::string& path) const;
    std::string Path() const;
    std::weak_ptr<SceneObject> WeakRef() { return weak_from_this(); }

    // Kept when a scene is loaded (only meaningful for root objects).
    void KeepAcrossSceneLoads();
    bool SurvivesSceneLoad() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    std::vector<Component*> Components() const;
    std::vector<Behaviour*> Behaviours() const;

    // Send-message: every behaviour that registered the method receives the value,
    // at once; nothing happens when none did.
    void SendMessage(const std::string& method, const std::string& value) const;

    // Destroyed at the end of the current frame.
    void Destroy();
    // Destroyed now: components get their destruction hook, children go too.
    void DestroyNow();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    SceneObject(Key, std::string name) : name_(std::move(name)) {}

private:
    void Attach(std::unique_ptr<Component> c);
    void TearDown();

    std::string name_;
    bool active_ = true;
    bool alive_ = true;
    bool survives_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// The alive test for weak references to scene objects.
inline bool IsAlive(const std::weak_ptr<SceneObject>& ref) {
    auto o = ref.lock();
    return o && o->IsAlive();
}

}  // namespace engine
