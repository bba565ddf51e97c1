#pragma once

#include "engine/scene/component.h"
#include "platform/performance_service.h"

/// Trades optional detail for heat, and asks the device for the power that a situation needs.
class AdaptiveLOD : public Component {
public:
    static void OnThermalEvent(ThermalMetrics metrics);
    void EnterMenu();
    void EnterBenchmark();

    PerformanceService ap;
};
