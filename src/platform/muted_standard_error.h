#pragma once

#include <fcntl.h>
#include <unistd.h>

/// While it lives, what system libraries print on the standard error goes nowhere.
class MutedStandardError {
public:
    explicit MutedStandardError(bool mute) {
        const int nowhere = mute ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
        if (nowhere < 0) return;
        original = dup(STDERR_FILENO);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        if (original < 0) return;
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = -1;
};
