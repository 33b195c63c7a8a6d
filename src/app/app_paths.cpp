#include "app/app_paths.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The base directories name absolute paths; a relative one is to be ignored.
QString baseDirectory(const char* variable, const QString& underHome) {
    const QString set = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(set)) return set;
    return QDir::homePath() + u'/' + underHome;
}

}  // namespace

QString defaultRegisterFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/pelx"_s;
}

QString logFilePath() {
    return baseDirectory("XDG_STATE_HOME", u".local/state"_s) + u"/pelx/pelx.log"_s;
}

}  // namespace pelx
