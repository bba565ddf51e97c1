#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/base/signal.h"

/// What showing one advertisement earned.
struct AdImpression {
    std::string networkName;
    std::string adUnit;
    std::string placement;
    std::string countryCode;
    double revenue = 0;
};

/// A source of rewarded videos. It holds one loaded video at a time, and never raises a signal
/// from inside one of its operations. A video that is shown ends in `displayFailed` or in `closed`,
/// the latter after `rewarded` if it was watched to its end.
class VideoService : public Tracked {
public:
    virtual ~VideoService() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
    /// Once a step, whatever the time scale.
    virtual void Step() = 0;

    Signal<> loaded;
    Signal<> loadFailed;
    Signal<std::string> displayFailed;
    Signal<> rewarded;
    Signal<> closed;
    Signal<const AdImpression&> revenuePaid;
};
