#pragma once

#include <optional>
#include <string>

/// What the settings file can say (see settings.example.json). Every key is optional. Start-up
/// fills each server address that is left empty with the local server's.
struct Settings {
    std::string backendUrl;  ///< ends in a slash
    std::string accessKey;
    std::string environment = "RELEASED";
    std::string syncSeparator = "|#|";
    std::string loggerUrl;
    std::string boardsUrl;  ///< ends in a slash
    std::string webUrl;     ///< where the list of other games lies; ends in a slash

    std::string storeUrl;
    std::string communityUrl;
    std::string promotedUrl;

    /// Overrides whether the device counts as online.
    std::optional<bool> reachable;

    static Settings& Current();

    /// Reads a settings file. Throws, naming the file, on bad JSON, an unknown key or a bad value.
    static Settings Load(const std::string& path);
};
