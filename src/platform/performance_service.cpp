/*
 * Reads the kernel's sensor afresh on each call and maps it to a level, from which the warning
 * follows.
 */
#include "platform/performance_service.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace {

constexpr float kCoolCelsius = 40;
constexpr float kThrottlingCelsius = 95;
constexpr float kImminentLevel = 0.7f;

std::optional<float> Celsius() {
    float thousandths = 0;
    if (!(std::ifstream("/sys/class/thermal/thermal_zone0/temp") >> thousandths)) return {};
    return thousandths / 1000;
}

}  // namespace

bool PerformanceService::Active() const {
    return Celsius().has_value();
}

ThermalMetrics PerformanceService::Thermal() const {
    // Without a reading the machine counts as cool: level 0, no warning.
    const float aboveCool = Celsius().value_or(kCoolCelsius) - kCoolCelsius;
    // 67.5 degrees are 27.5 of the 55 above cool, so level 0.5.
    const float level = std::clamp(aboveCool / (kThrottlingCelsius - kCoolCelsius), 0.f, 1.f);
    if (level >= 1) return {WarningLevel::Throttling, level};
    if (level >= kImminentLevel) return {WarningLevel::ThrottlingImminent, level};
    return {WarningLevel::NoWarning, level};
}
