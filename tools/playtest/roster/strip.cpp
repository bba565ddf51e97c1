/*
 * Takes pictures at set moments of a skill's use and joins them side by side in one PNG. The
 * constructor lays down the moments, Offer takes the next picture once it is due, and Save writes
 * what was taken.
 */
#include "playtest/roster/strip.h"

#include "playtest/driver.h"
#include "playtest/options.h"

Strip::Strip(std::string fileName, float chargeSeconds, float skillSeconds)
    : name(std::move(fileName)) {
    if (name.empty()) return;
    // A charge of 1 s and a skill of 2 s give 0.9, 1.16, 1.4, 1.8, 2.2 and 2.9.
    if (chargeSeconds > 0) moments.push_back(chargeSeconds * 0.9f);
    for (const float share : {0.08f, 0.2f, 0.4f, 0.6f, 0.95f}) {
        moments.push_back(chargeSeconds + skillSeconds * share);
    }
}

void Strip::Offer(Driver& driver, float age) {
    // The number of frames taken is the index of the next moment, so the moments must rise.
    if (frames.size() < moments.size() && age >= moments[frames.size()]) {
        frames.push_back(driver.Picture());
    }
}

void Strip::Save() const {
    if (frames.empty()) return;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * frames[0].width;
    Pixels row{frames[0].width * static_cast<int>(frames.size()), frames[0].height, {}};
    for (int y = 0; y < row.height; ++y) {
        // Line y of each frame in turn; all frames must have the size of the first.
        for (const Pixels& frame : frames) {
            const auto start = frame.rgba.begin() + y * rowBytes;
            row.rgba.insert(row.rgba.end(), start, start + rowBytes);
        }
    }
    row.SavePng(runOptions.OutPath(name + ".png"));
}
