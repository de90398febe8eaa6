/*
 * Wires the edit, arrange, convert and toolbar menu actions of TMainDrawFrm to handlers that act
 * on Drawing and then call Redraw. Every connection goes through Commands(): Slot for a plain
 * member handler, Call for a lambda that passes the sending action, so one handler can serve two
 * actions and tell them apart by comparing the sender. Menus recompute their enabled and checked
 * state in aboutToShow handlers (Edit1Click, ToolsClick, ConvertPUMPopup) instead of keeping it
 * current. The kConvertRows table decides which conversion items are enabled for the kind of
 * HotShape, and the conversion handlers branch on that same kind.
 */
#include "drawing/MainLite.h"

#include "drawing/GridDlg.h"
#include "drawing/MainLiteHelpers.h"
#include "drawing/Text.h"
#include "drawing/ZqPanels.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Number of points passed to ConvertToStar by the star menu item.
constexpr int kStarPoints = 12;

// One row per convert-menu item, listing the shape kinds for which that item is enabled.
// ConvertPUMPopup indexes its action array by int(Item), so the enum order must match that array's
// order.
struct TConvertRow {
  TConvertItem Item;
  std::vector<int32_t> Kinds;
};
// A kind missing from a row leaves that item disabled. A kind may appear in several rows: for
// example, skPolygon enables Polyline, OpenCurve and ClosedCurve.
const TConvertRow kConvertRows[] = {
    {TConvertItem::Polygon, {skPolyline, skOpenChain, skClosedChain, skClosedChainConverted, skOpenPolygon}},
    {TConvertItem::Polyline, {skPolygon, skRectangle, skCurve, skOpenChain, skClosedChain, skFilledOpenChain}},
    {TConvertItem::OpenCurve,
     {skPolygon, skRectangle, skEllipse, skPolyline, skLine, skClosedChain, skClosedChainConverted, skOpenPolygon}},
    {TConvertItem::ClosedCurve, {skPolygon, skRectangle, skPolyline, skOpenChain, skFilledOpenChain, skOpenPolygon}},
    {TConvertItem::Pentagon, {skEllipse}},
    {TConvertItem::Hexagon, {skEllipse}},
    {TConvertItem::Star, {skEllipse}},
    {TConvertItem::EditText, {skText}},
    {TConvertItem::EditGrid, {skGraphPaper}},
};

// Linear search over a short list; the conversion handlers use it to branch on the hot shape's
// kind.
bool IsOneOf(int32_t Kind, std::initializer_list<int32_t> Kinds)
{
  return std::find(Kinds.begin(), Kinds.end(), Kind) != Kinds.end();
}

}  // namespace

// Finds the row for Item and reports whether Kind is listed in it. An Item with no row gives
// false. Example: (EditText, skText) gives true; (EditText, skEllipse) gives false.
bool ConvertItemEnabled(TConvertItem Item, int32_t Kind)
{
  for (const TConvertRow &row : kConvertRows)
    if (row.Item == Item)
      return std::find(row.Kinds.begin(), row.Kinds.end(), Kind) != row.Kinds.end();
  return false;
}

