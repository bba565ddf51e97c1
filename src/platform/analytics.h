#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/signal.h"

/// The analytics, social and attribution services. On a desktop each is a size-capped JSON-lines
/// file beside the save, and nothing leaves the machine.
namespace Analytics {

enum class Service { Analytics, Social, Attribution };

struct Event {
    Service service;
    std::string name;
    std::vector<std::pair<std::string, std::variant<std::string, double>>> parameters;
};

void Send(const Event& event);

/// The file beside the save that holds a service's events, one JSON object a line.
std::string FileOf(Service service);

/// Raised for every event, also when there is no folder to write to.
inline Signal<const Event&> sent;

}  // namespace Analytics
