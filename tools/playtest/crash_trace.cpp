/*
 * Catches the fatal signals and the alarm in one handler, which passes the addresses of the
 * program's own stack frames to addr2line and prints raw symbols if that command fails. The
 * handler then raises the same signal again, so the process still dies of what stopped it.
 */
#include "playtest/crash_trace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <span>

namespace {

constexpr int kFrames = 16;
constexpr unsigned kPatienceSeconds = 20;

// Little of this is safe in a signal handler, but the process is lost anyway, and the alarm ends it
// if it sticks.
void PrintStack(int signal) {
    std::signal(SIGALRM, SIG_DFL);
    alarm(kPatienceSeconds);
    Dl_info program{};
    dladdr(reinterpret_cast<void*>(&PrintStack), &program);

    void* frames[kFrames] = {};
    std::string command = fmt::format("addr2line -Cfps -e /proc/{}/exe", getpid());
    for (void* frame : std::span(frames, backtrace(frames, kFrames)).subspan(1)) {
        Dl_info place{};
        if (!dladdr(frame, &place) || place.dli_fbase != program.dli_fbase) continue;
        const auto offset = static_cast<char*>(frame) - static_cast<char*>(program.dli_fbase);
        // A frame holds the address after its call, so one byte less falls inside the call and
        // names its line.
        command += fmt::format(" {:#x}", offset - 1);
    }
    command += " | grep -v 'invoke.h\\|std_function.h' >&2";
    if (std::system(command.c_str()) != 0) backtrace_symbols_fd(frames, kFrames, STDERR_FILENO);
    // SA_RESETHAND has put the default action back and SA_NODEFER leaves the signal unblocked, so
    // this ends the process.
    raise(signal);
}

}  // namespace

void TraceCrashes() {
    if (__has_feature(address_sanitizer)) return;
    struct sigaction action{};
    action.sa_handler = PrintStack;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGALRM}) {
        sigaction(signal, &action, nullptr);
    }
}
