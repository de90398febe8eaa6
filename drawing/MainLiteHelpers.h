#pragma once

// What the source files of the editor screen share.

#include "platform/gdi/Canvas.h"
#include "platform/gdi/GdiGeometry.h"
#include "platform/ui/Commands.h"

#include <QEvent>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>

// Where the palette's cells begin on PalPic, from its left edge.
constexpr int kPaletteLeft = 2;

void DrawLine(TCanvas &Canvas, TPoint A, TPoint B);
QString ErrorText(const std::exception &Error);

// Hands the events of one object to a function, which answers whether it took them; the
// function runs through Runner, as a command does.
class TEventHook : public QObject {
public:
  TEventHook(QObject *Watched, TCommandRunner Runner, std::function<bool(QEvent *)> Handler)
      : QObject(Watched), FRunner(std::move(Runner)), FHandler(std::move(Handler))
  {
    Watched->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *Event) override
  {
    bool taken = false;
    FRunner.Run([&] { taken = FHandler(Event); });
    return taken;
  }

private:
  TCommandRunner FRunner;
  std::function<bool(QEvent *)> FHandler;
};
