#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

class Control;
class Driver;

/// A player who taps whatever can be tapped, holds buttons, steers, types nonsense, moves the
/// phone's clock and loses the network and the videos. Whatever cannot be went on from throws
/// `Failure`: a negative balance, or a minute in which nothing could be tapped.
class Monkey {
public:
    /// Every class that may be a screen, by its place in the registry, marked once it was seen
    /// open.
    static constexpr std::size_t kMostClasses = 1024;
    using Sightings = std::array<bool, kMostClasses>;

    Monkey(Driver& playing, std::uint64_t seed, Sightings& sightings);

    void Play(double seconds);
    /// A stored balance that may stand below zero, as a damaged save left it.
    std::string excusedBalance;

private:
    struct Reachable {
        Control* control;
        Vec2 point;
        std::string name;
    };
    static std::vector<Reachable> ReachableControls();
    const Reachable& Choose(const std::vector<Reachable>& choices);
    /// Remembers what was done last, for a failure to tell.
    void Did(std::string action);
    int Roll(int sides);
    float Seconds(float least, float most);

    void Act();
    void TapSomething();
    void HoldSomething();
    void Steer();
    void ScrollToSomething();
    void ChangeClock();
    void Minimise();
    void OpenLink();
    void Look();
    void Describe();

    Driver& driver;
    RandomGenerator dice;
    Sightings& seen;
    std::unordered_map<std::string, int> taps;
    std::set<std::string> screensSeen;
    std::deque<std::string> history;
    std::int64_t lastWayOn = 0;
    bool fightDecided = false;
};

/// Writes a player far into the game, with much to spend and much to look at, before the menu is
/// loaded.
void EndowRichSave();
