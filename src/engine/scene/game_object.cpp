/*
 * Builds and edits the scene tree, in which each parent owns its children, and works out world
 * transforms by recursion up the parents. The world's root object tops the tree, but Parent()
 * reports it as null, so objects directly below it treat local values as world values. Changes of
 * visibility or parent end in RefreshActive, which settles the flags of a subtree before it runs
 * any component's steps. Destroy only queues an object; the world detaches and frees it later.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/time/tween.h"

namespace {
/// +1, or -1 where the object's own space is mirrored.
float Handedness(const GameObject& object) {
    // Negative when just one axis is flipped: (-1, 1) gives -1, while (-1, -1) amounts to a half
    // turn and gives +1. A zero scale counts as +1.
    const Vec2 scale = object.WorldScale();
    return scale.x * scale.y < 0 ? -1.f : 1.f;
}
}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (!parent) parent = &World::Root();
    GameObject& object = *parent->children.emplace_back(new GameObject);
    object.name = std::move(name);
    object.parent = parent;
    // The flag can be copied without a refresh: a new object has activeSelf set and no components
    // to notify.
    object.activeInHierarchy = parent->activeInHierarchy;
    ++treeRevision;
    return object;
}

GameObject::~GameObject() = default;

Affine GameObject::WorldTransform() const {
    return Parent() ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 GameObject::Position() const {
    return Parent() ? parent->WorldTransform().Apply(localPosition) : localPosition;
}

void GameObject::SetPosition(Vec2 position) {
    localPosition = Parent() ? parent->WorldTransform().Inverse().Apply(position) : position;
}

float GameObject::Rotation() const {
    return Parent() ? parent->Rotation() + Handedness(*parent) * localRotation : localRotation;
}

void GameObject::SetRotation(float degrees) {
    // Undoes Rotation(); the handedness is its own inverse. Under a mirrored parent turned by 30,
    // a request for 50 stores -20, which reads back as 30 + -1 * -20 = 50.
    localRotation = Parent() ? (degrees - parent->Rotation()) * Handedness(*parent) : degrees;
}

Vec2 GameObject::WorldScale() const {
    return Parent() ? parent->WorldScale() * localScale : localScale;
}

void GameObject::Translate(Vec2 by) {
    // The offset is turned but not scaled: a length of 2 moves the object 2 world units even at
    // scale 3.
    SetPosition(Position() + Affine::Rotation(Rotation()).ApplyToVector(by));
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive();
}

void GameObject::RefreshActive() {
    ++treeRevision;
    // The flags settle first and every creation step precedes every enable step, so that a
    // callback never meets a half-shown tree.
    std::vector<Component*> affected;
    // Plain pointers hold through the callbacks below, because Destroy only queues an object.
    SpreadActive(affected);
    for (Component* component : affected) component->WakeIfActive();
    for (Component* component : affected) component->RefreshRunning();
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && parent->activeInHierarchy;
    // Stops the walk where nothing changes, since the flags below depend on this one and their own
    // activeSelf. A child that was hidden by itself stays hidden when its parent is shown, and
    // gets no calls.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        if (!active) component->StopAllSequences();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActive(affected);
}

void GameObject::Destroy() {
    if (isDoomed) return;
    // Keeps the object from being queued twice.
    isDoomed = true;
    World::Current().doomed.emplace_back(this);
}

void GameObject::DestroyAfter(float seconds) {
    Tween::Wait(*this, seconds).OnComplete(*this, [this] { Destroy(); });
}

void GameObject::DontDestroyOnLoad() {
    if (Parent()) SetParent(nullptr);
    survivesScenes = true;
}

GameObject* GameObject::Parent() const {
    // The root is the one object in the tree without a parent, so a parent that has none itself
    // must be the root.
    return parent && parent->parent ? parent : nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldTransform) {
    if (!newParent) newParent = &World::Root();
    // IsWithin also counts the object itself, so neither itself nor a descendant is accepted. Such
    // a move would make the subtree own itself, so it is refused before anything changes.
    if (newParent->IsWithin(*this)) throw std::logic_error("an object cannot hold its ancestor");
    // Read while the old parent still defines the world values.
    const Vec2 position = Position(), scale = WorldScale();
    const float rotation = Rotation();

    // Detach finds the object through the old parent, so `parent` may change only afterwards.
    newParent->children.push_back(Detach());
    parent = newParent;
    if (keepWorldTransform) {
        const Vec2 parentScale = parent->WorldScale();
        SetPosition(position);
        SetRotation(rotation);
        // World scale (2, 2) under a parent of (4, 1) becomes local (0.5, 2). If the parent is
        // flat on either axis, the local scale stays as it was.
        if (parentScale.x != 0 && parentScale.y != 0) localScale = scale / parentScale;
    }
    RefreshActive();
}

// The result is the object's sole owner, so dropping it deletes the object and all below it.
// `parent` keeps its old value, which SetSiblingIndex relies on to put the object back.
std::unique_ptr<GameObject> GameObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    parent->children.erase(place);
    ++treeRevision;
    return self;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    const auto isSelf = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::ranges::find_if(siblings, isSelf) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::unique_ptr<GameObject> self = Detach();
    auto& siblings = parent->children;
    // The count is taken after the removal: of four siblings three remain, so index 9 becomes 3,
    // the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void GameObject::DestroyChildren() {
    // Goes by index with a fresh count, because hiding runs OnDisable steps that may add children.
    // Doomed children stay in the list until the world detaches them.
    for (int i = 0; i < ChildCount(); ++i) {
        Child(i).Destroy();
        Child(i).SetActive(false);
    }
}

GameObject* GameObject::Find(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        // Depth first: a match deep below the first child wins over a second child of that name.
        if (GameObject* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void GameObject::Reserve(std::size_t childCount, std::size_t componentCount) {
    children.reserve(childCount);
    components.reserve(componentCount);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Needed before the two calls below, which read the owner. On a hidden object they do nothing,
    // and RefreshActive repeats them when it is shown.
    added.owningObject = this;
    ++treeRevision;
    added.WakeIfActive();
    added.RefreshRunning();
    return added;
}

std::vector<Component*> GameObject::ComponentsInTree() const {
    std::vector<Component*> found;
    CollectComponents(found);
    return found;
}

void GameObject::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const auto& child : children) child->CollectComponents(found);
}

void GameObject::EndLives() {
    EndLife();
    for (const auto& component : components) component->EndLife();
    for (const auto& child : children) child->EndLives();
}
