/*
 * Holds the registry that maps class names to factories, and the side of the binding that a
 * component sees while its Bind runs. Binder itself keeps little: it reads through the Assembly
 * and leaves offers and requests in its lists, which are paired after all components have bound. A
 * LayoutEvent can therefore call its handler only after that pairing.
 */
#include "engine/scene/binder.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/assembly.h"

namespace {
// Made at first use, because the REGISTER macros add to it while statics of other source files are
// set up, in no fixed order between files.
StringMap<ComponentRegistry::Factory>& Factories() {
    static StringMap<ComponentRegistry::Factory> factories;
    return factories;
}
}  // namespace

bool ComponentRegistry::Add(std::string_view name, Factory factory) noexcept {
    // The first factory under a name stays; a second one is dropped and gives false.
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) {
    const Factory factory = Find(name);
    return factory ? factory() : nullptr;
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

void LayoutEvent::Raise(const EventValue& value) const {
    // The handler may hold a bare pointer to its component, so it runs only while `receiver` is
    // set.
    if (receiver) Guarded(name, [&] { handler(argument ? *argument : value); });
}

std::uint8_t ParsedValues::NewKind() {
    static std::uint8_t last = 0;
    // Tested before counting up, so the kinds run from 1 to 255 and never wrap round to one in
    // use.
    if (last == std::numeric_limits<std::uint8_t>::max()) return 0;
    return ++last;
}

const std::string* Binder::Attribute(std::string_view name) {
    return MayHave(name) ? assembly.Read(index, name) : nullptr;
}

const BlueprintNode::Attribute* Binder::Find(std::string_view name) {
    return assembly.ReadAttribute(index, name);
}

bool Binder::BuiltOften() const {
    return assembly.builtOften;
}

void Binder::Handler(std::string_view name, std::function<void()> handler) {
    Offer(name, [call = std::move(handler)](const EventValue&) { call(); });
}

void Binder::Offer(std::string_view name, std::function<void(const EventValue&)> handler) {
    // A component written as its own element offers on behalf of the object that holds it, so its
    // siblings can reach the handler too.
    assembly.offers.push_back(
        {assembly.Holder(index), component, std::string(name), std::move(handler)});
}

void Binder::Event(std::string_view attribute, LayoutEvent& event) {
    const std::string* name = Attribute(attribute);
    if (!name) return;
    event.name = *name;
    // The address is kept until Connect fills the event in, so the event must not move before the
    // build ends.
    assembly.requests.push_back({index, &event});
}

std::vector<int> Binder::Claim(std::string_view name) {
    std::vector<int> found;
    const int holder = assembly.Holder(index);
    for (int i = holder + 1; i < assembly.entries[holder].end;) {
        Assembly::Entry& entry = assembly.entries[i];
        if (Contains(entry.id, name) && std::ranges::count(Words(entry.id), name) > 0) {
            ++entry.claimedIds;
            // A template's entry carries its parent's object, which is not what was bound.
            if (entry.node->kind != "template") {
                entry.object->bindings.push_back({component, std::string(name)});
            }
            found.push_back(i);
        }
        // An element with a `class` can be claimed itself, but what it holds is skipped: if
        // element 1 has one and ends at 4, the search goes from 1 to 4.
        i = entry.hasClass ? entry.end : i + 1;
    }
    return found;
}

void Binder::Assign(int element, Blueprint& field) {
    const BlueprintNode& node = *assembly.entries[element].node;
    if (node.kind != "template") node.Fail("this element is no <template>");
    // Add has made sure that there is exactly one child. The node is shared, so its build count
    // and notes carry over between builds from this field.
    field = Blueprint(node.children[0]);
}

const BlueprintNode& Binder::Element() const {
    return *assembly.entries[index].node;
}

GameObject& Binder::ObjectAt(int element) const {
    return *assembly.entries[element].object;
}

Component* Binder::AttachedAt(int element) const {
    return assembly.entries[element].attached;
}

void Binder::FailAt(int element, std::string_view problem) const {
    assembly.entries[element].node->Fail(problem);
}
