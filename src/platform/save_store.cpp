#include "platform/save_store.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "platform/save_file.h"

namespace {

constexpr int kStepsPerSecond = 60;

struct State {
    PrefTables tables;
    std::optional<SaveFile> file;
    PrefKeys unsaved;
    PrefKeys changedThisStep;
    PrefKeys changedLastStep;
    PrefKeys changedTwoStepsAgo;
    int stepsWaited = 0;
    bool failing = false;
};

// Other statics read and write preferences while they are built.
State& Current() {
    static State state;
    return state;
}

auto& Table(PrefStore store) {
    return Current().tables[static_cast<int>(store)];
}

void NoteChange(PrefStore store, std::string_view key) {
    if (!Current().file) return;
    Current().unsaved.emplace(store, key);
    Current().changedThisStep.emplace(store, key);
}

}  // namespace

const PrefValue* SaveStore::Find(PrefStore store, std::string_view key) {
    const auto found = Table(store).find(key);
    return found == Table(store).end() ? nullptr : &found->second;
}

std::vector<std::string> SaveStore::Keys(PrefStore store) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Table(store)) keys.push_back(key);
    return keys;
}

void SaveStore::Set(PrefStore store, std::string_view key, PrefValue value) {
    if (const PrefValue* old = Find(store, key); old && *old == value) return;
    Table(store).insert_or_assign(std::string(key), std::move(value));
    NoteChange(store, key);
}

void SaveStore::Erase(PrefStore store, std::string_view key) {
    if (Table(store).erase(std::string(key)) > 0) NoteChange(store, key);
}

void SaveStore::Clear(PrefStore store) {
    for (const auto& [key, value] : Table(store)) NoteChange(store, key);
    Table(store).clear();
}

void SaveStore::Open(const std::string& folder) {
    Close();
    Current().file.emplace(folder, Current().tables);
}

void SaveStore::EndStep() {
    State& state = Current();
    // Every commit takes all that is unsaved, so waiting never splits one step's changes.
    const bool onlyTicking = !state.changedThisStep.empty() &&
                             std::ranges::includes(state.changedLastStep, state.changedThisStep) &&
                             std::ranges::includes(state.changedTwoStepsAgo, state.changedThisStep);
    state.changedTwoStepsAgo =
        std::exchange(state.changedLastStep, std::exchange(state.changedThisStep, {}));
    if (state.unsaved.empty()) return;
    if ((onlyTicking || state.failing) && ++state.stepsWaited < kStepsPerSecond) return;
    Flush();
}

bool SaveStore::Flush() {
    State& state = Current();
    state.stepsWaited = 0;
    if (state.unsaved.empty()) return true;
    try {
        state.file->Write(state.unsaved, state.tables);
        state.unsaved.clear();
        state.failing = false;
    } catch (const DatabaseError& error) {
        if (!state.failing) Log::Warning("Cannot save ({}); will keep trying.", error.what());
        state.failing = true;
    }
    return !state.failing;
}

void SaveStore::Close() {
    Flush();
    std::destroy_at(&Current());
    std::construct_at(&Current());
}
