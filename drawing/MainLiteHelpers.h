#pragma once

// What the source files of the editor screen share.

#include "platform/gdi/Canvas.h"
#include "platform/gdi/GdiGeometry.h"

#include <QEvent>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>

// Where the palette's cells begin on PalPic, from its left edge.
constexpr int kPaletteLeft = 2;

void DrawLine(TCanvas &Canvas, TPoint A, TPoint B);
QString ErrorText(const std::exception &Error);

// Hands the events of one object to a function, which answers whether it took them.
class TEventHook : public QObject {
public:
  TEventHook(QObject *Watched, std::function<bool(QEvent *)> Handler) : QObject(Watched), FHandler(std::move(Handler))
  {
    Watched->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *Event) override { return FHandler(Event); }

private:
  std::function<bool(QEvent *)> FHandler;
};
