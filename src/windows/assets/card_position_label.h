#pragma once

#include <QLabel>

namespace pelx {

class DataViewControl;

// Says which card of the freeform control is shown: "第 n 张，共 m 张" (n is 0
// without a card). It follows the current row and the count of rows, and is read
// by assistive technology as its name.
class CardPositionLabel : public QLabel {
    Q_OBJECT
public:
    CardPositionLabel(DataViewControl& cards, QWidget* parent);

private:
    void follow();

    DataViewControl& cards_;
};

}  // namespace pelx
