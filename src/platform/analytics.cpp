/*
 * Raises each event as a signal, then appends it as one JSON line to the file of its service,
 * unless there is no save folder.
 */
#include "platform/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/time/calendar.h"
#include "platform/application.h"
#include "platform/line_log.h"

void Analytics::Send(const Event& event) {
    sent.Emit(event);
    if (Application::saveFolder.empty()) return;

    nlohmann::ordered_json line{{"time", Calendar::Now().ToString()}, {"event", event.name}};
    for (const auto& [name, value] : event.parameters) {
        std::visit([&](const auto& held) { line["parameters"][name] = held; }, value);
    }
    AppendCappedLine(Application::saveFolder + '/' + FileOf(event.service),
                     line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string Analytics::FileOf(Service service) {
    // Indexed by the value of Service, so the order must follow the enum.
    constexpr const char* kFiles[] = {"analytics.jsonl", "social.jsonl", "attribution.jsonl"};
    return kFiles[static_cast<int>(service)];
}
