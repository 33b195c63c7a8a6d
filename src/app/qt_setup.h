#pragma once

class QApplication;
class QTranslator;

namespace pelx {

// What the program sets up in Qt before its first window: Qt's own texts (the
// buttons of the message boxes, the edit menus) in Chinese through `translator`,
// the free faces for the classic font names, and the application's icon.
void setUpQt(QApplication& application, QTranslator& translator);

}  // namespace pelx
