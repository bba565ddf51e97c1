#pragma once

#include <string>

/// What the game may know about the machine it runs on.
struct DeviceFacts {
    std::string uniqueId = "0123456789abcdef0123456789abcdef";  ///< 32 hexadecimal digits
    std::string language = "en";                                ///< two letters, lower case
    std::string region = "US";                                  ///< two letters, upper case
    std::string timeZone = "UTC";                               ///< the zone's standard name
    std::string systemVersion = "1";
    int memoryMegabytes = 4096;
    int processorCount = 4;
    int processorMegahertz = 2000;
};

/// The machine. The facts are the fixed ones above until start-up asks the system, so that tests
/// do not depend on where they run.
namespace Device {

DeviceFacts& Facts();

/// Asks the system. The id is made at random once and kept in `saveFolder`.
DeviceFacts Detect(const std::string& saveFolder);

/// Whether online play is possible. This is a flag, not a request, and costs nothing.
bool IsReachable();

enum class Reachability { AskSystem, Always, Never };
void SetReachability(Reachability mode);

}  // namespace Device
