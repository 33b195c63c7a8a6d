#pragma once

class QWidget;

namespace pelx {

// The sheet a widget is part of: the nearest sub-window of a client area that
// holds it, or else its window. The keyboard moves between sheets only by the
// frame's own keys (Ctrl+Tab), never by Tab.
QWidget* sheetOf(QWidget* widget);

// The widget Tab (or Shift+Tab, `forward` false) reaches from `from` within its
// sheet, wrapping at the sheet's end, passing over `passOver` and what it holds;
// nullptr when the sheet has no other stop.
QWidget* nextTabStop(QWidget* from, bool forward, const QWidget* passOver);

}  // namespace pelx
