/*
 * Turns a blueprint's plan into live objects, in passes that must keep their order. Add walks the
 * plan depth first, makes objects and components and leaves an entry for each element it visits.
 * Then each component binds, which reads attributes, claims ids and collects offers and requests
 * in the shared Assembly. Connect pairs requests with offers once all have bound, and CheckAllUsed
 * then rejects names that found no use. What a build works out about a node is noted on the node
 * itself, so that later builds of the same plan can skip that work.
 */
#include "engine/scene/assembly.h"

#include <cctype>
#include <limits>

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace {
std::vector<BuildNotes::Maker>& MakerStore() {
    static std::vector<BuildNotes::Maker> store;
    return store;
}
}  // namespace

void BuildNotes::KeepMakers(const std::vector<Maker>& makers) {
    std::vector<Maker>& store = MakerStore();
    // Counts that do not fit the narrow fields are not kept. With 256 makers `madeAll` stays
    // false, and AttachAll looks the makers up again at every build.
    if (makers.size() > std::numeric_limits<std::uint8_t>::max() ||
        store.size() + makers.size() > std::numeric_limits<std::uint32_t>::max()) {
        return;
    }
    // Taken before the insert, so it is the place of the first new maker. With 5 in the store and
    // 2 added, `firstMaker` is 5 and MakerAt(1) reads place 6.
    firstMaker = static_cast<std::uint32_t>(store.size());
    makerCount = static_cast<std::uint8_t>(makers.size());
    store.insert(store.end(), makers.begin(), makers.end());
    madeAll = true;
}

BuildNotes::Maker BuildNotes::MakerAt(size_t at) const {
    return MakerStore()[firstMaker + at];
}

const std::string* BlueprintNode::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) return &attribute.value;
    }
    return nullptr;
}

void BlueprintNode::Fail(std::string_view problem) const {
    throw AssetError(file, line, problem);
}

const BlueprintNode& Blueprint::Root() const {
    if (!root) throw std::logic_error("used an empty blueprint");
    return *root;
}

GameObject& Blueprint::Instantiate(GameObject* parent) const {
    GameObject& object = InstantiateHidden(parent);
    const std::string* active = root->Find("active");
    // The tree is shown only here, after its components have bound. Root() has already thrown for
    // an empty blueprint, so `root` is set.
    object.SetActive(!active || *active == "true");
    return object;
}

GameObject& Blueprint::InstantiateHidden(GameObject* parent) const {
    return Assembly::Build(Root(), parent);
}

bool ParseText(std::string_view text, Blueprint& value) {
    value = Blueprint::Load(text);
    return true;
}

GameObject& Assembly::Build(const BlueprintNode& plan, GameObject* parent) {
    Assembly assembly;
    assembly.rootParent = parent;
    // The count stops at `kOftenBuilt`, so it cannot overflow. The first build leaves it at 1 and
    // keeps no parsed values; the second brings it to 2 and does.
    if (plan.builds < kOftenBuilt) ++plan.builds;
    assembly.builtOften = plan.builds >= kOftenBuilt;
    assembly.entries.reserve(plan.notes.elements);
    assembly.components.reserve(plan.notes.components);
    try {
        assembly.Add(plan, -1);
        plan.notes.elements = static_cast<std::uint32_t>(assembly.entries.size());
        plan.notes.components = static_cast<std::uint32_t>(assembly.components.size());
        // Binding waits for the whole tree, because Claim needs the final `end` of each element
        // and the objects below it.
        for (const auto& [element, component] : assembly.components) {
            Binder binder(assembly, element, *component, assembly.entries[element].names);
            component->Bind(binder);
        }
        // A widget may bind before the component that offers its handler, so requests wait until
        // all offers are in.
        for (const Request& request : assembly.requests) assembly.Connect(request);
        assembly.CheckAllUsed();
    } catch (...) {
        // The root's object is still null if the failure came before MakeObject, for instance from
        // too many attributes.
        if (GameObject* halfBuilt = assembly.entries[0].object) halfBuilt->Destroy();
        throw;
    }
    return *assembly.entries[0].object;
}

