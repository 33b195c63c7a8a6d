#include "windows/maintenance/committed_update.h"

#include "dataview/widgets/data_view_control.h"
#include "db/refusal.h"
#include "db/transaction.h"

using namespace Qt::StringLiterals;

namespace pelx {

// A commit can fail after the write went in (another program reading the
// register keeps it from completing). The reason is taken before the rollback,
// which clears the transaction object's text.
Result commitUpdate(DataViewControl& dw, Transaction& sqlca) {
    Failure refused;
    if (dw.update(false) != 1)
        refused = dw.lastFailure();
    else if (sqlca.commit() != 0)
        refused = Failure{sqlca.sqlErrText(), sqlca.sqlDbCode()};
    else
        return {};
    sqlca.rollback();
    return refused;
}

QString failedMessage(const QString& headline, const Failure& failure) {
    return headline + u'\n' + explainFailure(failure);
}

}  // namespace pelx
