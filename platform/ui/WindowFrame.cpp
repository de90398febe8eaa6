/*
 * Positions a window so that its whole frame, not just its client area, fills the given bounds.
 * SetFrameBounds fits using whatever frame margins are known. While none are known it keeps the
 * bounds, and the event filter calls RefitFrame on later moves, resizes, shows and activations
 * until margins appear and can be subtracted. Stored positions are read through PositionBounds and
 * written through PositionBytes.
 */
#include "platform/ui/WindowFrame.h"

#include "platform/system/WindowPosition.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TWindowFrame::TWindowFrame(QWidget *Window, TErrorReport Report) : FReport(std::move(Report)), FWindow(Window)
{
  FWindow->installEventFilter(this);
}

void TWindowFrame::FitToWorkArea()
{
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    SetFrameBounds(screen->availableGeometry());
  else
    FWindow->setWindowState(FWindow->windowState() | Qt::WindowMaximized);
}

void TWindowFrame::SetFrameBounds(const QRect &Bounds)
{
  FFrameBounds = Bounds;
  // The margins taken now are what RefitFrame later compares against.
  FFittedMargins = FrameMargins();
  if (FFittedMargins.isNull()) {
    // Placed by its frame's corner, so that a window manager puts the frame there.
    FWindow->move(Bounds.topLeft());
    FWindow->resize(Bounds.size());
  } else {
    // The client rectangle is the bounds less the margins: bounds 0,0 1000×800 with margins
    // 1,30,1,1 give 1,30 998×769. Once the window is fitted with a real frame, the bounds are
    // dropped and refits stop.
    FWindow->setGeometry(Bounds.marginsRemoved(FFittedMargins));
    FFrameBounds.reset();
  }
}

bool TWindowFrame::SetStoredBounds(const QByteArray &Position)
{
  QList<QRect> workAreas;
  // Each screen's work area, not only the primary screen's, is passed on.
  for (const QScreen *screen : QGuiApplication::screens())
    workAreas << screen->availableGeometry();
  const std::optional<QRect> bounds = PositionBounds(Position, workAreas);
  if (bounds)
    SetFrameBounds(*bounds);
  return bounds.has_value();
}

QRect TWindowFrame::NormalFrameBounds() const
{
  // normalGeometry is the client area of the restored window, so the current margins are added to
  // get its frame.
  return FWindow->normalGeometry().marginsAdded(FrameMargins());
}

QByteArray TWindowFrame::StoredPosition() const
{
  return PositionBytes(NormalFrameBounds());
}

bool TWindowFrame::eventFilter(QObject *Watched, QEvent *Event)
{
  if (Watched == FWindow) {
    switch (Event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowActivate:
      RunGuarded(FReport, [this] { RefitFrame(); });
      break;
    default:
      break;
    }
  }
  // The event is always passed on; the filter only watches.
  return QObject::eventFilter(Watched, Event);
}

QMargins TWindowFrame::FrameMargins() const
{
  const QRect frame = FWindow->frameGeometry(), client = FWindow->geometry();
  // Both sides use right() and bottom(), so the inclusive edges cancel out. Without a frame every
  // margin is 0 and the result is null.
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// Once the window manager has put its frame around the window, the frame is fitted to the bounds.
void TWindowFrame::RefitFrame()
{
  // The margin check stops the refit from repeating: the move it causes raises another Move event,
  // but by then the margins equal the ones just fitted.
  if (FFrameBounds && FrameMargins() != FFittedMargins)
    SetFrameBounds(*FFrameBounds);
}
