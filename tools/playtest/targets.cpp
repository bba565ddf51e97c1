/*
 * Turns text such as `Class.member[n]` into objects of the live scene tree, and turns a shown
 * object back into such text. Lookups walk down from `World::Root()` on each call, so results
 * follow the scene as it is now; only class names are cached. `FindTargets` does the matching,
 * `FindShown` narrows it to one visible object, and `TargetName` relies on both using the same
 * order and count.
 */
#include "playtest/targets.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "core/form_base.h"
#include "engine/base/parse.h"
#include "engine/scene/world.h"
#include "engine/ui/motion.h"
#include "engine/ui/widget.h"
#include "playtest/report.h"

namespace {

const std::string& ClassOf(const Component& component) {
    static std::unordered_map<std::type_index, std::string> names;
    // `typeid` gives the dynamic type, so a component seen through its base still gets its own
    // entry. References into an `unordered_map` survive rehashing, which lets callers keep the
    // returned name.
    std::string& name = names[typeid(component)];
    if (name.empty()) name = component.ClassName();
    return name;
}

template <class Test>
void Collect(GameObject& object, const Test& wanted, std::vector<GameObject*>& found) {
    // The parent goes in before its children, and this preorder is what gives an index its
    // meaning.
    if (wanted(object)) found.push_back(&object);
    for (const auto& child : object.Children()) Collect(*child, wanted, found);
}

std::vector<GameObject*> Shown(std::vector<GameObject*> objects) {
    std::erase_if(objects, [](const GameObject* object) { return !object->ActiveInHierarchy(); });
    return objects;
}

}  // namespace

std::vector<GameObject*> FindTargets(std::string_view target) {
    // The index is dropped here, so `Hud.slots[2]` finds all that `Hud.slots` does.
    target = target.substr(0, target.find('['));
    const std::size_t dot = target.find('.');
    if (dot == std::string_view::npos) throw Failure("{} is not of the form Class.member", target);
    const std::string_view className = target.substr(0, dot);
    std::string_view member = target.substr(dot + 1);
    // One leading underscore is dropped, so `Hud._title` and `Hud.title` both look for `title`.
    if (member.starts_with('_')) member.remove_prefix(1);

    const auto boundByClass = [&](const GameObject& object) {
        return std::ranges::any_of(object.bindings, [&](const GameObject::Binding& binding) {
            return binding.name == member && binding.holder &&
                   ClassOf(*binding.holder) == className;
        });
    };
    const auto soNamed = [&](const GameObject& object) {
        return object.name == member ||
               std::ranges::count(object.bindings, member, &GameObject::Binding::name) > 0;
    };
    std::vector<GameObject*> found;
    Collect(World::Root(), boundByClass, found);
    if (!found.empty()) return found;
    // Reached only when no binding held by the class matches; the search then covers each holder's
    // own object and everything below it.
    for (const Component* holder : FindClass(className)) Collect(holder->Object(), soNamed, found);
    return found;
}

GameObject* FindShown(std::string_view target) {
    std::optional<int> index = 0;
    if (const std::size_t open = target.find('['); open != std::string_view::npos) {
        // For `Hud.slots[2]`, `open` is 9 and the size 12, so one character is parsed from
        // position 10.
        index = Parse<int>(target.substr(open + 1, target.size() - open - 2));
        if (!index || *index < 0 || !target.ends_with(']'))
            throw Failure("bad index in {}", target);
    }
    // Hidden objects go before indexing: if the first of three is hidden, `[0]` means the second.
    const std::vector<GameObject*> shown = Shown(FindTargets(target));
    return *index < std::ssize(shown) ? shown[*index] : nullptr;
}

Widget& ShownWidget(std::string_view target) {
    const GameObject* object = FindShown(target);
    if (!object) {
        throw Failure("{} {}", target,
                      FindTargets(target).empty() ? "does not exist" : "is hidden");
    }
    Widget* widget = object->GetComponent<Widget>();
    if (!widget) throw Failure("{} is not a widget", target);
    return *widget;
}

std::string TargetName(const GameObject& object) {
    // Handlers are connected after fields, and say more about a button.
    if (object.bindings.empty() || !object.bindings.back().holder) return {};
    const GameObject::Binding& binding = object.bindings.back();
    const std::string name = ClassOf(*binding.holder) + '.' + binding.name;
    // Counted as in `FindShown`, so the second of three shown matches gets `[1]`, while a lone
    // match needs no suffix. The object must itself be shown to be found in this list.
    const std::vector<GameObject*> alike = Shown(FindTargets(name));
    if (alike.size() < 2) return name;
    return fmt::format("{}[{}]", name, std::ranges::find(alike, &object) - alike.begin());
}

std::string ClassesOn(const GameObject& object) {
    std::vector<std::string> names;
    for (const auto& component : object.Components()) {
        // The casts also match classes derived from `Widget` or `Motion`.
        if (dynamic_cast<Widget*>(component.get()) || dynamic_cast<Motion*>(component.get()))
            continue;
        names.push_back(ClassOf(*component));
    }
    return fmt::to_string(fmt::join(names, " "));
}

std::vector<Component*> FindClass(std::string_view className) {
    std::vector<Component*> found = World::Root().GetComponentsInChildren<Component>();
    // Names are compared exactly, so asking for a base class doesn't find components of derived
    // classes.
    std::erase_if(found,
                  [&](const Component* component) { return ClassOf(*component) != className; });
    return found;
}

bool IsOpen(std::string_view className) {
    return std::ranges::any_of(FindClass(className), [](const Component* component) {
        const auto* screen = dynamic_cast<const FormBase*>(component);
        // A component that isn't a `FormBase` needs only to be active.
        return component->Object().ActiveInHierarchy() && !(screen && screen->IsClosing());
    });
}
