/*
 * Loads the shape library, shows one category at a time with drawn thumbnails, and lets a list
 * entry be dragged onto the drawing. OpenShapeLibrary creates Library, takes the file and user
 * folder from the ini file when it exists, and fills the combo and the list. ConnectLibrary
 * installs event hooks on the list's viewport and on Pic. Through Commands(), those hooks route
 * presses, moves and drag events to the handlers here. A left press recorded by
 * LibListBoxMouseDown arms a drag, LibListBoxMouseMove starts it, and PicDragDrop adds the shape
 * of the list's current selected item at the snapped drop point.
 */
#include "drawing/MainLite.h"

#include "drawing/DrawingGlobals.h"
#include "drawing/MainLiteHelpers.h"
#include "drawing/PolyLib.h"
#include "drawing/ZqPanels.h"
#include "platform/gdi/PainterCanvas.h"
#include "platform/gdi/RecordingCanvas.h"
#include "platform/system/DataPaths.h"
#include "platform/system/IniFile.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QDrag>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>

namespace {

// The drag carries empty data under this type. The drop handlers check the drag's source, not its
// data.
const char kLibShapeMime[] = "application/x-whrln-library-shape";
constexpr int kLargeItemHeight = 60;
constexpr int kSmallItemHeight = 40;
// The library panel is given this width once, on the window's first show.
constexpr int kLibPanelWidth = 200;

// A path from the ini file, written the Windows way; a relative one counts from the program folder.
QString IniPath(const QString &Value)
{
  // Backslashes become slashes first, so "lib\a.sdl" is read as "lib/a.sdl" and resolved under
  // ProgramDir(). An empty value stays empty, which callers treat as no setting.
  const QString path = QString(Value).replace('\\', '/');
  if (path.isEmpty() || QDir::isAbsolutePath(path))
    return path;
  return ResolveDataPath(ProgramDir(), path);
}

}  // namespace

TRect ThumbnailRect(int32_t W, int32_t H, const TRect &R)
{
  // a is width over height. A zero height is treated as square, which avoids a division by zero.
  const double a = H == 0 ? 1.0 : double(W) / H;
  const int32_t full = R.Height();
  TRect r = R;
  // A picture that fits the row keeps its size and is centred vertically. A wider one is scaled to
  // full width. With full 40, W 100 and H 50, a is 2, so the height becomes 20, the width 40, and
  // the top moves down 10. A taller one keeps full height, and its width is full times a.
  if (full >= H && full >= W) {
    r.Right = r.Left + Round(H * a);
    r.Top += (full - H) / 2;
    r.Bottom = r.Top + H;
  } else if (H < W) {
    const int32_t height = Round(full / a);
    r.Right = r.Left + full;
    r.Top += (full - height) / 2;
    r.Bottom = r.Top + height;
  } else
    r.Right = r.Left + Round(full * a);
  return r;
}

void LibraryThumbnail(TPolygon &Shape, TCanvas &Canvas, TRect &R)
{
  const double s = BaseScale;
  // The shape's millimetre bounds, converted to pixels at BaseScale.
  const int32_t w = Round(s * (Shape.MMBounds.Right - Shape.MMBounds.Left));
  const int32_t h = Round(s * (Shape.MMBounds.Bottom - Shape.MMBounds.Top));
  // R is narrowed even for a shape with no area, so the name drawn after r.Right still lines up.
  R = ThumbnailRect(w, h, R);
  if (w <= 0 || h <= 0)
    return;
  // The shape is recorded once at its natural size and then played back into the narrowed R.
  TRecordingCanvas metafile(w, h, Canvas.LogPixelsX(), Canvas.LogPixelsY());
  Shape.Draw(metafile, s, 0, 0);
  metafile.PlayInto(Canvas, R);
}

