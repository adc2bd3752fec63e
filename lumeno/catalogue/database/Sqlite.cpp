/*
 * Wraps the SQLite C API so that each failure becomes a SqliteError carrying the engine's extended
 * code and a message naming the failing SQL or file. A SqliteDatabase owns one connection, and
 * each SqliteStatement keeps the raw handle of the connection it was prepared on. close_v2 defers
 * the real close until those statements are finalized. SqliteTransaction issues BEGIN when built
 * and ROLLBACK when destroyed, unless commit has succeeded.
 */
#include "Sqlite.h"

#include <QFile>

#include <sqlite3.h>

#include <utility>

namespace {

// Uses the connection's own message and extended code when there is a connection; without one,
// only the bare code is known, so its generic text is used.
[[noreturn]] void fail(sqlite3* db, int rc, const char* context) {
    std::string message = context;
    message += ": ";
    message += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw SqliteError(db ? sqlite3_extended_errcode(db) : rc, message);
}

} // namespace

SqliteDatabase::SqliteDatabase(const QString& path, Mode mode) {
    // The engine's memory statistics take a lock at every allocation, and the program reads none:
    // they are turned off once, before the engine starts (later, the call changes nothing).
    static const int sansStatistiques = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)sansStatistiques;
    // NOMUTEX means the connection does no locking of its own, so it must not be used from two
    // threads at once.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::ReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    }
    const QByteArray name = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(name.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The error is built before closing because its message comes from db_; open_v2 can return
        // a handle even on failure, and that handle must still be closed.
        SqliteError error(rc, std::string("open ") + name.constData() + ": " +
                                  (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
        sqlite3_close(db_);
        db_ = nullptr;
        throw error;
    }
    // With extended codes, SqliteError::code reports sub-codes such as SQLITE_BUSY_SNAPSHOT
    // instead of only the primary code.
    sqlite3_extended_result_codes(db_, 1);
    // A locked file is retried for up to 2000 ms before the call reports busy.
    sqlite3_busy_timeout(db_, 2000);
}

SqliteDatabase::~SqliteDatabase() {
    close();
}

// The source is left with a null handle, so its destructor and close do nothing.
SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

bool SqliteDatabase::isReadOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

void SqliteDatabase::close() {
    if (db_) {
        // Statements still alive would keep the file open: close_v2 lets them finish first.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void SqliteDatabase::execute(const char* sql) {
    char* error = nullptr;
    // sqlite3_exec runs each statement of sql in turn and stops at the first failure, leaving the
    // earlier ones done.
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = std::string(sql) + ": " + (error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw SqliteError(sqlite3_extended_errcode(db_), message);
    }
}

std::int64_t SqliteDatabase::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

// On a failed prepare stmt_ stays null, and the throw means no destructor runs for this object.
SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : db_(db.handle()) {
    const int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK)
        fail(db_, rc, sql);
}

SqliteStatement::~SqliteStatement() {
    // Finalizing a null statement (default-built or moved-from) does nothing.
    sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), db_(std::exchange(other.db_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void SqliteStatement::check(int rc) const {
    if (rc != SQLITE_OK)
        fail(db_, rc, sqlite3_sql(stmt_));
}

// The length is in bytes, two per UTF-16 unit; SQLITE_TRANSIENT makes the engine copy the text, so
// the QString may change right after this call.
void SqliteStatement::bind(int index, const QString& text) {
    // UTF-16 goes in as is; the engine stores the file's own encoding.
    check(
        sqlite3_bind_text16(stmt_, index, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT));
}

void SqliteStatement::bindUtf8(int index, const QByteArray& text) {
    // SQLITE_STATIC makes the engine read the caller's buffer when the statement steps, so the
    // QByteArray must stay alive and unchanged until then.
    check(sqlite3_bind_text(stmt_, index, text.constData(), static_cast<int>(text.size()), SQLITE_STATIC));
}

void SqliteStatement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt_, index, value));
}

void SqliteStatement::bindBlob(int index, const QByteArray& bytes) {
    check(sqlite3_bind_blob(stmt_, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_STATIC));
}

void SqliteStatement::bindNull(int index) {
    check(sqlite3_bind_null(stmt_, index));
}

// Any code other than ROW or DONE throws, with the statement's SQL as context; the statement is
// not reset.
bool SqliteStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(db_, rc, sqlite3_sql(stmt_));
}

// reset is reached only after a successful step, because step throws on failure.
void SqliteStatement::run() {
    step();
    reset();
}

// Unlike run, this resets before throwing so the statement can be reused, and it keeps the
// bindings.
void SqliteStatement::runAndRewind() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        sqlite3_reset(stmt_);
        return;
    }
    sqlite3_reset(stmt_);
    fail(db_, rc, sqlite3_sql(stmt_));
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

// A linear, case-sensitive search by name; when several columns share a name, the first one wins.
int SqliteStatement::columnIndex(const char* name) const {
    const int n = sqlite3_column_count(stmt_);
    for (int i = 0; i < n; ++i) {
        if (qstrcmp(sqlite3_column_name(stmt_, i), name) == 0)
            return i;
    }
    return -1;
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool SqliteStatement::isText(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_TEXT;
}

QString SqliteStatement::text(int column) const {
    const auto* data = static_cast<const char16_t*>(sqlite3_column_text16(stmt_, column));
    if (!data)
        return {};
    // The byte count is read after text16 so that it measures the converted UTF-16 value; a NULL
    // column returns an empty string above.
    const int bytes = sqlite3_column_bytes16(stmt_, column);
    return QString::fromUtf16(data, bytes / 2);
}

QString SqliteStatement::textUtf8(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!data)
        return {};
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column));
}

QByteArrayView SqliteStatement::utf8View(int column) const {
    // The view points into the engine's buffer, which the next step, a reset or a conversion of
    // this column frees.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!data)
        return {};
    return QByteArrayView(data, sqlite3_column_bytes(stmt_, column));
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

QByteArrayView SqliteStatement::blob(int column) const {
    // A zero-length blob also yields a null pointer, so it gives the same empty view as NULL.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    if (!data)
        return {};
    return QByteArrayView(data, sqlite3_column_bytes(stmt_, column));
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : db_(db) {
    db_.execute("BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
    if (open_) {
        try {
            db_.execute("ROLLBACK");
        } catch (const SqliteError&) {
            // The engine may already have rolled back after the failure that brought us here.
        }
    }
}

// If COMMIT throws, open_ stays true and the destructor still tries ROLLBACK.
void SqliteTransaction::commit() {
    db_.execute("COMMIT");
    open_ = false;
}
