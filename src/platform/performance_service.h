#pragma once

enum class WarningLevel { NoWarning, ThrottlingImminent, Throttling };

struct ThermalMetrics {
    WarningLevel warningLevel = WarningLevel::NoWarning;
    float temperatureLevel = 0;  ///< 0 is cool, 1 is where the device throttles
};

/// The device's heat and the processor levels that the game asks of it. On a desktop the heat is
/// the kernel's first thermal zone, and the levels are wishes that its governor need not follow.
class PerformanceService {
public:
    static constexpr int kMaxLevel = 3;

    /// Whether this machine reports its heat at all.
    bool Active() const;
    ThermalMetrics Thermal() const;

    bool automaticPerformanceControl = false;
    int cpuLevel = 0;
    int gpuLevel = 0;
};
