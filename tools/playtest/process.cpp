/*
 * Runs work in forked processes and judges how they end. A Child maps an Outcome before it forks,
 * so both sides see the same one: the forked process writes its context and failures there, and
 * the parent reads them once the wait returns, even after a crash. NoteContext and KillSelf write
 * through ownOutcome, which is null in a process that no Child has forked.
 */
#include "playtest/process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>

#include "playtest/options.h"
#include "playtest/report.h"

namespace fs = std::filesystem;

namespace {

/// What a parent can still read of a child that has died.
struct Outcome {
    std::array<char, 512> context{};
    std::array<char, 512> repeat{};
    int failures = 0;
    bool killedItself = false;
};

Outcome* ownOutcome = nullptr;
// Worked out before any fork, so the children inherit this path and one removal clears the folders
// of all.
const fs::path tempRoot = fs::temp_directory_path() / fmt::format("playtest-{}", getpid());

class Child {
public:
    explicit Child(const std::function<void()>& work) {
        // Output still in a buffer would be copied by the fork and written twice.
        std::fflush(nullptr);
        id = fork();
        if (id < 0) throw Failure("cannot fork: {}", std::strerror(errno));
        if (id > 0) return;

        prctl(PR_SET_PDEATHSIG, SIGKILL);
        ownOutcome = &*outcome;
        // Cancels the count inherited from the parent, say 2 + -2 = 0; Judge would otherwise add
        // those 2 to the parent again.
        Report::AdoptFailures(-Report::OwnFailures());
        NoteContext();
        try {
            work();
        } catch (const std::exception& error) {
            Report::Fail(error.what());
        }
        // Stored before the exit, which still runs static destructors; a crash there shows in the
        // status.
        outcome->failures = Report::OwnFailures();
        std::exit(0);
    }

    /// Reports a bad end, and gives whether all went well.
    bool Judge(int status) const {
        Report::AdoptFailures(outcome->failures);
        // Failures alone leave the status at 0. The child has printed them already, so they are
        // just counted here.
        if (status == 0 || outcome->killedItself) return outcome->failures == 0;

        // Borrowed so that the failure names the child's work and not the parent's.
        const std::string context = std::exchange(Report::context, outcome->context.data());
        const std::string repeat = std::exchange(Report::repeat, outcome->repeat.data());
        Report::Fail(WIFSIGNALED(status)
                         ? fmt::format("the game crashed ({})", strsignal(WTERMSIG(status)))
                         : fmt::format("the game ended with status {}", WEXITSTATUS(status)));
        Report::context = context;
        Report::repeat = repeat;
        return false;
    }

    pid_t id = -1;

private:
    Shared<Outcome> outcome;
};

std::size_t JobsAtOnce() {
    // Jobs that were given one save must take turns with it.
    if (!runOptions.save.empty()) return 1;
    const char* wanted = std::getenv("PLAYTEST_JOBS");
    // Both sources may give 0: atoi for a word, hardware_concurrency when it cannot tell.
    return std::max(1, wanted ? std::atoi(wanted) : int(std::thread::hardware_concurrency()));
}

template <std::size_t kSize>
void CopyInto(std::array<char, kSize>& buffer, const std::string& text) {
    // Leaves room for the terminator: with a buffer of 512, 600 characters are cut to 511.
    buffer[text.copy(buffer.data(), kSize - 1)] = '\0';
}

}  // namespace

bool InChild(const std::function<void()>& work) {
    const Child child(work);
    int status = 0;
    waitpid(child.id, &status, 0);
    return child.Judge(status);
}

int FanOut(int count, const std::function<void(int)>& job) {
    const bool showProgress = count > 1 && isatty(STDERR_FILENO);
    std::map<pid_t, std::unique_ptr<Child>> running;
    int failed = 0;
    for (int started = 0, ended = 0; ended < count;) {
        if (started < count && running.size() < JobsAtOnce()) {
            // The index is taken in the parent, before the fork. The child runs the job inside
            // this constructor and exits there, so the references stay valid.
            auto child = std::make_unique<Child>([&, index = started++] {
                // Changes the child's copy alone. In the parent it would make JobsAtOnce give 1
                // from then on.
                if (runOptions.save.empty()) runOptions.save = NewTempFolder();
                job(index);
            });
            running[child->id] = std::move(child);
            continue;
        }
        int status = 0;
        const auto child = running.extract(wait(&status));
        if (!child) continue;
        if (!child.mapped()->Judge(status)) ++failed;
        ++ended;
        if (showProgress) fmt::print(stderr, "{}/{}\r", ended, count);
    }
    return failed;
}

void KillSelf() {
    if (!ownOutcome) throw Failure("only a forked process may be killed");
    ownOutcome->failures = Report::OwnFailures();
    ownOutcome->killedItself = true;
    raise(SIGKILL);
    std::abort();
}

void NoteContext() {
    if (!ownOutcome) return;
    CopyInto(ownOutcome->context, Report::context);
    CopyInto(ownOutcome->repeat, Report::repeat);
}

std::string NewTempFolder() {
    fs::create_directories(tempRoot);
    std::string path = tempRoot / "XXXXXX";
    if (!mkdtemp(path.data())) throw Failure("cannot make {}: {}", path, std::strerror(errno));
    return path;
}

void RemoveTempFolders() {
    fs::remove_all(tempRoot);
}

void* MapShared(std::size_t bytes) {
    // Shared and anonymous: writes by either side of a fork reach the other, where ordinary memory
    // would be copied.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
}

void UnmapShared(void* memory, std::size_t bytes) {
    munmap(memory, bytes);
}
