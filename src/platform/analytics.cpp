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
    constexpr const char* kFiles[] = {"/analytics.jsonl", "/social.jsonl", "/attribution.jsonl"};
    AppendCappedLine(Application::saveFolder + kFiles[static_cast<int>(event.service)],
                     line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