void TMainDrawFrm::ConnectLibrary()
{
  connect(LibCombo, &QComboBox::activated, this, Commands().Slot(this, &TMainDrawFrm::LibComboClick));
  connect(ShowLibrary1, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::ShowLibrary1Click));
  for (QAction *item : {SmallThumbs, LargeThumbs})
    connect(item, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::LargeThumbsClick));
  // The panel also reports being hidden when the window goes (a screen switch, minimising); only
  // its own close button hides the panel itself.
  connect(LibPanel, &QDockWidget::visibilityChanged, this, Commands().Call<bool>([this](bool Visible) {
    if (!Visible && LibPanel->isHidden())
      LibPanelClose();
  }));
  // Press and move events are handled but then passed on, so the list keeps its own selection.
  // Drag enter and move events are consumed and accepted only for drags from the list itself.
  // Drops onto the list do nothing.
  new TEventHook(LibListBox->viewport(), Commands(), [this](QEvent *Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
      const auto *mouse = static_cast<QMouseEvent *>(Event);
      LibListBoxMouseDown(mouse->button(), mouse->position().toPoint());
      return false;
    }
    case QEvent::MouseMove: {
      const auto *mouse = static_cast<QMouseEvent *>(Event);
      LibListBoxMouseMove(mouse->buttons(), mouse->position().toPoint());
      return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto *drag = static_cast<QDragMoveEvent *>(Event);
      drag->setAccepted(LibListBoxDragOver(drag->source()));
      return true;
    }
    case QEvent::Drop:
      Event->ignore();
      return true;
    default:
      return false;
    }
  });
  // Pic takes only drag events here. Everything else returns false and goes on to Pic's other
  // handlers.
  new TEventHook(Pic, Commands(), [this](QEvent *Event) {
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto *drag = static_cast<QDragMoveEvent *>(Event);
      drag->setAccepted(PicDragOver(drag->source()));
      return true;
    }
    case QEvent::Drop: {
      auto *drop = static_cast<QDropEvent *>(Event);
      const QPoint at = drop->position().toPoint();
      PicDragDrop(drop->source(), at.x(), at.y());
      drop->acceptProposedAction();
      return true;
    }
    default:
      return false;
    }
  });
}

void TMainDrawFrm::OpenShapeLibrary()
{
  // Load errors are shown as error prompts through this callback.
  Library = std::make_unique<TPolyLib>([this](const QString &Message) { Prompts().Error(Message); });
  Library->ListBox = LibListBox;
  const QString iniName = ResolveDataPath(ProgramDir(), "Whrln.ini");
  const QString defaultFile = ResolveDataPath(ProgramDir(), "library/WhlLib.sdl");
  // The defaults are set first: no user folder and the library file in the program's library
  // folder. The ini file, if present, replaces each of them.
  UserDir.clear();
  LibraryFile = defaultFile;
  if (QFileInfo::exists(iniName)) {
    const TIniFile ini(iniName);
    UserDir = IniPath(ini.ReadString("UserDir", "dir", {}));
    // An empty filename entry keeps the default file.
    if (const QString file = IniPath(ini.ReadString("picture library", "filename", {})); !file.isEmpty())
      LibraryFile = file;
  }
  // If the file is missing, an error is shown and the combo and list are left as they were.
  if (!QFileInfo::exists(LibraryFile)) {
    Prompts().Error("library file " + LibraryFile + " not found");
    return;
  }
  Library->LoadFromFile(LibraryFile);
  LibCombo->clear();
  LibCombo->addItems(Library->Categories);
  LibCombo->setCurrentIndex(0);
  // The list shows category 0, matching the combo's index, and its first row is made current when
  // there is one.
  Library->FillList(0);
  if (LibListBox->count() > 0)
    LibListBox->setCurrentRow(0);
}

void TMainDrawFrm::LibComboClick()
{
  // The list is refilled for the chosen category and focus moves to it, so the keyboard can browse
  // at once.
  Library->FillList(LibCombo->currentIndex());
  LibListBox->setFocus();
  if (LibListBox->count() > 0)
    LibListBox->setCurrentRow(0);
}

int TMainDrawFrm::LibItemHeight() const
{
  return LargeThumbs->isChecked() ? kLargeItemHeight : kSmallItemHeight;
}

