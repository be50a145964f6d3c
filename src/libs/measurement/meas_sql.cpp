#include "meas_sql.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtSql/QSqlError>

#include <atomic>

namespace Zem::Measurement {

namespace {

bool isServer(QString const &location)
{
    return location.startsWith(QLatin1String("postgresql://")) || location.startsWith(QLatin1String("postgres://"));
}

QString makeConnectionName()
{
    static std::atomic<unsigned int> count = 0;
    return QStringLiteral("zem_measurement_%1").arg(count++);
}

/// A program that was killed while it wrote has left its journal. Only a connection that may write can undo what that
/// program had begun; without it the project could not be read at all.
bool isToBeRolledBack(QFileInfo const &file)
{
    return QFileInfo::exists(file.filePath() + QStringLiteral("-journal")) && file.isWritable();
}

} // namespace

SqlConnection::SqlConnection(QString const &location, OpenMode_t mode) : connectionName_(makeConnectionName())
{
    try {
        isServer(location) ? openServer(location) : openFile(location, mode);
    } catch (...) {
        close();
        throw;
    }
}

SqlConnection::~SqlConnection()
{
    close();
}

void SqlConnection::openFile(QString const &fileName, OpenMode_t mode)
{
    name_ = fileName;
    QFileInfo const file(fileName);
    if (mode != OpenMode_t::CREATE && !file.exists()) {
        fail(QStringLiteral("there is no such file"));
    }
    if (file.isDir()) {
        fail(QStringLiteral("this is a folder"));
    }
    if (file.exists() && !file.isReadable()) {
        fail(QStringLiteral("no right to read it"));
    }
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    database_.setDatabaseName(fileName);
    bool const onlyReads = mode == OpenMode_t::READ && !isToBeRolledBack(file);
    database_.setConnectOptions(onlyReads ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")
                                          : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    open();
}

void SqlConnection::openServer(QString const &location)
{
    QUrl const url(location);
    name_ = url.isValid() ? url.toDisplayString(QUrl::RemovePassword) : QStringLiteral("postgresql");
    QString const databaseName = url.path().mid(1);
    if (!url.isValid() || databaseName.isEmpty() || databaseName.contains(QLatin1Char('/'))) {
        fail(QStringLiteral("not of the form postgresql://user:password@host:port/name"));
    }
    kind_ = SqlKind_t::POSTGRESQL;
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
    database_.setHostName(url.host());
    database_.setPort(url.port(5432));
    database_.setUserName(url.userName());
    database_.setPassword(url.password());
    database_.setDatabaseName(databaseName);
    database_.setConnectOptions(QStringLiteral("connect_timeout=10"));
    open();
}

void SqlConnection::open()
{
    if (!database_.isValid()) {
        fail(QStringLiteral("the database driver is not installed"));
    }
    if (!database_.open()) {
        fail(database_.lastError());
    }
}

void SqlConnection::close()
{
    bool const registered = database_.isValid();
    database_.close();
    database_ = QSqlDatabase(); // the last handle must be gone before the name is
    if (registered || QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

QSqlQuery SqlConnection::prepare(QString const &statement) const
{
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        fail(query.lastError());
    }
    return query;
}

void SqlConnection::run(QSqlQuery &query) const
{
    if (!query.exec()) {
        fail(query.lastError());
    }
}

QSqlQuery SqlConnection::execute(QString const &statement) const
{
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        fail(query.lastError());
    }
    return query;
}

QStringList SqlConnection::tables() const
{
    return database_.tables();
}

// In SQLite each transaction is the only writer from its beginning.
void SqlConnection::lockProject() const
{
    if (kind_ == SqlKind_t::POSTGRESQL) {
        execute(QStringLiteral("LOCK TABLE zem_project IN EXCLUSIVE MODE"));
    }
}

void SqlConnection::fail(QString const &reason) const
{
    throw ProjectError(QStringLiteral("%1: %2").arg(name_, reason));
}

void SqlConnection::fail(QSqlError const &error) const
{
    QString const reason = error.databaseText().simplified();
    fail(reason.isEmpty() ? error.driverText() : reason);
}

SqlTransaction::SqlTransaction(SqlConnection const &connection) : connection_(connection)
{
    // SQLite takes the right to write at once: two writers wait for each other instead of failing halfway.
    connection.execute(connection.kind() == SqlKind_t::SQLITE ? QStringLiteral("BEGIN IMMEDIATE")
                                                              : QStringLiteral("BEGIN"));
}

SqlTransaction::~SqlTransaction()
{
    if (!open_) {
        return;
    }
    try {
        connection_.execute(QStringLiteral("ROLLBACK"));
    } catch (ProjectError const &) {
        // The database has rolled back by itself; what went wrong is already on its way.
    }
}

void SqlTransaction::commit()
{
    connection_.execute(QStringLiteral("COMMIT"));
    open_ = false;
}

} // namespace Zem::Measurement
