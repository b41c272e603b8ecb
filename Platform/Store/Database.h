#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : runtime_error(message), _isDamage(isDamage) {}

    /// Whether the file itself is broken, rather than out of reach for now.
    bool IsDamage() const { return _isDamage; }

private:
    bool _isDamage;
};

/// A connection to an SQLite file, for one thread at a time. Whatever fails throws a DatabaseError that names the file.
class Database {
public:
    using Cell = std::variant<std::monostate, int64_t, double, std::string>;
    using Row = std::vector<Cell>;

    /// Creates the file if need be.
    explicit Database(std::filesystem::path file);

    /// Runs one statement, and answers its first row. Statements are kept compiled, so values go in as parameters.
    std::optional<Row> Run(std::string_view sql, std::initializer_list<Cell> parameters = {});

    /// Holds the file's write lock from the start. If the work throws, nothing of it is written.
    template <class Work>
    void InTransaction(Work work) {
        Run("BEGIN IMMEDIATE");
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Compile(std::string_view sql);
    void RollBack();
    void Check(int result) const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> _statements;
};

} // namespace Platform
