/*
 * Reads gifts out of link addresses and queues them until somebody collects them with TakeGifts.
 * Listen feeds the queue from the launch address and then from each link that arrives later.
 */
#include "menu/deep_link.h"

#include <algorithm>
#include <utility>

#include "core/util/text_utils.h"
#include "engine/base/strings.h"
#include "platform/application.h"

namespace DeepLink {
namespace {

std::vector<Gift> waiting;
bool isListening = false;

void Receive(const std::string& address) {
    Gift gift = Read(address);
    // A link with only a campaign is dropped, as it holds no amount.
    if (gift.coins > 0 || gift.gems > 0) waiting.push_back(std::move(gift));
}

}  // namespace

Gift Read(std::string_view address) {
    Gift gift;
    const auto parts = Split(address, '?');
    if (parts.size() < 2) return gift;
    for (const auto& pair : Split(parts[1], '&')) {
        const auto sides = Split(pair, '=');
        if (sides.size() < 2) continue;
        // A repeated key overwrites the earlier one: coin=5&coin=7 gives 7.
        if (sides[0] == "coin") gift.coins = std::max(0, Utils::GetInt(sides[1]));
        if (sides[0] == "gem") gift.gems = std::max(0, Utils::GetInt(sides[1]));
        if (sides[0] == "campaign") gift.campaign = sides[1];
    }
    return gift;
}

void Listen() {
    // The exchange returns the old value, so a second call stops here and cannot connect Receive
    // twice.
    if (std::exchange(isListening, true)) return;
    Receive(Application::absoluteURL);
    Application::deepLinkActivated.Connect(Tracked::Forever(), Receive);
}

std::vector<Gift> TakeGifts() {
    return std::exchange(waiting, {});
}

}  // namespace DeepLink
