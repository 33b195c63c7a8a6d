/*
 * Finds a window's output by its type, among direct children only.
 */
#include "ui/output_provider.h"

#include <QWidget>

namespace pelx {

OutputProvider* outputOf(QWidget* window) {
    if (!window) return nullptr;
    return window->findChild<OutputProvider*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace pelx
