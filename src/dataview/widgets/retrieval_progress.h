#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
#include <QString>

namespace pelx {

class DataStore;
class HelpLine;

// While it lives, a retrieval of `store` that takes longer than a moment shows
// in the help line how many rows it has read; the help line gets its text back
// afterwards. Without a help line it does nothing.
class RetrievalProgress {
public:
    RetrievalProgress(DataStore& store, HelpLine* helpLine);
    ~RetrievalProgress();
    RetrievalProgress(const RetrievalProgress&) = delete;
    RetrievalProgress& operator=(const RetrievalProgress&) = delete;

private:
    void rowsRead(qint64 rows);

    HelpLine* helpLine_;
    QString before_;
    bool shown_ = false;
    qint64 lastShown_ = 0;
    QElapsedTimer started_;
    QMetaObject::Connection connection_;
};

}  // namespace pelx
