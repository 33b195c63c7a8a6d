/*
 * Writes the number of rows read into the help line while a store retrieves. The constructor saves
 * the line's text and the destructor restores it, but only if a count was shown and the global
 * help line is still the same one.
 */
#include "dataview/widgets/retrieval_progress.h"

#include "dataview/core/data_store.h"
#include "ui/globals.h"
#include "ui/help_line.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Below this a retrieval passes without a word; then the count shows at this pace.
constexpr qint64 kMomentMs = 300;
constexpr qint64 kStepMs = 100;

}  // namespace

RetrievalProgress::RetrievalProgress(DataStore& store, Globals& globals)
    : globals_(globals), helpLine_(globals.helpLine) {
    if (!helpLine_) return;
    before_ = helpLine_->microhelp();
    started_.start();
    connection_ = QObject::connect(&store, &DataStore::retrieveProgress, &store,
                                   [this](qint64 rows) { rowsRead(rows); });
}

RetrievalProgress::~RetrievalProgress() {
    QObject::disconnect(connection_);
    if (shown_ && isThere()) helpLine_->setmicrohelp(before_);
}

bool RetrievalProgress::isThere() const {
    return helpLine_ && globals_.helpLine == helpLine_;
}

void RetrievalProgress::rowsRead(qint64 rows) {
    const qint64 now = started_.elapsed();
    // The first count waits for 300 ms, later ones for 100 ms since the last: after one at 350,
    // the next comes at 450 or later.
    if (now < (shown_ ? lastShown_ + kStepMs : kMomentMs) || !isThere()) return;
    shown_ = true;
    lastShown_ = now;
    helpLine_->setmicrohelp(u"正在检索数据，已读 %1 行……"_s.arg(rows));
}

}  // namespace pelx
