#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "engine/scene/binder.h"

/// One instantiation of a blueprint: makes its objects, lets each component bind, and checks that
/// every name found its partner.
class Assembly {
public:
    /// The tree is left hidden.
    static GameObject& Build(const BlueprintNode& plan, GameObject* parent);

private:
    friend class Binder;

    static constexpr size_t kMostAttributes = 96;

    /// An element, in document order; those below it follow it, up to `end`.
    struct Entry {
        const BlueprintNode* node = nullptr;
        /// For an attached component or a template, the object that holds it.
        GameObject* object = nullptr;
        Component* attached = nullptr;
        /// The element that holds it, or -1.
        int parent = -1;
        int end = 0;
        bool hasClass = false;
        std::bitset<kMostAttributes> read;
        /// The sketch of its attributes' names.
        std::uint64_t names = 0;
        std::string_view id;
        size_t claimedIds = 0;
    };
    struct Offer {
        int element;
        Component* component;
        std::string name;
        std::function<void(const EventValue&)> handler;
    };
    struct Request {
        int element;
        LayoutEvent* event;
    };

    void Add(const BlueprintNode& node, int parent);
    void MakeObject(int index, GameObject* parent);
    /// Makes the element's own component, then on an object those that its `class` names. Gives
    /// the first.
    Component* AttachAll(int index, bool ownKind, bool isObject);
    Component& Attach(int index, BuildNotes::Maker make);
    BuildNotes::Maker MakerOf(int index, std::string_view className);
    const std::string* Read(int index, std::string_view name);
    const BlueprintNode::Attribute* ReadAttribute(int index, std::string_view name);
    /// The element whose object the element `index` stands for.
    int Holder(int index) const { return entries[index].attached ? entries[index].parent : index; }
    void Connect(const Request& request);
    void CheckAllUsed() const;

    /// Its plan was built this many times, counting this one, before its parsed values are kept.
    static constexpr std::uint32_t kOftenBuilt = 2;

    GameObject* rootParent = nullptr;
    bool builtOften = false;
    std::vector<Entry> entries;
    std::vector<std::pair<int, Component*>> components;
    std::vector<Offer> offers;
    std::vector<Request> requests;
};