// Each table entry connects every listed action to one handler, so a menu item and its toolbar
// button run the same code.
void TMainDrawFrm::ConnectEditCommands()
{
  connect(Edit1, &QMenu::aboutToShow, this, Commands().Slot(this, &TMainDrawFrm::Edit1Click));
  const std::pair<std::vector<QAction *>, void (TMainDrawFrm::*)()> commands[] = {
      {{Undo1, UndoBtn}, &TMainDrawFrm::Undo1Click},
      {{Cut1, CutBtn}, &TMainDrawFrm::CutBtnClick},
      {{Copy1, CopyBtn}, &TMainDrawFrm::CopyBtnClick},
      {{Paste1, PasteBtn}, &TMainDrawFrm::PasteBtnClick},
      {{Selectall1}, &TMainDrawFrm::Selectall1Click},
      {{Clearbackgroundpicture1}, &TMainDrawFrm::Clearbackgroundpicture1Click},
      {{GroupBtn}, &TMainDrawFrm::GroupBtnClick},
      {{UnGroupBtn}, &TMainDrawFrm::UnGroupBtnClick},
      {{ToFrontBtn}, &TMainDrawFrm::ToFrontBtnClick},
      {{ToBackBtn}, &TMainDrawFrm::ToBackBtnClick},
      {{MoveUpBtn}, &TMainDrawFrm::MoveUpBtnClick},
      {{MoveBackBtn}, &TMainDrawFrm::MoveBackBtnClick},
      {{Converttopolygon1}, &TMainDrawFrm::Converttopolygon1Click},
      {{ConvertToPolyline1}, &TMainDrawFrm::ConvertToPolyline1Click},
      {{ConvertToOpenCurve1}, &TMainDrawFrm::ConvertToOpenCurve1Click},
      {{ConvertToClosedCurve1}, &TMainDrawFrm::ConvertToClosedCurve1Click},
      {{Coverttostar1}, &TMainDrawFrm::Coverttostar1Click},
      {{EditText1}, &TMainDrawFrm::EditText1Click},
      {{Editgrid1}, &TMainDrawFrm::Editgrid1Click},
  };
  for (const auto &[items, handler] : commands)
    for (QAction *item : items)
      connect(item, &QAction::triggered, this, Commands().Slot(this, handler));
  // Pentagon and hexagon share CircleToRegPoly, which passes the sending action's data value to
  // ConvertToRegular.
  for (QAction *item : {Converttopentagon1, Converttohexagon1})
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { CircleToRegPoly(item); }));
  connect(ConvertPUM, &QMenu::aboutToShow, this, Commands().Slot(this, &TMainDrawFrm::ConvertPUMPopup));
  // The modifier state is read when the action fires, so Shift held at click time selects the
  // 90-degree step.
  for (QAction *item : {RotateBtn, RotateCWBtn})
    connect(item, &QAction::triggered, this,
            Commands().Call([this, item] { RotateBtnClick(item, QGuiApplication::queryKeyboardModifiers()); }));
  // Both mirror actions reach HMirrorBtnClick, which tests for VMirrorBtn to pick the axis.
  for (QAction *item : {HMirrorBtn, VMirrorBtn})
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { HMirrorBtnClick(item); }));
  // One handler serves every entry of each dropdown through the menu's triggered signal; the
  // entry's data value says which style or line end was picked.
  connect(LineStyleBtn->menu(), &QMenu::triggered, this, Commands().Slot(this, &TMainDrawFrm::LineStyle1Click));
  connect(LineEndBtn->menu(), &QMenu::triggered, this, Commands().Slot(this, &TMainDrawFrm::LineEndStyle1Click));
}

void TMainDrawFrm::ConnectToolbarCommands()
{
  connect(Tools, &QMenu::aboutToShow, this, Commands().Slot(this, &TMainDrawFrm::ToolsClick));
  connect(Rotate1, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::RotToolbarBtnClick));
  // visibilityChanged(false) can also come from the window being minimised; requiring isHidden
  // limits the reaction to an explicit hide, which turns the rotation centre off.
  connect(RotateToolbar, &QToolBar::visibilityChanged, this, Commands().Call<bool>([this](bool Visible) {
    if (!Visible && RotateToolbar->isHidden())
      RotateToolbarClose();
  }));
  for (QAction *item : {Scale1, Align1})
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { Scale1Click(item); }));
  connect(RABTop1, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::RABTopBtnClick));
  connect(Polygon1, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::PolygonBtnClick));
  for (QAction *item : {ApplyRotBtn, ApplyToCopyBtn})
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { ApplyRotBtnClick(item); }));
  // On leaving the field, text that parses as a number becomes FAcceptedAngle, and anything else
  // restores the last accepted text. Example: "45" is kept, while "4x" reverts.
  connect(AngleEdit, &QLineEdit::editingFinished, this, Commands().Call([this] {
    if (AngleEditAcceptText(AngleEdit->text()))
      FAcceptedAngle = AngleEdit->text();
    else
      AngleEdit->setText(FAcceptedAngle);
  }));
  for (QAction *item : {ApplyScaleBtn, ApplyScaleCopyBtn})
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { ApplyScaleBtnClick(item); }));
  // Only keystrokes in the spin box's own line edit set FScaleTyped, so ScaleUpDnChange can tell a
  // typed value from an arrow step.
  if (QLineEdit *edit = ScaleUpDn->findChild<QLineEdit *>())
    connect(edit, &QLineEdit::textEdited, this, Commands().Call([this] { FScaleTyped = true; }));
  connect(ScaleUpDn, &QSpinBox::valueChanged, this, Commands().Slot(this, &TMainDrawFrm::ScaleUpDnChange));
  // Every action on the align toolbar goes to Center1Click, which passes the action's data value
  // to AlignSelection.
  connect(AlignToolbar, &QToolBar::actionTriggered, this, Commands().Slot(this, &TMainDrawFrm::Center1Click));
}

