#pragma once

#include "platform/system/Guard.h"

#include <QByteArray>
#include <QMargins>
#include <QObject>
#include <QRect>

#include <optional>

class QWidget;

// Places a top-level window by its whole frame, title bar included, as the stored positions hold
// it. A window manager frames the window only once it is shown, so until the frame has appeared
// the window is fitted again whenever it is moved, sized, shown or activated; an exception that
// escapes the refit goes to Report.
class TWindowFrame : public QObject {
public:
  // Window is not owned; it must outlive this object.
  TWindowFrame(QWidget *Window, TErrorReport Report);

  // The frame on the primary screen's work area; the window maximised when there is no screen.
  void FitToWorkArea();
  void SetFrameBounds(const QRect &Bounds);
  // Puts the frame where a stored position says (PositionBounds over the screens' work areas);
  // false, with nothing changed, when the position is no use.
  bool SetStoredBounds(const QByteArray &Position);
  // The frame's bounds in the window's normal state, also while it is maximised.
  QRect NormalFrameBounds() const;
  // The position to store: NormalFrameBounds as PositionBytes.
  QByteArray StoredPosition() const;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  QMargins FrameMargins() const;
  void RefitFrame();

  TErrorReport FReport;
  QWidget *FWindow;
  // The bounds to keep the frame in until the window manager has framed the window.
  std::optional<QRect> FFrameBounds;
  QMargins FFittedMargins;
};
