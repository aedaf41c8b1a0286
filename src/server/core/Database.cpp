#include "server/core/Database.h"

#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantor::server {
namespace {

// SQLite would make the file readable by everybody. Its log files take the mode of the main one. The umask may take
// rights away from a new file, so the mode is given once more.
const std::string& Created(const std::string& path) {
    if (path == Database::kInMemory) return path;
    const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return path;
    ::fchmod(file, S_IRUSR | S_IWUSR);
    ::close(file);
    return path;
}

}  // namespace

Database::Database(const std::string& path) try
    : database_(Created(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // Deleted rows are overwritten only where that costs no more writing: overwriting every freed page made a delete of
    // a full cloud save four times as slow. And 32 MiB of pages are kept at hand, where SQLite keeps 2 by default, so
    // that one full cloud save does not push out another's.
    database_.exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = FAST; "
        "PRAGMA cache_size = -32768");
} catch (const SQLite::Exception& error) {
    throw std::runtime_error("Cannot open " + path + ": " + error.what());
}

void Database::Transact(const std::function<void()>& work) {
    if (inTransaction_) return work();
    SQLite::Transaction transaction(database_);
    inTransaction_ = true;
    try {
        work();
    } catch (...) {
        inTransaction_ = false;
        throw;
    }
    inTransaction_ = false;
    transaction.commit();
}

SQLite::Statement& Database::Prepared(const char* sql) {
    const auto known = statements_.find(std::string_view(sql));
    return known != statements_.end() ? known->second : statements_.try_emplace(sql, database_, sql).first->second;
}

}  // namespace vantor::server
