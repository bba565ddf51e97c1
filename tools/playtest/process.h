#pragma once

#include <functional>
#include <new>
#include <string>
#include <type_traits>

// The game keeps its state in statics, so each launch needs a process of its own. Fork before
// launching, never after: a launched game has threads.

/// Runs `work` in a forked process and waits for it. An exception, a crash or a sanitizer's finding
/// there is reported as a failure. Gives whether the process went without any.
bool InChild(const std::function<void()>& work);

/// Runs `job(0)` to `job(count - 1)`, each in a forked process, as many at once as there are cores
/// (or `PLAYTEST_JOBS`). Each job has a new, empty save unless `--save` names one. A job should set
/// `Report::context`, and `Report::repeat` if it can be repeated alone. Gives how many failed.
int FanOut(int count, const std::function<void(int)>& job);

/// Ends this forked process as `kill -9` does, which is then no failure.
[[noreturn]] void KillSelf();

/// Tells the parent what this process is doing now, in case it crashes. It is `Report::context`
/// and `Report::repeat` as they stand; the driver calls it as it steps.
void NoteContext();

/// A new folder under the run's temporary one, which is removed when the run ends.
std::string NewTempFolder();
void RemoveTempFolders();

void* MapShared(std::size_t bytes);
void UnmapShared(void* memory, std::size_t bytes);

/// A plain value that a process shares with those it forks afterwards.
template <class T>
    requires std::is_trivially_destructible_v<T>
class Shared {
public:
    Shared() : value(new(MapShared(sizeof(T))) T{}) {}
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { UnmapShared(value, sizeof(T)); }

    T& operator*() const { return *value; }
    T* operator->() const { return value; }

private:
    T* value;
};
