/*
 * Wraps a SQLite connection whose statements are compiled on first use and kept by their SQL text.
 * Run finds or prepares the statement, binds the arguments, steps through the rows and leaves the
 * statement reset for the next call. Check turns a failing result code into a DatabaseError. After
 * such an error inside a transaction, the caller can use Rollback to close it.
 */
#include "platform/database.h"

#include <sqlite3.h>

Database::Database(const std::string& path) : handle(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // sqlite3_open can hand back a connection even when it fails, so it is owned before the check
    // throws.
    handle.reset(opened);
    Check(result);
    Run("PRAGMA locking_mode = EXCLUSIVE");
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(std::string_view sql,
                                         const std::vector<Argument>& arguments) {
    auto found = statements.find(sql);
    if (found == statements.end()) {
        sqlite3_stmt* made = nullptr;
        Check(sqlite3_prepare_v2(handle.get(), sql.data(), static_cast<int>(sql.size()), &made,
                                 nullptr));
        found = statements.emplace(std::string(sql), Statement(made, sqlite3_finalize)).first;
    }
    sqlite3_stmt* raw = found->second.get();
    // Ready for the next run however this one ends, and holding none of these arguments.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> done(raw, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });

    int place = 0;
    for (const Argument& argument : arguments) {
        ++place;
        if (const auto* text = std::get_if<std::string_view>(&argument)) {
            // SQLite binds a null pointer as NULL, so an empty view passes "" to stay an empty
            // text. SQLITE_STATIC copies nothing; the caller's bytes must last until the bindings
            // are cleared on return.
            Check(sqlite3_bind_text(raw, place, text->empty() ? "" : text->data(),
                                    static_cast<int>(text->size()), SQLITE_STATIC));
        } else if (const auto* real = std::get_if<double>(&argument)) {
            Check(sqlite3_bind_double(raw, place, *real));
        } else {
            Check(sqlite3_bind_int64(raw, place, std::get<std::int64_t>(argument)));
        }
    }

    std::vector<Row> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(raw); ++column) {
            // NULL and a zero-length value both give a null pointer and are read as an empty
            // string.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(raw, column));
            row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(raw, column));
        }
    }
    Check(result);
    return rows;
}

void Database::Rollback() {
    // After some errors SQLite has already rolled back by itself, and autocommit is then on again.
    if (!sqlite3_get_autocommit(handle.get())) {
        sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // A plain error from one of our fixed statements means that its table is gone.
    const bool damaged =
        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(handle.get()), damaged);
}
