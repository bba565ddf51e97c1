#pragma once

#include <map>
#include <string>
#include <vector>

struct PushMessage {
    std::string title;
    std::string body;
    std::string sender;
    std::string link;
    std::map<std::string, std::string> data;
};

/// The push messages that wait for this device; each is handed over once. On a desktop they are
/// the JSON lines of `push-inbox.jsonl` beside the save.
std::vector<PushMessage> TakePushMessages();
