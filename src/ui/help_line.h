#pragma once

#include <QString>

namespace pelx {

// The frame's help line as a working window sees it.
class HelpLine {
public:
    virtual QString microhelp() const = 0;
    // Shows the text at once, also while a handler is still at work.
    virtual void setmicrohelp(const QString& text) = 0;

protected:
    ~HelpLine() = default;
};

}  // namespace pelx
