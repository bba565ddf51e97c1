/*
 * Holds both stores in memory and writes them behind. Set, Erase and Clear change the tables at
 * once and note the keys; EndStep decides whether to write now or wait, and Flush hands the noted
 * keys to SaveFile, which takes their current values from the tables. All of it shares one static
 * State, and nothing here locks it.
 */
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
    /// Emptied nodes of older steps, reused so that a key that changes every step costs nothing
    /// new.
    PrefKeys spare;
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

void Remember(PrefKeys& keys, PrefStore store, std::string_view key) {
    const std::pair<PrefStore, std::string_view> wanted(store, key);
    const auto at = keys.lower_bound(wanted);
    if (at != keys.end() && !keys.key_comp()(wanted, *at)) return;
    PrefKeys& spare = Current().spare;
    if (spare.empty()) {
        keys.emplace_hint(at, store, std::string(key));
        return;
    }
    // A node taken out of its set may get a new key, and assign can reuse the string's memory.
    auto node = spare.extract(spare.begin());
    node.value().first = store;
    node.value().second.assign(key);
    keys.insert(at, std::move(node));
}

void NoteChange(PrefStore store, std::string_view key) {
    // Without a file nothing is noted, so `unsaved` fills only while Flush has a file to write to.
    if (!Current().file) return;
    Remember(Current().unsaved, store, key);
    Remember(Current().changedThisStep, store, key);
}

}  // namespace

// The pointer leads into the table and holds until the key is erased or the store is cleared or
// closed.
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
    auto& table = Table(store);
    const auto found = table.lower_bound(key);
    if (found != table.end() && found->first == key) {
        // An equal value of the same type is no change and causes no write.
        if (found->second == value) return;
        found->second = std::move(value);
    } else {
        table.emplace_hint(found, std::string(key), std::move(value));
    }
    NoteChange(store, key);
}

void SaveStore::Erase(PrefStore store, std::string_view key) {
    if (Table(store).erase(std::string(key)) > 0) NoteChange(store, key);
}

void SaveStore::Clear(PrefStore store) {
    // Noted before the table is emptied, because only noted keys are deleted from the file.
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
    // The sets move back one step; the oldest ends up in changedThisStep and gives its nodes to
    // `spare`.
    std::swap(state.changedTwoStepsAgo, state.changedLastStep);
    std::swap(state.changedLastStep, state.changedThisStep);
    while (!state.changedThisStep.empty()) {
        state.spare.insert(state.changedThisStep.extract(state.changedThisStep.begin()));
    }
    if (state.unsaved.empty()) return;
    // A counter that changes every step is stored at once in its first two steps; then 59 steps
    // wait and the 60th stores. After a failure, retries keep the same pace.
    if ((onlyTicking || state.failing) && ++state.stepsWaited < kStepsPerSecond) return;
    Flush();
}

bool SaveStore::Flush() {
    State& state = Current();
    state.stepsWaited = 0;
    if (state.unsaved.empty()) return true;
    try {
        // If this throws, the keys stay in `unsaved`; only the first failure in a row warns.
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
    // Destroying the state closes the file and releases the lock; building it anew in place keeps
    // the static usable.
    std::destroy_at(&Current());
    std::construct_at(&Current());
}
