#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"

/// Where an attribute keeps the value that its text was parsed to, once its element is built
/// often: a kind of value and its place among the kept values of that kind. It lives in the
/// attribute's padding. A copy starts empty, since the copy's text may then be changed.
class ParsedSlot {
public:
    ParsedSlot() = default;
    ParsedSlot(const ParsedSlot&) noexcept {}
    ParsedSlot& operator=(const ParsedSlot&) noexcept {
        bytes[0] = 0;
        return *this;
    }

    /// `kind` is never 0, which stands for nothing kept.
    bool Holds(std::uint8_t kind) const { return bytes[0] == kind; }
    std::uint32_t Index() const {
        std::uint32_t index = 0;
        std::memcpy(&index, &bytes[1], sizeof index);
        return index;
    }
    void Hold(std::uint8_t kind, std::uint32_t index) {
        bytes[0] = kind;
        std::memcpy(&bytes[1], &index, sizeof index);
    }

private:
    std::array<unsigned char, 1 + sizeof(std::uint32_t)> bytes{};
};

/// What every build of an element would work out again, noted at its first build: a sketch of its
/// attributes' names that rules out most names it lacks at a glance, the makers of the components
/// that it names, and how many elements its tree builds. A copy starts empty, since the copy's
/// attributes or kind may then be changed.
class BuildNotes {
public:
    using Maker = std::unique_ptr<Component> (*)();

    BuildNotes() = default;
    BuildNotes(const BuildNotes&) noexcept {}
    BuildNotes& operator=(const BuildNotes&) noexcept {
        *this = BuildNotes();
        return *this;
    }
    BuildNotes& operator=(BuildNotes&&) noexcept = default;

    /// Where a name stands in the sketch.
    static constexpr unsigned NameSlot(std::string_view name) {
        const auto letter = [&](size_t at) { return static_cast<unsigned char>(name[at]); };
        const size_t mix = name.empty() ? 0 : 3 * letter(0) + letter(name.size() - 1);
        return static_cast<unsigned>((7 * name.size() + mix) % 64);
    }
    static constexpr std::uint64_t NameBit(std::string_view name) {
        return std::uint64_t{1} << NameSlot(name);
    }

    /// Notes every component that the element makes, in the order it makes them.
    void KeepMakers(const std::vector<Maker>& makers);
    /// Of those kept; they live in one store for all elements, which may grow meanwhile.
    size_t MakerCount() const { return makerCount; }
    Maker MakerAt(size_t at) const;

    bool sketched = false;
    /// Whether the makers were kept.
    bool madeAll = false;
    std::uint8_t makerCount = 0;
    std::uint32_t firstMaker = 0;
    /// The bits of all its attributes' names.
    std::uint64_t names = 0;
    /// As the root of a tree: how many elements and components its last build had.
    std::uint32_t elements = 0, components = 0;
};

/// An element of a blueprint, with includes, repeats and styles already worked in.
struct BlueprintNode {
    struct Attribute {
        std::string name;
        std::string value;
        /// A style's attributes need not be read by anything.
        bool fromStyle = false;
        mutable ParsedSlot parsed;
    };

    const std::string* Find(std::string_view name) const;
    /// Throws an `AssetError` that gives this element's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

    std::string kind;
    std::vector<Attribute> attributes;
    std::vector<std::shared_ptr<const BlueprintNode>> children;
    std::string file;
    int line = 0;
    /// How often it was built as the root of a tree.
    mutable std::uint32_t builds = 0;
    mutable BuildNotes notes;
};

namespace BlueprintLayout {
struct Unkept {
    std::string name, value;
    bool fromStyle;
};
static_assert(sizeof(BlueprintNode::Attribute) == sizeof(Unkept), "the slot fits the padding");
}  // namespace BlueprintLayout

/// The plan of a tree of objects: a scene, a screen, a list's cell, a fighter or an effect. It is
/// read from XML once and is cheap to copy. The format is described in docs/engine.md.
class Blueprint {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    Blueprint() = default;
    explicit Blueprint(std::shared_ptr<const BlueprintNode> plan) : root(std::move(plan)) {}

    /// `assets/<name>.xml`, as an `<include>` with those attributes would read it. A name that
    /// begins with `?` is only offered: a file that has no such parameter ignores it.
    static Blueprint Load(std::string_view name, const Parameters& parameters = {});
    static Blueprint FromText(std::string_view xml);

    explicit operator bool() const { return root != nullptr; }
    const BlueprintNode& Root() const;

    /// Builds and binds the tree as the last child of `parent`, then shows it unless its root says
    /// `active="false"`. Throws `AssetError` for a name without a partner, and leaves nothing.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    /// The same, but left hidden, so that it can be set up before its creation steps.
    GameObject& InstantiateHidden(GameObject* parent = nullptr) const;

    /// Instantiates, and gives the root's `T`.
    template <class T>
    T& Instantiate(GameObject* parent = nullptr) const {
        T* component = Instantiate(parent).GetComponent<T>();
        if (!component) Root().Fail("this is no " + TypeName(typeid(T)));
        return *component;
    }

private:
    std::shared_ptr<const BlueprintNode> root;
};

/// Lets an attribute name a blueprint.
bool ParseText(std::string_view text, Blueprint& value);
