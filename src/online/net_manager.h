#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace REVozAvev {

/// The game's identity towards its backend. It announces the player and fetches the remote
/// configuration at start-up.
class NetManager {
public:
    static NetManager& Instance();
    /// Forgets the identity and the logger's address.
    static void Destroy() { Instance() = {}; }

    /// Raised after a new remote configuration was stored.
    static inline Signal<> OnCallback;

    void Start(std::string loggerAddress);
    void SendNotifyUser() const;
    void LoadRemoteConfig(const std::string& key) const;
    /// Posts a message and forgets it. An empty address is skipped.
    void Send(const std::string& url, bool withKey, std::string_view typeName,
              const std::string& json) const;

    /// The event logger's address.
    std::string uri;
    std::string platform = "PC";
    std::string version = "1.0";
    std::string country = "EN";
};

}  // namespace REVozAvev