// Recomputes the Edit menu items each time it opens. The tab in the Undo caption puts "Ctrl+Z" in
// the menu's shortcut column.
void TMainDrawFrm::Edit1Click()
{
  const bool selected = Drawing->SelectedCount() > 0;
  Paste1->setEnabled(Drawing->ClipCount() > 0);
  Copy1->setEnabled(selected);
  Cut1->setEnabled(selected);
  Undo1->setEnabled(Drawing->CanUndo());
  Undo1->setText(Drawing->UndoCaption() + "\tCtrl+Z");
  Selectall1->setEnabled(Drawing->ShapeCount() > 0);
  Clearbackgroundpicture1->setEnabled(HasBackgroundPicture);
}

void TMainDrawFrm::Undo1Click()
{
  Drawing->Undo();
  ForgetHotShape();
  Redraw();
}

// The internal copy is not guarded. Only a failure of the metafile copy is caught and shown, and
// the internal copy stays in place.
void TMainDrawFrm::CopyBtnClick()
{
  Drawing->CopySelection();
  try {
    Drawing->CopyAsMetafile();
  } catch (const std::exception &Error) {
    Prompts().Plain(ErrorText(Error));
  }
}

// Copy must run before delete; in the reverse order nothing would be left selected to copy.
void TMainDrawFrm::CutBtnClick()
{
  Drawing->CopySelection();
  Drawing->DeleteSelection();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::PasteBtnClick()
{
  Drawing->Paste();
  Redraw();
}

void TMainDrawFrm::Selectall1Click()
{
  Drawing->SelectAll();
  Redraw();
}

void TMainDrawFrm::GroupBtnClick()
{
  // Grouping needs at least two selected shapes; otherwise the command does nothing.
  if (Drawing->SelectedCount() < 2)
    return;
  Drawing->GroupSelection();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::UnGroupBtnClick()
{
  // A result of -1 from SelectedGroup means there is nothing to ungroup, so the command is
  // ignored.
  if (Drawing->SelectedGroup() == -1)
    return;
  Drawing->UngroupSelection();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::ToFrontBtnClick()
{
  Drawing->BringToFront();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::ToBackBtnClick()
{
  Drawing->SendToBack();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::MoveUpBtnClick()
{
  Drawing->MoveForward();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::MoveBackBtnClick()
{
  Drawing->MoveBackward();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::RotateBtnClick(QAction *Sender, Qt::KeyboardModifiers Shift)
{
  // Example: Shift with RotateBtn rotates by -90; a plain RotateCWBtn click rotates by +10.
  const double step = Shift & Qt::ShiftModifier ? 90 : 10;
  Drawing->RotateSelection(Sender == RotateBtn ? -step : step);
  Redraw();
}

void TMainDrawFrm::HMirrorBtnClick(QAction *Sender)
{
  // Passes true for VMirrorBtn and false for HMirrorBtn.
  Drawing->MirrorSelection(Sender == VMirrorBtn);
  Redraw();
}

// Sets each check mark from the toolbar's actual visibility, so a toolbar closed without using the
// menu shows as unchecked.
void TMainDrawFrm::ToolsClick()
{
  const std::pair<QAction *, QToolBar *> items[] = {
      {Align1, AlignToolbar},   {Polygon1, PolygonToolbar}, {RABTop1, TentToolbar},
      {Rotate1, RotateToolbar}, {Scale1, ScaleToolbar},
  };
  for (const auto &[item, toolbar] : items)
    item->setChecked(!toolbar->isHidden());
}

void TMainDrawFrm::RotToolbarBtnClick()
{
  RotateToolbar->setVisible(Rotate1->isChecked());
  // The drawing's ShowCentre flag follows the rotate toolbar, so the centre is shown only while
  // the toolbar is open.
  Drawing->ShowCentre = Rotate1->isChecked();
  Redraw();
}

// Reached from the visibility hook when the toolbar is hidden. It leaves Rotate1's check mark
// alone, because ToolsClick resets it when the menu next opens.
void TMainDrawFrm::RotateToolbarClose()
{
  Drawing->ShowCentre = false;
  Redraw();
}

// Shared by Align1 and Scale1; the sender picks which toolbar follows its check state.
void TMainDrawFrm::Scale1Click(QAction *Sender)
{
  (Sender == Align1 ? AlignToolbar : ScaleToolbar)->setVisible(Sender->isChecked());
}

void TMainDrawFrm::RABTopBtnClick()
{
  TentToolbar->setVisible(RABTop1->isChecked());
}

void TMainDrawFrm::PolygonBtnClick()
{
  PolygonToolbar->setVisible(Polygon1->isChecked());
}

void TMainDrawFrm::AngleEditBeginEdit()
{
  FilterTempEditKeys(*AngleEdit);
}

// Each single-character key press goes through TempEditKeyPress. If the key comes back null, the
// hook returns true and swallows the press; otherwise the press passes on. Presses whose text is
// not exactly one character, such as arrow keys, are never filtered.
void TMainDrawFrm::FilterTempEditKeys(QLineEdit &Edit)
{
  new TEventHook(&Edit, Commands(), [this](QEvent *Event) {
    if (Event->type() != QEvent::KeyPress)
      return false;
    const QString text = static_cast<QKeyEvent *>(Event)->text();
    if (text.size() != 1)
      return false;
    QChar key = text[0];
    TempEditKeyPress(key);
    return key.isNull();
  });
}

// Nulls printable characters other than digits, '-' and '.'. Non-printable keys, including
// backspace and Enter, pass unchanged. Example: 'a' becomes null, while '7' is kept.
void TMainDrawFrm::TempEditKeyPress(QChar &Key)
{
  if (!(Key == '\b' || Key == '\r' || Key == '-' || Key == '.' || Key.isDigit()) && Key.isPrint())
    Key = QChar();
}

bool TMainDrawFrm::AngleEditAcceptText(const QString &NewText)
{
  bool ok = false;
  NewText.toDouble(&ok);
  return ok;
}

// The field's text is parsed again here. If it is not a number, nothing happens; ApplyToCopyBtn
// makes RotateSelectionAboutCentre act on a copy.
void TMainDrawFrm::ApplyRotBtnClick(QAction *Sender)
{
  bool ok = false;
  const double angle = AngleEdit->text().toDouble(&ok);
  if (!ok)
    return;
  Drawing->RotateSelectionAboutCentre(angle, Sender == ApplyToCopyBtn);
  Redraw();
}

// A typed value must pass ScaleUpDnAcceptText; the spin buttons reach the spin's whole range.
void TMainDrawFrm::ScaleUpDnChange(int Value)
{
  // The flag is cleared on every change, so it covers only the one value that was typed.
  const bool typed = FScaleTyped;
  FScaleTyped = false;
  // Example: a typed 250 fails the check, and the spin goes back to FAcceptedScale, say 100. An
  // arrow step skips the check.
  if (typed && !ScaleUpDnAcceptText(Value)) {
    // Blocking signals stops the restored value from re-entering this handler.
    const QSignalBlocker block(ScaleUpDn);
    ScaleUpDn->setValue(FAcceptedScale);
    return;
  }
  FAcceptedScale = Value;
}

// Accepts 10 to 200 inclusive. Only an accepted value updates the apply buttons, which are enabled
// only when shapes are selected.
bool TMainDrawFrm::ScaleUpDnAcceptText(int NewValue)
{
  if (NewValue < 10 || NewValue > 200)
    return false;
  const bool selected = Drawing->SelectedCount() > 0;
  ApplyScaleBtn->setEnabled(selected);
  ApplyScaleCopyBtn->setEnabled(selected);
  return true;
}

void TMainDrawFrm::ApplyScaleBtnClick(QAction *Sender)
{
  // Uses the spin's current value, not FAcceptedScale.
  Drawing->ScaleSelection(ScaleUpDn->value(), Sender == ApplyScaleCopyBtn);
  Redraw();
}

void TMainDrawFrm::Center1Click(QAction *Sender)
{
  Drawing->AlignSelection(Sender->data().toInt());
  Redraw();
}

void TMainDrawFrm::LineStyle1Click(QAction *Sender)
{
  // LineStyleOfTag maps the entry's data tag to a style and width pair.
  const TLineStyleItem item = LineStyleOfTag(Sender->data().toInt());
  Drawing->SetLineStyleWidth(item.Style, item.Width);
  Redraw();
}

void TMainDrawFrm::LineEndStyle1Click(QAction *Sender)
{
  Drawing->SetLineEnd(uint8_t(Sender->data().toInt()));
  Redraw();
}

void TMainDrawFrm::ConvertPUMPopup()
{
  QAction *const items[] = {Converttopolygon1,     ConvertToPolyline1, ConvertToOpenCurve1,
                            ConvertToClosedCurve1, Converttopentagon1, Converttohexagon1,
                            Coverttostar1,         EditText1,          Editgrid1};
  // Re-evaluated each time the popup opens, against the kind of HotShape.
  const int32_t kind = Drawing->ShapeKind(HotShape);
  for (const TConvertRow &row : kConvertRows)
    items[int(row.Item)]->setEnabled(ConvertItemEnabled(row.Item, kind));
}

// Both curve conversions end here, so the node tool becomes active whether or not the shape's kind
// matched a branch.
void TMainDrawFrm::NodeModeTool()
{
  Drawing->NodeMode = 1;
  Drawing->Tool = tlNode;
  NodeBtn->setChecked(true);
  Pic->setCursor(ToolCursor(tlNode));
  Redraw();
}

void TMainDrawFrm::Converttopolygon1Click()
{
  const int32_t kind = Drawing->ShapeKind(HotShape);
  // A kind in neither list leaves the shape unchanged, but it is still redrawn.
  if (IsOneOf(kind, {skPolyline, skOpenPolygon}))
    Drawing->ConvertToPolygon(HotShape);
  else if (IsOneOf(kind, {skOpenChain, skClosedChain, skClosedChainConverted}))
    Drawing->ConvertCurveToPolygon(HotShape, true);
  Redraw();
}

void TMainDrawFrm::ConvertToPolyline1Click()
{
  const int32_t kind = Drawing->ShapeKind(HotShape);
  // Polygon and rectangle become polylines by a kind change alone. Curve kinds are rebuilt through
  // ConvertCurveToPolygon with false, where the polygon conversion passes true.
  if (IsOneOf(kind, {skPolygon, skRectangle}))
    Drawing->SetShapeKind(HotShape, skOpenPolygon);
  else if (IsOneOf(kind, {skCurve, skOpenChain, skClosedChain, skClosedChainConverted, skFilledOpenChain}))
    Drawing->ConvertCurveToPolygon(HotShape, false);
  Redraw();
}

void TMainDrawFrm::ConvertToOpenCurve1Click()
{
  const int32_t kind = Drawing->ShapeKind(HotShape);
  // Ellipses and closed chains become open chains by relabelling; straight-edged kinds are rebuilt
  // as curves.
  if (IsOneOf(kind, {skPolygon, skRectangle, skPolyline, skLine, skOpenPolygon}))
    Drawing->ConvertToCurve(HotShape, false);
  else if (IsOneOf(kind, {skEllipse, skClosedChain, skClosedChainConverted}))
    Drawing->SetShapeKind(HotShape, skOpenChain);
  NodeModeTool();
}

void TMainDrawFrm::ConvertToClosedCurve1Click()
{
  const int32_t kind = Drawing->ShapeKind(HotShape);
  // Open chains are closed with CloseCurve, and an ellipse is relabelled skClosedChainConverted.
  if (IsOneOf(kind, {skPolygon, skRectangle, skPolyline, skOpenPolygon}))
    Drawing->ConvertToCurve(HotShape, true);
  else if (kind == skEllipse)
    Drawing->SetShapeKind(HotShape, skClosedChainConverted);
  else if (IsOneOf(kind, {skOpenChain, skFilledOpenChain}))
    Drawing->CloseCurve(HotShape);
  NodeModeTool();
}

void TMainDrawFrm::CircleToRegPoly(QAction *Sender)
{
  // A false result shows a message, and the redraw still runs.
  if (!Drawing->ConvertToRegular(HotShape, Sender->data().toInt()))
    Prompts().Information("Can't convert");
  Redraw();
}

void TMainDrawFrm::Coverttostar1Click()
{
  if (!Drawing->ConvertToStar(HotShape, kStarPoints))
    Prompts().Information("Can't convert");
  Redraw();
}

void TMainDrawFrm::EditText1Click()
{
  QString text;
  TFont font;
  // If the hot shape yields no text, the dialog keeps whatever it last held.
  if (Drawing->GetText(HotShape, text, font))
    TextFrm->LoadTextAndFont(font, text);
  // Cancelling leaves the shape unchanged; SelectTool and Redraw run either way.
  if (ShowModal(*TextFrm))
    Drawing->EditText(TextFrm->MemoText(), TextFrm->MemoFont(), HotShape);
  SelectTool();
  Redraw();
}

void TMainDrawFrm::Editgrid1Click()
{
  // Start values, kept if GetGridSpacing does not set them.
  int32_t spacing = 10, major = 0;
  Drawing->GetGridSpacing(HotShape, spacing, major);
  // A local dialog, destroyed when the method returns.
  TGridFrm dialog(Commands(), this);
  dialog.FSetSquareSize(spacing);
  dialog.FSetMajorLines(major);
  if (ShowModal(dialog))
    Drawing->SetGridSpacing(HotShape, dialog.FGetSquareSize(), dialog.FGetMajorLines());
  SelectTool();
  Redraw();
}
