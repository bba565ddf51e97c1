#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Pages outside the game.
namespace Links {

bool IsWebAddress(std::string_view url);

/// Opens an http or https address in the browser. Anything else, the empty text included, opens
/// nothing and gives false.
bool Open(const std::string& url);

/// What opens a page. Without one (in tests) `Open` only checks the address.
void SetOpener(std::function<void(const std::string&)> opener);

}  // namespace Links
