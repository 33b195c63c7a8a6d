#pragma once

#include <QString>

#include <memory>

class QChart;

namespace pelx {

// What a window's chart shows, read from the window's rows as they are when
// asked: for the screen, for paper and for a file alike.
class ChartSource {
public:
    virtual ~ChartSource() = default;

    // What the chart is of, above it on paper and in the name of its file.
    virtual QString title() const = 0;
    // Its figures in one line, printed under the title.
    virtual QString caption() const = 0;
    // Every figure it shows, as a screen reader reads it.
    virtual QString description() const = 0;
    // A new chart of those figures.
    virtual std::unique_ptr<QChart> chart() const = 0;
};

}  // namespace pelx
