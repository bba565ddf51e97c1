/*
 * Lowers the level of detail as the device heats up, and sets the performance service for the menu
 * or a benchmark.
 */
#include "core/device/adaptive_lod.h"

#include "engine/scene/binder.h"
#include "platform/quality.h"

REGISTER_COMPONENT(AdaptiveLOD);

namespace {

constexpr float kHotLevel = 0.8f;
constexpr float kHotBias = 0.75f;
constexpr float kThrottlingBias = 0.5f;
constexpr int kMenuFrameRate = 60;

}  // namespace

void AdaptiveLOD::OnThermalEvent(ThermalMetrics metrics) {
    switch (metrics.warningLevel) {
    case WarningLevel::NoWarning: QualitySettings::lodBias = 1; break;
    case WarningLevel::ThrottlingImminent:
        // A warning alone changes nothing: below a temperature level of 0.8 the bias stays at 1,
        // and from there on it drops to 0.75.
        QualitySettings::lodBias = metrics.temperatureLevel >= kHotLevel ? kHotBias : 1;
        break;
    case WarningLevel::Throttling: QualitySettings::lodBias = kThrottlingBias; break;
    }
}

void AdaptiveLOD::EnterMenu() {
    // Without an active performance service the frame rate is left alone as well.
    if (!ap.Active()) return;
    QualitySettings::targetFrameRate = kMenuFrameRate;
    ap.automaticPerformanceControl = true;
}

void AdaptiveLOD::EnterBenchmark() {
    ap.cpuLevel = PerformanceService::kMaxLevel;
    ap.gpuLevel = PerformanceService::kMaxLevel;
}
