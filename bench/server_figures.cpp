/*
 * Times the register figures against a database server, on a database created for one size and
 * dropped afterwards. The flow is create, fill through the register tool, open three connections,
 * measure, then close those connections and drop, in that order. ScratchDatabase ties the drop to
 * scope, so an early return after a failed step also cleans up. The password is read from the
 * environment whenever a connection needs it and stays out of the address text.
 */
#include "server_figures.h"

#include "floor_side.h"
#include "libpq_side.h"
#include "program_side.h"
#include "register_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

// The program's statement timeout on the server, as on the file.
constexpr int kLockTimeoutMs = 1000;

QString addressText(const pelx::ServerAddress& server) {
    return u"host=%1 port=%2 dbname=%3 user=%4 sslmode=%5"_s.arg(server.host)
        .arg(server.port)
        .arg(server.database, server.user, server.sslmode);
}

// A new empty database on the server for one register, dropped again at the end.
// CREATE and DROP DATABASE run outside a transaction, on a connection of their own.
class ScratchDatabase {
public:
    // The given database serves only as the place to connect to while creating and dropping. The
    // new name joins process id and size: process 4242 with size 1000 gives pelx_bench_4242_1000,
    // so concurrent processes on one host do not collide. template0 is the template PostgreSQL
    // lets a database of another encoding be made from.
    ScratchDatabase(const pelx::ServerAddress& server, int size)
        : address_(server), named_(server.database) {
        address_.database = u"pelx_bench_%1_%2"_s.arg(QCoreApplication::applicationPid()).arg(size);
        made_ = onServer(
            u"CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE template0"_s.arg(address_.database),
            problem_);
    }
    ~ScratchDatabase() {
        QString ignored;
        // Drops only what this object created: when CREATE failed because the name was taken, the
        // existing database stays. FORCE ends sessions still connected, which would otherwise make
        // the drop fail.
        if (made_) onServer(u"DROP DATABASE \"%1\" WITH (FORCE)"_s.arg(address_.database), ignored);
    }
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    bool made(QString& error) const {
        if (!made_) error = problem_;
        return made_;
    }
    const pelx::ServerAddress& address() const { return address_; }

private:
    bool onServer(const QString& sql, QString& error) const {
        LibpqSide maintenance;
        // address_ already names the scratch database, which may not exist yet and cannot be
        // dropped from within, so a copy pointing at the original database is used.
        pelx::ServerAddress named = address_;
        named.database = named_;
        return maintenance.open(named, serverPassword(), error) && maintenance.exec(sql, error);
    }

    pelx::ServerAddress address_;
    QString named_;  // the database connected to for making this one
    QString problem_;
    bool made_ = false;
};

}  // namespace

QString serverPassword() {
    const QByteArray own = qgetenv("PELX_DB_PASSWORD");
    // A variable that is set but empty counts as unset, so PGPASSWORD then applies.
    return QString::fromLocal8Bit(own.isEmpty() ? qgetenv("PGPASSWORD") : own);
}

bool reachServer(const pelx::ServerAddress& server, QString& error) {
    LibpqSide connection;
    return connection.open(server, serverPassword(), error);
}

bool printServerFigures(const pelx::ServerAddress& server, int size, int runs,
                        const PrintLine& print, QString& error) {
    // Must stay declared before the three sides: locals are destroyed in reverse order, which
    // makes this destructor run last.
    const ScratchDatabase database(server, size);
    if (!database.made(error)) return false;
    QElapsedTimer written;
    written.start();
    if (!makeServerRegister(addressText(database.address()), size, error)) return false;
    print(u"# register of %1 assets written on the server %2:%3 in %4 s"_s.arg(size)
              .arg(server.host)
              .arg(server.port)
              .arg(double(written.elapsed()) / 1000, 0, 'f', 1));
    const QString connect =
        pelx::serverConnectString(database.address(), serverPassword(), kLockTimeoutMs);
    // Each side's connection closes before the database is dropped.
    ProgramSide program;
    FloorSide floor;
    LibpqSide limit;
    if (!program.connectWith(connect, error) || !floor.connect(connect, error) ||
        !limit.open(database.address(), serverPassword(), error))
        return false;
    return printFigures(registerFigures(u"server-"_s, program, floor, limit, size), size, runs,
                        print, error);
}

}  // namespace bench
