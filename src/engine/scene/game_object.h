#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

class Component;

/// A node of the scene: a name, a tag, a transform, ordered children and components. The world
/// owns every object. Keep a `Ref`; a plain pointer is good only until the end of the step.
class GameObject final : public Tracked {
public:
    /// Makes an empty, active object as the last child of `parent`, or at the top of the scene.
    static GameObject& Create(std::string name = {}, GameObject* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;
    /// The `id` that its blueprint gave it: the names of the fields that it is bound to.
    std::string id;
    /// The fields and handlers that its blueprint connected it to. Tools find widgets by them.
    struct Binding {
        Ref<Component> holder;
        std::string name;
    };
    std::vector<Binding> bindings;

    Vec2 localPosition{0, 0};
    /// In degrees.
    float localRotation = 0;
    Vec2 localScale{1, 1};

    Affine LocalTransform() const { return Affine::Trs(localPosition, localRotation, localScale); }
    Affine WorldTransform() const;
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// The sum of the turns down to this object; a mirrored parent reverses its children's turns.
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales down to this object.
    Vec2 WorldScale() const;
    /// Moves along the object's own axes, whatever its scale.
    void Translate(Vec2 by);

    void SetActive(bool value);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }

    /// Destroys the object with all below it at the end of the step. Asking twice is harmless.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsDoomed() const { return isDoomed; }
    /// Moves the object to the top of the scene and lets it survive scene loads.
    void DontDestroyOnLoad();

    /// Empty at the top of the scene.
    GameObject* Parent() const;
    /// Makes this the last child of `newParent`, or of the scene.
    void SetParent(GameObject* newParent, bool keepWorldTransform = true);
    /// Do not add or move children while walking this list.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    /// The index is clamped, so a large one makes this the last sibling.
    void SetSiblingIndex(int index);
    /// Hides the children at once and destroys them.
    void DestroyChildren();
    /// The first object of that name below this one, hidden or not.
    GameObject* Find(std::string_view wanted) const;
    bool IsWithin(const GameObject& ancestor) const;

    /// Makes room for so many children and components in all, for a builder that knows them.
    void Reserve(std::size_t childCount, std::size_t componentCount);

    /// On an active object the component's creation step runs at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Searches this object, then those below it in tree order, hidden ones too.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children) {
            if (T* match = child->GetComponentInChildren<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree()) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    /// Counts every showing, hiding, addition, removal and reordering in the whole scene, so that
    /// whatever caches a walk of the tree can tell when to walk it again.
    static unsigned TreeRevision() { return treeRevision; }

private:
    friend class World;

    GameObject() = default;
    std::vector<Component*> ComponentsInTree() const;
    void CollectComponents(std::vector<Component*>& found) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void EndLives();
    std::unique_ptr<GameObject> Detach();

    static inline unsigned treeRevision = 0;

    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool isDoomed = false;
    bool survivesScenes = false;
};