void Assembly::Add(const BlueprintNode& node, int parent) {
    BuildNotes& notes = node.notes;
    if (!notes.sketched) {
        for (const BlueprintNode::Attribute& attribute : node.attributes)
            notes.names |= BuildNotes::NameBit(attribute.name);
        notes.sketched = true;
    }
    // Entries are numbered in document order and reached by index, since adding children may move
    // the vector. A root whose first child holds one element and whose second holds none gives the
    // indices 0 to 3 with the ends 4, 3, 3 and 4.
    const int index = static_cast<int>(entries.size());
    entries.push_back({.node = &node, .parent = parent, .names = notes.names});
    // `read` has one bit per attribute, and setting a bit beyond its size would throw, so this
    // check precedes the first Read.
    if (node.attributes.size() > kMostAttributes) node.Fail("too many attributes");
    if (const std::string* id = Read(index, "id")) entries[index].id = *id;

    const bool isAttached = std::isupper(static_cast<unsigned char>(node.kind[0]));
    if (isAttached || node.kind == "template") {
        if (parent < 0) node.Fail("the root must be an object");
        if (node.children.size() != (isAttached ? 0 : 1)) {
            node.Fail(isAttached ? "a component holds no elements"
                                 : "a template holds one element");
        }
        // Neither kind makes an object of its own. A template's child gets no entry either: it
        // stays a plan that Binder::Assign hands out.
        entries[index].object = entries[parent].object;
        if (isAttached) entries[index].attached = AttachAll(index, true, false);
    } else {
        MakeObject(index, parent < 0 ? rootParent : entries[parent].object);
        for (const auto& child : node.children) Add(*child, index);
    }
    entries[index].end = static_cast<int>(entries.size());
}

void Assembly::MakeObject(int index, GameObject* parent) {
    Entry& entry = entries[index];
    GameObject& object = GameObject::Create({}, parent);
    entry.object = &object;
    const auto read = [&](std::string_view name, auto& value) {
        if (!(entry.names & BuildNotes::NameBit(name))) return;
        const BlueprintNode::Attribute* attribute = ReadAttribute(index, name);
        if (attribute && !ParsedValues::Parse(*attribute, builtOften, value)) {
            entry.node->Fail(fmt::format("bad value '{}' for {}", attribute->value, name));
        }
    };
    bool active = true;
    read("active", active);
    // The root starts hidden whatever its `active` says; Instantiate applies that once the build
    // is done.
    object.SetActive(active && index > 0);
    object.id = entry.id;
    read("name", object.name);
    read("tag", object.tag);
    read("position", object.localPosition);
    read("rotation", object.localRotation);
    read("scale", object.localScale);

    // A plain `object` has no component of its own; any other kind must itself be a registered
    // name.
    AttachAll(index, entry.node->kind != "object", true);
}

Component* Assembly::AttachAll(int index, bool ownKind, bool isObject) {
    Entry& entry = entries[index];
    BuildNotes& notes = entry.node->notes;
    const std::string* classes = isObject ? Read(index, "class") : nullptr;
    entry.hasClass = classes != nullptr;
    std::vector<BuildNotes::Maker> found;
    if (!notes.madeAll) {
        if (ownKind) found.push_back(MakerOf(index, entry.node->kind));
        const std::string_view names = classes ? std::string_view(*classes) : std::string_view();
        for (const std::string_view className : Words(names))
            found.push_back(MakerOf(index, className));
        notes.KeepMakers(found);
    }
    // `found` serves the builds whose makers could not be kept; otherwise later builds leave the
    // registry alone.
    const size_t count = notes.madeAll ? notes.MakerCount() : found.size();
    if (isObject) entry.object->Reserve(entry.node->children.size(), count);
    Component* first = nullptr;
    // By index: a component may build a tree of its own as it is made, and the store may grow.
    for (size_t i = 0; i < count; ++i) {
        Component& component = Attach(index, notes.madeAll ? notes.MakerAt(i) : found[i]);
        if (!first) first = &component;
    }
    return first;
}

