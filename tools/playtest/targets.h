#pragma once

#include <string>
#include <string_view>
#include <vector>

class Component;
class GameObject;
class Widget;

/// The objects that `Class.field` or `Class.Handler` names, shown or not, in tree order. If the
/// class binds no such name itself, it means whatever inside it has that binding or `name`.
std::vector<GameObject*> FindTargets(std::string_view target);

/// The shown object that `Class.member` or `Class.member[n]` names, counting from 0; or none.
GameObject* FindShown(std::string_view target);

/// The same as a widget. Throws `Failure` if there is none.
Widget& ShownWidget(std::string_view target);

/// The target that names this shown object, or an empty text.
std::string TargetName(const GameObject& object);

/// The names of the game's own classes on this object, with blanks between them.
std::string ClassesOn(const GameObject& object);

/// Every component of that class, shown or not.
std::vector<Component*> FindClass(std::string_view className);

/// Whether a component of that class is shown and, if it is a screen, not closing.
bool IsOpen(std::string_view className);
