/*
 * Gathers facts about the machine through SDL and the system, and answers whether a network is
 * there. Detect returns a fresh DeviceFacts and leaves the shared one behind Facts alone, so
 * storing it is up to the caller. A locale or processor speed that the system does not tell keeps
 * its default.
 */
#include "platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <ctime>
#include <fstream>

#include "platform/random_token.h"

namespace {

constexpr std::size_t kIdDigits = 32;

Device::Reachability reachability = Device::Reachability::Always;

std::string LoadOrMakeId(const std::string& path) {
    std::string id;
    std::ifstream(path) >> id;
    // A missing file leaves the id empty, so it fails this test like a damaged one and a new id is
    // written.
    if (id.size() != kIdDigits || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        id = RandomToken(kIdDigits);
        std::ofstream(path) << id << '\n';
    }
    return id;
}

void DetectLocale(DeviceFacts& facts) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales && locales->language) {
        facts.language = locales->language;
        if (locales->country) facts.region = locales->country;
    }
    SDL_free(locales);
}

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        // An interface may have no address, hence the null check. Loopback does not count, as it
        // is up without any network.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

DeviceFacts& Device::Facts() {
    static DeviceFacts facts;
    return facts;
}

DeviceFacts Device::Detect(const std::string& saveFolder) {
    DeviceFacts facts;
    facts.uniqueId = LoadOrMakeId(saveFolder + "/device-id");
    DetectLocale(facts);
    tzset();
    // tzset fills tzname, whose first entry is the standard name, not the summer one.
    facts.timeZone = tzname[0];
    if (utsname system{}; uname(&system) == 0) facts.systemVersion = system.release;
    facts.memoryMegabytes = SDL_GetSystemRAM();
    facts.processorCount = SDL_GetCPUCount();
    std::ifstream frequency("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    // The file gives kilohertz: 3400000 becomes 3400. Where it is missing, the read fails and the
    // default stays.
    if (int kilohertz = 0; frequency >> kilohertz) facts.processorMegahertz = kilohertz / 1000;
    return facts;
}

bool Device::IsReachable() {
    if (reachability == Reachability::AskSystem) return HasNetworkInterface();
    return reachability == Reachability::Always;
}

void Device::SetReachability(Reachability mode) {
    reachability = mode;
}
