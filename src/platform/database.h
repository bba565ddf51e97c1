#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& reason, bool isDamaged)
        : std::runtime_error(reason), damaged(isDamaged) {}

    /// The file's content is at fault, not the disk or the permissions.
    bool damaged;
};

/// One SQLite file in write-ahead mode, held by this process alone. Every failure throws
/// `DatabaseError`.
class Database {
public:
    using Argument = std::variant<std::int64_t, double, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path);

    /// Runs one statement with its `?` marks bound to `arguments`, and gives its rows as bytes.
    std::vector<Row> Run(std::string_view sql, const std::vector<Argument>& arguments = {});

    /// Ends a transaction that failed part-way, if one is still open.
    void Rollback();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
    /// Each statement is compiled once, since the save runs the same few again and again.
    std::map<std::string, Statement, std::less<>> statements;
};
