/*
 * Builds one message for each event and hands it to Post, which encodes it and sends it to the
 * manager's uri. The time, country, version and platform are not set here, because the message's
 * base types fill them in as it is built.
 */
#include "online/log_manager.h"

#include "engine/base/strings.h"
#include "online/messages.h"
#include "online/wire.h"

using namespace REVozAvev;

namespace {

template <class Message>
void Post(const Message& message) {
    const NetManager& manager = NetManager::Instance();
    manager.Send(manager.uri, false, Message::kTypeName, Wire::Dump(Wire::Encode(message)));
}

}  // namespace

void LogManager::LogLevel(int level, LevelDifficulty difficulty, int durationSeconds,
                          PassLevelStatus status, std::string_view where) {
    // Enum names go out in lower case, so FailAfterPassed becomes failafterpassed.
    Post(CSLevelLog{.level = level,
                    .difficulty = Utf8::ToLower(EnumName(difficulty)),
                    .duration = durationSeconds,
                    .status = Utf8::ToLower(EnumName(status)),
                    .where = std::string(where)});
}

void LogManager::LogResource(std::string_view flowType, std::string_view itemType,
                             std::string_view itemId, std::string_view currency, int amount,
                             int level) {
    // The currency keeps the case it was given; the other three texts are lowered.
    Post(CSResourceLog{.flowType = Utf8::ToLower(flowType),
                       .itemType = Utf8::ToLower(itemType),
                       .itemId = Utf8::ToLower(itemId),
                       .currency = std::string(currency),
                       .amount = amount,
                       .level = level});
}

void LogManager::LogAds(AdsType type, std::string_view where, int level) {
    // The type keeps its capitals, as in RewardedVideo. The session and the remaining ad fields
    // stay empty.
    Post(CSAdLog{
        .type = std::string(EnumName(type)), .adWhere = std::string(where), .level = level});
}
