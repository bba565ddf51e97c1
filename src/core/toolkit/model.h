#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/signal.h"

class Button;
class TextInput;
class Toggle;

// Settings and a small string table for scenes that stand apart from the game's own.

namespace Core::Model {

namespace Config {
const std::string& Version();
/// An empty text goes back to "1.0".
void SetVersion(std::string_view value);
}  // namespace Config

namespace DataManager {
inline constexpr std::string_view KEY_SOUND = "SOUND";

/// On, unless the plain preference says "false".
bool IsSound();
}  // namespace DataManager

/// Wires a handler to a control. It listens for as long as the control lives.
namespace EventListener {
template <class... Args>
void AddEvent(Signal<Args...>& event, const Tracked& owner, std::function<void(Args...)> handler) {
    event.Connect(owner, std::move(handler));
}
void AddButtonEvent(Button& button, std::function<void()> handler);
/// When the player has finished typing.
void AddInputSunmitEvent(TextInput& input, std::function<void(const std::string&)> handler);
/// At every change of the text.
void AddInputChangeEvent(TextInput& input, std::function<void(const std::string&)> handler);
void AddToggleEvent(Toggle& toggle, std::function<void(bool)> handler);
}  // namespace EventListener

namespace Language {
inline constexpr std::string_view ENGLISH = "en";
inline constexpr std::string_view VIET_NAM = "vi";
}  // namespace Language

/// The device's language, in two letters or in three; "Error" if it is not known.
namespace Lang {
std::string GetLanguage();
std::string GetISO3Language();
}  // namespace Lang

/// The texts of `assets/cod_strings.json`, which has English and Vietnamese.
namespace Helper {
inline std::string lang{Language::ENGLISH};

/// Reads the file and follows the device's language, the first time only.
void Init();
void SetLang();
/// Empty if there is no such text.
std::string GetText(const std::string& language, const std::string& key);
std::string GetText(const std::string& key);
}  // namespace Helper

}  // namespace Core::Model
