#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/parse.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

class Assembly;

/// Parsed attribute values, kept for the elements that are built again and again (a skill that is
/// cast all fight, a list's cell) so that their text is read once. Only values that their text
/// alone decides are kept.
namespace ParsedValues {
template <class T>
concept Keepable = kParsedFromTextAlone<T>;

/// From 1; 0 once the kinds run out, and then nothing more is kept.
std::uint8_t NewKind();

template <Keepable T>
std::uint8_t KindOf() {
    static const std::uint8_t kind = NewKind();
    return kind;
}

template <Keepable T>
std::vector<T>& Kept() {
    static std::vector<T> values;
    return values;
}

/// Parses the attribute's text, or takes what it was parsed to before. `keep` keeps the value.
template <class T>
bool Parse(const BlueprintNode::Attribute& attribute, bool keep, T& value) {
    if constexpr (Keepable<T>) {
        const std::uint8_t kind = KindOf<T>();
        std::vector<T>& kept = Kept<T>();
        if (kind != 0 && attribute.parsed.Holds(kind)) {
            value = kept[attribute.parsed.Index()];
            return true;
        }
        if (!ParseText(attribute.value, value)) return false;
        // An attribute keeps one value at most, even if it is read as several kinds.
        if (keep && kind != 0 && attribute.parsed.Holds(0) &&
            kept.size() < std::numeric_limits<std::uint32_t>::max()) {
            attribute.parsed.Hold(kind, static_cast<std::uint32_t>(kept.size()));
            kept.push_back(value);
        }
        return true;
    } else {
        return ParseText(attribute.value, value);
    }
}
}  // namespace ParsedValues

/// What a widget tells a handler: a toggle's state or a list's index as `number`, an input's
/// `text`.
struct EventValue {
    int number = 0;
    std::string text;
};

/// A widget's end of a handler that its layout named, as in `onClick="Close"`.
class LayoutEvent {
public:
    explicit operator bool() const { return static_cast<bool>(handler); }
    const std::string& HandlerName() const { return name; }
    /// The component whose handler it is.
    Component* Receiver() const { return receiver.Get(); }
    /// Calls the handler, if there is one. The element's `arg` attribute, if any, replaces `value`.
    void Raise(const EventValue& value = {}) const;

private:
    friend class Assembly;
    friend class Binder;
    std::string name;
    Ref<Component> receiver;
    std::function<void(const EventValue&)> handler;
    std::optional<EventValue> argument;
};

/// Connects one component to its element of a blueprint. Every attribute must be read, every `id`
/// bound and every handler known; a name without a partner is an error that gives file and line.
class Binder {
public:
    /// Reads the attribute, if the element has it, by the `ParseText` of the value's type.
    template <class T>
    bool Value(std::string_view name, T& value) {
        if (!MayHave(name)) return false;
        const BlueprintNode::Attribute* attribute = Find(name);
        if (attribute && !ParsedValues::Parse(*attribute, BuiltOften(), value))
            Fail("bad value '" + attribute->value + "' for " + std::string(name));
        return attribute != nullptr;
    }
    /// The attribute's text, or none.
    const std::string* Attribute(std::string_view name);

    /// Binds the one element below this one whose `id` is `name`. Ids inside a nested `class` are
    /// that class's own. A field is a `Ref` to a component or an object, or a `Blueprint` for a
    /// `<template>`.
    template <class T>
    void Field(std::string_view name, T& field) {
        if (!OptionalField(name, field)) Fail("no element has the id '" + std::string(name) + "'");
    }

    /// Binds every element with that id, in order.
    template <class T>
    bool OptionalField(std::string_view name, std::vector<T>& fields) {
        for (const int element : Claim(name)) Assign(element, fields.emplace_back());
        return !fields.empty();
    }

    template <class T>
    bool OptionalField(std::string_view name, T& field) {
        const std::vector<int> elements = Claim(name);
        if (elements.size() > 1) FailAt(elements[1], "the id '" + std::string(name) + "' is taken");
        if (!elements.empty()) Assign(elements[0], field);
        return !elements.empty();
    }

    /// Offers a member as a handler to the widgets on and below this element. It takes nothing, or
    /// one number, flag, enumeration member or text.
    template <class C, class... Args>
    void Handler(std::string_view name, void (C::*method)(Args...)) {
        C* self = static_cast<C*>(component);
        Offer(name, [self, method]([[maybe_unused]] const EventValue& value) {
            (self->*method)(Convert<std::remove_cvref_t<Args>>(value)...);
        });
    }
    void Handler(std::string_view name, std::function<void()> handler);

    /// For widgets: connects `event` to the handler that the attribute names, if it is there.
    void Event(std::string_view attribute, LayoutEvent& event);

    const BlueprintNode& Element() const;
    [[noreturn]] void Fail(std::string_view problem) const { FailAt(index, problem); }

private:
    friend class Assembly;
    Binder(Assembly& whole, int element, Component& bound, std::uint64_t sketch)
        : assembly(whole), index(element), component(&bound), names(sketch) {}

    /// False for most names that the element does not have; for a name written out, at a glance.
    bool MayHave(std::string_view name) const { return names & BuildNotes::NameBit(name); }

    template <class T>
    static T Convert(const EventValue& value) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return value.text;
        } else if constexpr (NamedEnum<T>) {
            return ParseEnum<T>(value.text).value_or(static_cast<T>(value.number));
        } else {
            return static_cast<T>(value.number);
        }
    }

    template <class T>
    void Assign(int element, Ref<T>& field) {
        field = dynamic_cast<T*>(AttachedAt(element));
        if (!field) field = ObjectAt(element).GetComponent<T>();
        if (!field) FailAt(element, "this element is no " + TypeName(typeid(T)));
    }
    void Assign(int element, Ref<GameObject>& field) { field = ObjectAt(element); }
    void Assign(int element, Blueprint& field);

    const BlueprintNode::Attribute* Find(std::string_view name);
    bool BuiltOften() const;
    std::vector<int> Claim(std::string_view name);
    void Offer(std::string_view name, std::function<void(const EventValue&)> handler);
    GameObject& ObjectAt(int element) const;
    Component* AttachedAt(int element) const;
    [[noreturn]] void FailAt(int element, std::string_view problem) const;

    Assembly& assembly;
    int index;
    Component* component;
    /// The sketch of the element's names.
    std::uint64_t names;
};

/// The classes that blueprints can name.
namespace ComponentRegistry {
using Factory = std::unique_ptr<Component> (*)();
bool Add(std::string_view name, Factory factory) noexcept;
/// None for an unknown name.
std::unique_ptr<Component> Make(std::string_view name);
/// The maker of that class, or none. A name once known keeps its maker.
Factory Find(std::string_view name);
std::vector<std::string> Names();
}  // namespace ComponentRegistry

#define KIFORGE_JOIN_EXPANDED(a, b) a##b
#define KIFORGE_JOIN(a, b) KIFORGE_JOIN_EXPANDED(a, b)

/// In a source file: `<element>` makes an object with a `Type` on it. The name is in lower case.
#define REGISTER_ELEMENT(element, Type)                                         \
    [[maybe_unused]] static const bool KIFORGE_JOIN(kRegistered, __COUNTER__) = \
        ComponentRegistry::Add(                                                 \
            element, []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })

/// In a source file: `class="Type"` and `<Type/>` add a `Type` to an object.
#define REGISTER_COMPONENT(Type) REGISTER_ELEMENT(#Type, Type)
