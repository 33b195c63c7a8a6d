#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
#include <QString>

namespace pelx {

class DataStore;
class HelpLine;
struct Globals;

// While it lives, a retrieval of `store` that takes longer than a moment shows
// in the help line how many rows it has read; the help line gets its text back
// afterwards. Without a help line it does nothing, and it leaves alone a help
// line that is gone meanwhile (the frame closed while a sheet read).
class RetrievalProgress {
public:
    RetrievalProgress(DataStore& store, Globals& globals);
    ~RetrievalProgress();
    RetrievalProgress(const RetrievalProgress&) = delete;
    RetrievalProgress& operator=(const RetrievalProgress&) = delete;

private:
    void rowsRead(qint64 rows);
    bool isThere() const;

    Globals& globals_;
    HelpLine* helpLine_;
    QString before_;
    bool shown_ = false;
    qint64 lastShown_ = 0;
    QElapsedTimer started_;
    QMetaObject::Connection connection_;
};

}  // namespace pelx