BuildNotes::Maker Assembly::MakerOf(int index, std::string_view className) {
    const BuildNotes::Maker make = ComponentRegistry::Find(className);
    if (!make) entries[index].node->Fail(fmt::format("no element or class '{}'", className));
    return make;
}

Component& Assembly::Attach(int index, BuildNotes::Maker make) {
    Component& component = entries[index].object->AddComponent(make());
    components.emplace_back(index, &component);
    return component;
}

const std::string* Assembly::Read(int index, std::string_view name) {
    const BlueprintNode::Attribute* attribute = ReadAttribute(index, name);
    return attribute ? &attribute->value : nullptr;
}

namespace {
/// Most names that are looked for differ from the attribute's in their length or first letter.
bool SameName(const std::string& attribute, std::string_view name) {
    return attribute.size() == name.size() && (name.empty() || attribute[0] == name[0]) &&
           std::string_view(attribute) == name;
}
}  // namespace

const BlueprintNode::Attribute* Assembly::ReadAttribute(int index, std::string_view name) {
    Entry& entry = entries[index];
    // Most names that are looked for are not there.
    if (!(entry.names & BuildNotes::NameBit(name))) return nullptr;
    // A set bit is no proof, since all names share 64 slots, so the names themselves are compared.
    // For example, `id` falls into slot (7 * 2 + 3 * 105 + 100) % 64 = 45.
    const auto& attributes = entry.node->attributes;
    for (size_t i = 0; i < attributes.size(); ++i) {
        if (!SameName(attributes[i].name, name)) continue;
        // CheckAllUsed relies on this mark. BlueprintNode::Find does not set it.
        entry.read.set(i);
        return &attributes[i];
    }
    return nullptr;
}

void Assembly::Connect(const Request& request) {
    LayoutEvent& event = *request.event;
    // The nearest offer wins: of those that enclose the widget, the last in document order.
    const Offer* nearest = nullptr;
    for (const Offer& offer : offers) {
        // With offers on elements 0 (end 10) and 3 (end 6), a request from 4 lies in both and
        // takes 3, while one from 7 lies only in the first.
        const bool encloses =
            offer.element <= request.element && request.element < entries[offer.element].end;
        if (!encloses || offer.name != event.name) continue;
        // On equal elements the later offer wins, which is that of the component bound later.
        if (!nearest || offer.element >= nearest->element) nearest = &offer;
    }
    if (!nearest) entries[request.element].node->Fail(fmt::format("no handler '{}'", event.name));
    event.receiver = nearest->component;
    event.handler = nearest->handler;
    entries[request.element].object->bindings.push_back({nearest->component, event.name});
    if (const std::string* argument = Read(request.element, "arg")) {
        // The text is kept as it stands beside its number: `3` gives 3, and where there is no
        // number `true` gives 1 and other text 0.
        event.argument = {Parse<int>(*argument).value_or(*argument == "true"), *argument};
    }
}

void Assembly::CheckAllUsed() const {
    for (const Entry& entry : entries) {
        const auto& attributes = entry.node->attributes;
        for (size_t i = 0; i < attributes.size(); ++i) {
            if (entry.read[i] || attributes[i].fromStyle) continue;
            entry.node->Fail(
                fmt::format("<{}> has no attribute '{}'", entry.node->kind, attributes[i].name));
        }
        // Each word of an id needs a claim, so an id of two words needs two. The root is exempt,
        // because Claim searches only below a component's object.
        if (entry.parent >= 0 && !entry.id.empty() && entry.claimedIds < Words(entry.id).size()) {
            entry.node->Fail(fmt::format("no field is bound to the id '{}'", entry.id));
        }
    }
}