void TMainDrawFrm::LargeThumbsClick()
{
  // An invalid index marks every row's size as changed, so the list measures its rows again after
  // either thumbnail size is chosen.
  Q_EMIT LibListBox->itemDelegate()->sizeHintChanged(QModelIndex());
}

void TMainDrawFrm::LibListBoxDrawItem(QPainter &Painter, int Index, const QRect &Rect, bool Selected)
{
  Painter.fillRect(Rect, Qt::white);
  // The thumbnail area is inset 2 pixels at the sides and 1 pixel at the top and bottom.
  // LibraryThumbnail then narrows it to the picture's width.
  TRect r{Rect.left() + 2, Rect.top() + 1, Rect.left() + Rect.width() - 2, Rect.top() + Rect.height() - 1};
  if (TLibShape *entry = LibShapeOf(LibListBox->item(Index))) {
    TPainterCanvas canvas(Painter, 96, 96);
    LibraryThumbnail(*entry->Shape, canvas, r);
  }
  if (!ShowNames)
    return;
  // The name starts 4 pixels right of the thumbnail and is cut with an ellipsis if it is too wide.
  const QRect text(r.Right + 4, Rect.top(), Rect.right() - r.Right - 4, Rect.height());
  Painter.setPen(Selected ? Qt::red : Qt::black);
  Painter.setFont(LibListBox->font());
  const QString name = LibListBox->item(Index)->text();
  Painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   Painter.fontMetrics().elidedText(name, Qt::ElideRight, text.width()));
}

void TMainDrawFrm::LibListBoxMouseDown(Qt::MouseButton Button, QPoint At)
{
  // Only a left press arms a drag; a press with any other button disarms it.
  FLibPressed = Button == Qt::LeftButton;
  FLibPressAt = At;
}

// The drag begins once the pointer has gone the system's distance from the press.
void TMainDrawFrm::LibListBoxMouseMove(Qt::MouseButtons Buttons, QPoint At)
{
  if (!FLibPressed || !(Buttons & Qt::LeftButton) ||
      (At - FLibPressAt).manhattanLength() < QApplication::startDragDistance())
    return;
  // The drag is disarmed before exec, so a new drag needs a new press.
  FLibPressed = false;
  auto *drag = new QDrag(LibListBox);
  auto *data = new QMimeData;
  data->setData(kLibShapeMime, {});
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

bool TMainDrawFrm::LibListBoxDragOver(const QObject *Source) const
{
  // Drags that start anywhere but the library list are refused.
  return Source == LibListBox;
}

bool TMainDrawFrm::PicDragOver(const QObject *Source) const
{
  return Source == LibListBox;
}

void TMainDrawFrm::PicDragDrop(const QObject *Source, int32_t X, int32_t Y)
{
  if (Source != LibListBox)
    return;
  const QListWidgetItem *item = LibListBox->currentItem();
  // An item that is current but not selected is not dropped.
  const TLibShape *entry = item && item->isSelected() ? LibShapeOf(item) : nullptr;
  if (!entry)
    return;
  // The drop point is snapped to the grid when snapping is on. After the shape is added, the
  // select tool is chosen and Pic gets focus.
  Snap(X, Y);
  Drawing->AddLibraryShape(entry->Shape.get(), X, Y);
  SelectTool();
  Redraw();
  Pic->setFocus();
}

// The panel gets its width once the window has one, wide enough for the names.
void TMainDrawFrm::showEvent(QShowEvent *Event)
{
  QMainWindow::showEvent(Event);
  // FLibPanelSized stops later shows, such as a restore after minimising, from resetting the
  // panel's width.
  if (FLibPanelSized)
    return;
  FLibPanelSized = true;
  resizeDocks({LibPanel}, {kLibPanelWidth}, Qt::Horizontal);
}

void TMainDrawFrm::ShowLibrary1Click()
{
  LibPanel->setVisible(ShowLibrary1->isChecked());
}

void TMainDrawFrm::LibPanelClose()
{
  // This keeps the menu check in step when the panel is closed by its own button. setChecked does
  // not emit triggered, so ShowLibrary1Click does not run again.
  ShowLibrary1->setChecked(false);
}
