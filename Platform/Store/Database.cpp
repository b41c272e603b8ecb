/*
 * Wraps one SQLite connection and keeps its compiled statements for reuse. Run finds or compiles
 * the statement, binds the parameters, steps it to its end and resets it, while InTransaction puts
 * several such runs between BEGIN and COMMIT. Result codes from opening, compiling, binding and
 * stepping go through Check, which turns a failure into a DatabaseError.
 */
#include "Platform/Store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Platform {
namespace {

constexpr int BusyTimeoutMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
    if (const auto* whole = std::get_if<int64_t>(&cell)) {
        return sqlite3_bind_int64(statement, index, *whole);
    }
    if (const auto* number = std::get_if<double>(&cell)) {
        return sqlite3_bind_double(statement, index, *number);
    }
    if (const auto* text = std::get_if<std::string>(&cell)) {
        // SQLITE_STATIC makes SQLite read the caller's text in place, without a copy. It must
        // therefore stay alive until the bindings are cleared, as Run's parameters do.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Database::Cell ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // Serves text and blobs alike. The length comes from SQLite rather than from a terminator,
        // so zero bytes inside a value survive.
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
}

/// Readies a statement for its next run, which also lets go of its locks.
struct Resetter {
    void operator()(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

// SQLite refuses to close a connection that still has statements. _statements is declared after
// _connection and so is destroyed first; keep that order.
void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(std::filesystem::path file) : _file(std::filesystem::absolute(file)) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives out a handle even when opening fails. Owning it before the check lets
    // Check read its message and still gets it closed when the exception leaves the constructor.
    _connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
}

std::optional<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Cell> parameters) {
    // This pointer does not own the statement, which stays in _statements. Its deleter only
    // resets, and does so on every way out, also when a check throws.
    const std::unique_ptr<sqlite3_stmt, Resetter> statement(Compile(sql));
    // SQLite counts parameters from 1, but columns from 0.
    int index = 1;
    for (const Cell& parameter : parameters) {
        Check(Bind(statement.get(), index++, parameter));
    }

    std::optional<Row> first;
    int result = sqlite3_step(statement.get());
    if (result == SQLITE_ROW) {
        first.emplace();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            first->push_back(ReadCell(statement.get(), column));
        }
    }
    // Later rows are dropped, but the statement still runs to its end, so that its work is
    // complete and an error after the first row is noticed.
    while (result == SQLITE_ROW) {
        result = sqlite3_step(statement.get());
    }
    Check(result);
    return first;
}

sqlite3_stmt* Database::Compile(std::string_view sql) {
    if (const auto known = _statements.find(sql); known != _statements.end()) {
        return known->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    // Stored only after the check, so a statement that failed to compile is never kept.
    _statements[std::string(sql)].reset(statement);
    return statement;
}

void Database::RollBack() {
    // Some failures, a full disk among them, have already ended the transaction.
    if (sqlite3_get_autocommit(_connection.get()) == 0) {
        // The result is ignored on purpose: the exception that led here is the one InTransaction
        // passes on.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// Call it straight after the failing call, since sqlite3_errmsg speaks of the connection's latest
// one. SQLITE_BUSY, for example, throws with isDamage false, SQLITE_NOTADB with true.
void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        // Our statements are sound, so a plain error means that the tables are not the ones we made.
        const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        throw DatabaseError(fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_connection.get())), isDamage);
    }
}

} // namespace Platform
