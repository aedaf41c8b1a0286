// The server's SQLite file. Values reach SQL only as bound parameters, and each statement is prepared once.
//
// A change is in the write-ahead log before the call that made it is answered, so it survives a killed process.
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vantor::server {

// The result of a query. Let it go before running the same query again.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : statement_(statement) {}
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows() { statement_.tryReset(); }

    // Moves to the first row, and then to each next one.
    bool Next() { return statement_.executeStep(); }
    std::string Text(int column) const { return statement_.getColumn(column).getString(); }
    std::int64_t Integer(int column) const { return statement_.getColumn(column).getInt64(); }
    double Real(int column) const { return statement_.getColumn(column).getDouble(); }

private:
    SQLite::Statement& statement_;
};

class Database {
public:
    static constexpr auto kInMemory = ":memory:";

    // Makes the file, readable by its owner only, if it is missing. Throws when it cannot be opened.
    explicit Database(const std::string& path);

    // For a service's CREATE ... IF NOT EXISTS statements.
    void Define(const char* sql) { database_.exec(sql); }

    template <class... Values>
    Rows Query(const char* sql, const Values&... values) {
        return Rows(Bound(sql, values...));
    }

    // The first column of the first row.
    template <class... Values>
    std::optional<std::string> FindText(const char* sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
    }
    template <class... Values>
    std::optional<std::int64_t> FindInteger(const char* sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
    }

    // Gives the number of rows changed.
    template <class... Values>
    int Execute(const char* sql, const Values&... values) {
        Query(sql, values...).Next();
        return database_.getChanges();
    }
    std::int64_t LastRowId() const { return database_.getLastInsertRowid(); }

    // All of the work, or none of it when it throws. Inside another transaction it becomes a part of that one.
    void Transact(const std::function<void()>& work);

private:
    template <class... Values>
    SQLite::Statement& Bound(const char* sql, const Values&... values) {
        SQLite::Statement& statement = Prepared(sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }
    SQLite::Statement& Prepared(const char* sql);

    SQLite::Database database_;
    std::map<std::string, SQLite::Statement, std::less<>> statements_;
    bool inTransaction_ = false;
};

}  // namespace vantor::server
