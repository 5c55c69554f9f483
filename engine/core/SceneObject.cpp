/*
 * Implements the scene tree: creation, lookup, messages and destruction. Parents hold their
 * children by shared pointer and children point back with a plain pointer, so that pointer must be
 * cleared when the two are separated. Destroy only marks the object with the player, which later
 * calls DestroyNow; that runs TearDown over the subtree, unlinks the object from its parent or the
 * roots, and has the player purge its stopped tasks.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/CatchAndLog.h"
#include "engine/core/Player.h"

namespace engine {
namespace {
// Checks a whole level before going deeper: with a root A holding a child x, and a second root x,
// the name x gives the root.
SceneObject* FindByName(const std::vector<std::shared_ptr<SceneObject>>& objects, const std::string& name) {
    for (auto& o : objects)
        if (o->IsAlive() && o->Name() == name) return o.get();
    for (auto& o : objects) {
        if (!o->IsAlive()) continue;
        if (auto* found = FindByName(o->Children(), name)) return found;
    }
    return nullptr;
}

// Splits off the first name and searches the rest below each match: "Canvas/Panel/x" looks for
// Canvas, then for "Panel/x" among its children. When two siblings share a name, the second is
// tried if the first has no such descendant.
SceneObject* FindByPath(const std::vector<std::shared_ptr<SceneObject>>& objects, const std::string& path) {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (auto& o : objects) {
        if (!o->IsAlive() || o->Name() != head) continue;
        if (slash == std::string::npos) return o.get();
        if (auto* found = FindByPath(o->Children(), path.substr(slash + 1))) return found;
    }
    return nullptr;
}
}  // namespace

SceneObject& SceneObject::Create(const std::string& name, SceneObject* parent) {
    auto object = std::make_shared<SceneObject>(Key{}, name);
    SceneObject& ref = *object;
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        Player::Instance().AddRoot(std::move(object));
    }
    return ref;
}

SceneObject* SceneObject::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    const auto& roots = Player::Instance().Roots();
    if (path.find('/') == std::string::npos) return FindByName(roots, path);
    // A leading slash limits a single name to the roots: "/x" finds only a root x, while "x"
    // matches at any depth.
    return FindByPath(roots, path.front() == '/' ? path.substr(1) : path);
}

bool SceneObject::SendMessageTo(const std::string& objectName, const std::string& method, const std::string& value) {
    SceneObject* target = Find(objectName);
    if (!target) return false;
    target->SendMessage(method, value);
    return true;
}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInTree() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return alive_;
}

// Unlike in Find, a single name matches direct children only.
SceneObject* SceneObject::FindChild(const std::string& path) const { return FindByPath(children_, path); }

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::KeepAcrossSceneLoads() { survives_ = true; }

// Only the root's flag counts, so a mark on a child has no effect while it has a parent.
bool SceneObject::SurvivesSceneLoad() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->survives_;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Runs last, so the hook already finds its object set and the component in the list.
    raw->OnAttached();
}

std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> out;
    for (auto& c : components_) out.push_back(c.get());
    return out;
}

std::vector<Behaviour*> SceneObject::Behaviours() const {
    std::vector<Behaviour*> out;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    return out;
}

void SceneObject::SendMessage(const std::string& method, const std::string& value) const {
    if (!alive_) return;
    // A handler may destroy this object: it stays in memory until the delivery ends,
    // and a destroyed object takes no further messages.
    const auto keep = shared_from_this();
    for (Behaviour* b : Behaviours()) {
        if (!alive_) break;
        b->ReceiveMessage(method, value);
    }
}

void SceneObject::Destroy() {
    // An object marked twice is torn down once, since DestroyNow returns early when it is no
    // longer alive.
    if (alive_ && Player::Exists()) Player::Instance().MarkForDestroy(this);
}

void SceneObject::TearDown() {
    if (!alive_) return;
    // Cleared before the hooks run, so a nested destroy of this object from a hook returns at
    // once.
    alive_ = false;
    // Destruction hooks may create and destroy objects and components: walk copies.
    const auto children = children_;
    // Children go first, so their hooks run before those of this object's own components.
    for (auto& child : children) child->TearDown();
    for (Component* c : Components())
        CatchAndLog([c] { c->OnDestroyed(); }, [this] { return "destruction hook of '" + name_ + "'"; });
    // A hook, handler or task may still hold a child after this object is freed.
    for (auto& child : children_) child->parent_ = nullptr;
}

void SceneObject::DestroyNow() {
    if (!alive_) return;
    auto keep = shared_from_this();  // lives until this call ends
    TearDown();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                      [this](const std::shared_ptr<SceneObject>& o) { return o.get() == this; }),
                       siblings.end());
        parent_ = nullptr;
    } else if (Player::Exists()) {
        Player::Instance().DetachRoot(this);
    }
    if (Player::Exists()) Player::Instance().PurgeStoppedTasks();
}

}  // namespace engine
