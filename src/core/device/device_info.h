/*
 * Answers questions about the device from `Device::Facts()`, which the functions ask anew at each
 * call, and settles the platform when the code is compiled, so that branches on it cost nothing at
 * run time.
 */
#pragma once

#include <string>

#include "platform/device.h"

namespace DeviceInfo {

inline const std::string& UUID() {
    return Device::Facts().uniqueId;
}

inline const std::string& OperationSystemVersion() {
    return Device::Facts().systemVersion;
}

/// Whether the device is of a current class: fast enough, with enough memory and cores.
inline bool CurrentClass() {
    constexpr int kLeastMegahertz = 1400;
    constexpr int kLeastMegabytes = 1000;
    constexpr int kLeastCores = 4;
    const DeviceFacts& facts = Device::Facts();
    // All three floors are inclusive and must hold together: 1400 MHz, 1000 MB and 4 cores pass,
    // while 8 cores at 1399 MHz do not.
    return facts.processorMegahertz >= kLeastMegahertz &&
           facts.memoryMegabytes >= kLeastMegabytes && facts.processorCount >= kLeastCores;
}

}  // namespace DeviceInfo

enum class DevicePlatforms { Android, IOS, Editor, UnexpectedPlatform };

namespace MobileDeviceHelper {

#ifdef __ANDROID__
inline constexpr DevicePlatforms DevicePlatform = DevicePlatforms::Android;
#else
inline constexpr DevicePlatforms DevicePlatform = DevicePlatforms::UnexpectedPlatform;
#endif

inline constexpr bool IsMobilePlatform =
    DevicePlatform == DevicePlatforms::Android || DevicePlatform == DevicePlatforms::IOS;

inline const std::string& Custom_ID() {
    return DeviceInfo::UUID();
}

}  // namespace MobileDeviceHelper
