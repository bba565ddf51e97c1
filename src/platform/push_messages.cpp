/*
 * Turns each line of the inbox into a message and deletes the file once it has been read.
 */
#include "platform/push_messages.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/application.h"

// A field that the JSON leaves out stays empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PushMessage, title, body, sender, link, data)

std::vector<PushMessage> TakePushMessages() {
    if (Application::saveFolder.empty()) return {};
    const std::string path = Application::saveFolder + "/push-inbox.jsonl";
    std::vector<PushMessage> messages;
    std::ifstream inbox(path);
    for (std::string line; std::getline(inbox, line);) {
        try {
            messages.push_back(nlohmann::json::parse(line).get<PushMessage>());
        } catch (const nlohmann::json::exception& error) {
            // A line that does not parse is skipped, and those after it are still read.
            Log::Debug("{}: {}", path, error.what());
        }
    }
    std::remove(path.c_str());
    return messages;
}
