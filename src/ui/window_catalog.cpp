/*
 * Searches the catalog by name; the pointer returned leads into the list and lasts only while that
 * is unchanged.
 */
#include "ui/window_catalog.h"

namespace pelx {

const WindowEntry* findWindow(const WindowCatalog& catalog, const QString& name) {
    for (const WindowEntry& entry : catalog) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace pelx
