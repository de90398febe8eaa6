/*
 * Handles the file, print and help commands of TMainDrawFrm: new, open, save, save as, recent
 * files, background picture import, metafile export, printing and page size. FileName holds the
 * current path, empty for an untitled drawing, and is set only by Opened and cleared only by
 * New1Click. UserDir remembers the folder of the last successful open or save as. Commands that
 * would drop unsaved changes call ConfirmDiscard first; its Yes answer saves through SaveOrAsk,
 * which falls back to Save As for an untitled drawing. Filters are written as '|'-separated
 * caption and pattern pairs and converted by QtFileFilter before reaching the prompts.
 */
#include "drawing/MainLite.h"

#include "drawing/DrawingGlobals.h"
#include "drawing/MFPrntPreview.h"
#include "drawing/MainLiteHelpers.h"
#include "platform/html/HelpRouter.h"
#include "platform/print/Printers.h"
#include "platform/system/Registry.h"
#include "platform/system/SafeSave.h"
#include "platform/ui/Commands.h"
#include "platform/ui/MRUList.h"
#include "platform/ui/Prompts.h"

#include <QFileInfo>
#include <QMenu>

namespace {

const char kTitle[] = "Vorlen on Whirlane Rides";
const char kOpenFilter[] = "Science diagram files(*.sd)|*.sd";
const char kSaveFilter[] = "Picture files(*.sd)|*.sd";
const char kMetafileFilter[] = "windows metafile(*.emf)|*.emf";
const char kPictureFilter[] = "All (*.jpg;*.jpeg;*.bmp;)|*.jpg;*.jpeg;*.bmp;|JPEG Image File (*.jpg)|*.jpg|"
                              "JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp";

}  // namespace

// Decodes what() as UTF-8.
QString ErrorText(const std::exception &Error)
{
  return QString::fromUtf8(Error.what());
}

// Keeps F when its extension already matches, ignoring case; otherwise replaces the extension or
// appends one. A dot counts only after the last '/'. Example: "a/pic.SD" stays, "a/pic.txt" gives
// "a/pic.sd", and "a.b/pic" gives "a.b/pic.sd".
QString ForcedExtension(const QString &F, const QString &Extension)
{
  const int slash = int(F.lastIndexOf('/'));
  const int dot = int(F.lastIndexOf('.'));
  const bool hasExtension = dot > slash;
  if (hasExtension && F.mid(dot).toUpper() == Extension.toUpper())
    return F;
  return (hasExtension ? F.left(dot) : F) + Extension;
}

// Turns each caption and pattern pair into one Qt filter line, joining the patterns with spaces
// and dropping empty ones. A caption ending in parentheses has their content replaced by the
// patterns; otherwise the patterns are appended. An unpaired trailing part is dropped. Example:
// "All (*.jpg;*.jpeg;*.bmp;)|*.jpg;*.jpeg;*.bmp;" gives "All (*.jpg *.jpeg *.bmp)".
QString QtFileFilter(const QString &WindowsFilter)
{
  const QStringList parts = WindowsFilter.split('|');
  QStringList lines;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
    const QString &caption = parts[i];
    const int open = int(caption.lastIndexOf('('));
    lines << (open >= 0 && caption.endsWith(')') ? caption.left(open + 1) + patterns + ")"
                                                 : caption + " (" + patterns + ")");
  }
  return lines.join('\n');
}

void TMainDrawFrm::ConnectFileCommands()
{
  for (QAction *item : {New1, NewBtn})
    connect(item, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::New1Click));
  for (QAction *item : {Open1, OpenBtn})
    connect(item, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::Open1Click));
  for (QAction *item : {Save1, SaveBtn})
    connect(item, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::Save1Click));
  connect(SaveAs1, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::SaveAs1Click));
  // Recent-file clicks run through Commands() like the connected actions.
  MRUFiles->OnClick = [this](const QString &File) { Commands().Run([&] { MRUClick(File); }); };
  connect(Import1, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::Import1Click));
  connect(Export1, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::Export1Click));
  for (QAction *item : {PrintAll1, PrintBtn})
    connect(item, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::PrintAll1Click));
  connect(PrintSelected, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::PrintSelectedClick));
  for (QAction *item : {A41, A31})
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { DoPageSetup(item); }));
  connect(File1, &QMenu::aboutToShow, this, Commands().Slot(this, &TMainDrawFrm::File1Click));
  connect(HelpBtn, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::HelpBtnClick));
}

void TMainDrawFrm::SetTitle(const QString &File)
{
  window()->setWindowTitle(File.isEmpty() ? QString(kTitle) : QString(kTitle) + " - " + File);
}

// True means the caller may proceed: after a successful save or a No answer. Cancel or a failed
// save gives false.
bool TMainDrawFrm::AnswerSavePrompt(const QString &Text)
{
  switch (Prompts().YesNoCancel(Text)) {
  case TPromptAnswer::Yes:
    return SaveOrAsk();
  case TPromptAnswer::No:
    return true;
  default:
    return false;
  }
}

bool TMainDrawFrm::ConfirmDiscard()
{
  // With no unsaved changes, the caller proceeds without a prompt.
  if (!Drawing->DrawingChanged())
    return true;
  return AnswerSavePrompt((FileName.isEmpty() ? QString("Untitled") : FileName) +
                          " has changed.\rDo you want to save the changes?");
}

bool TMainDrawFrm::ConfirmExit()
{
  // Exit still asks for confirmation when nothing has changed.
  if (!Drawing->DrawingChanged())
    return Prompts().Confirm("Exit program");
  return AnswerSavePrompt((FileName.isEmpty() ? QString("The current file") : FileName) +
                          " has changed.\rDo you want to save the changes?");
}

// True only when the drawing was written.
bool TMainDrawFrm::SaveOrAsk()
{
  if (FileName.isEmpty())
    return SaveAsDrawing();
  try {
    SaveDrawing(FileName);
    return true;
  } catch (const EWriteError &Error) {
    Prompts().Error(ErrorText(Error));
    return false;
  }
}

QString TMainDrawFrm::AskSaveName(const QString &Title, const QString &Filter, const QString &Extension)
{
  // The extension goes to the prompt without its leading dot, so ".sd" becomes "sd".
  const QString chosen = Prompts().SaveFileName({Title, UserDir, QtFileFilter(Filter), Extension.mid(1)});
  if (chosen.isEmpty())
    return {};
  // The forced extension is added before the exists check, so the replace question covers the name
  // that will be written.
  const QString target = ForcedExtension(chosen, Extension);
  if (QFileInfo::exists(target) && !Prompts().Confirm(target + " already exists.\rDo you want to replace it?"))
    return {};
  return target;
}

bool TMainDrawFrm::SaveAsDrawing()
{
  // FileName, UserDir and the recent list change only after a successful write; a cancel or a
  // failure leaves them as they were.
  const QString target = AskSaveName("Save as", kSaveFilter, ".sd");
  if (target.isEmpty())
    return false;
  try {
    SaveDrawing(target);
  } catch (const EWriteError &Error) {
    Prompts().Error(ErrorText(Error));
    return false;
  }
  Opened(target);
  UserDir = QFileInfo(target).absolutePath();
  MRUFiles->Add(target);
  return true;
}

void TMainDrawFrm::SaveDrawing(const QString &File)
{
  Drawing->SaveToFile(File);
}

// Any std::exception is shown and gives false. The hot shape, tool and view stay untouched in that
// case.
bool TMainDrawFrm::LoadDrawing(const QString &File)
{
  try {
    Drawing->LoadFromFile(File);
  } catch (const std::exception &Error) {
    Prompts().Error(ErrorText(Error));
    return false;
  }
  ForgetHotShape();
  SelectTool();
  Redraw();
  return true;
}

// File became the current drawing, saved as it is.
void TMainDrawFrm::Opened(const QString &File)
{
  SetTitle(File);
  FileName = File;
}

void TMainDrawFrm::New1Click()
{
  if (!ConfirmDiscard())
    return;
  Drawing->Clear();
  SetTitle({});
  FileName.clear();
  ForgetHotShape();
  SelectTool();
  Redraw();
}

void TMainDrawFrm::Open1Click()
{
  if (!ConfirmDiscard())
    return;
  const QString file = Prompts().OpenFileName({{}, UserDir, QtFileFilter(kOpenFilter), {}});
  // UserDir and the recent list are updated only after a successful load.
  if (file.isEmpty() || !LoadDrawing(file))
    return;
  UserDir = QFileInfo(file).absolutePath();
  Opened(file);
  MRUFiles->Add(file);
}

// A write error is not caught here, unlike in Save As: it goes on to the command runner's error box.
void TMainDrawFrm::Save1Click()
{
  if (FileName.isEmpty())
    SaveAsDrawing();
  else
    SaveDrawing(FileName);
}

void TMainDrawFrm::SaveAs1Click()
{
  SaveAsDrawing();
}

void TMainDrawFrm::MRUClick(const QString &Filename)
{
  // A missing file is ignored without a message. Unlike Open1Click, a successful load here leaves
  // UserDir and the recent list unchanged.
  if (!QFileInfo::exists(Filename) || !ConfirmDiscard())
    return;
  if (LoadDrawing(Filename))
    Opened(Filename);
}

void TMainDrawFrm::LoadMRU()
{
  // LoadMRU and SaveMRU must use the same key and name to round-trip the list.
  MRUFiles->LoadFromRegIni(ProgramSettingsKey, "MRUList");
}

void TMainDrawFrm::SaveMRU()
{
  MRUFiles->SaveToRegIni(ProgramSettingsKey, "MRUList");
}

void TMainDrawFrm::Import1Click()
{
  const QString file = Prompts().OpenFileName({{}, {}, QtFileFilter(kPictureFilter), {}});
  if (file.isEmpty())
    return;
  try {
    // On a picture error, the message is shown and HasBackgroundPicture is read back from the
    // drawing, so the flag matches whatever picture remains.
    Drawing->LoadBackPicture(file);
  } catch (const EPictureError &Error) {
    Prompts().Error(ErrorText(Error));
  }
  HasBackgroundPicture = Drawing->HasBackPicture();
  Redraw();
}

void TMainDrawFrm::Clearbackgroundpicture1Click()
{
  Drawing->ClearBackPicture();
  HasBackgroundPicture = false;
  Redraw();
}

void TMainDrawFrm::Export1Click()
{
  const QString target = AskSaveName("Export as metafile", kMetafileFilter, ".emf");
  if (target.isEmpty())
    return;
  try {
    Drawing->ExportMetafile(target);
  } catch (const EWriteError &Error) {
    Prompts().Error(ErrorText(Error));
  }
}

void TMainDrawFrm::PrintAll1Click()
{
  // The frame's screen rectangle inset by 50 pixels on each side sizes the preview. The flag is
  // false here and true in PrintSelectedClick.
  TMFPrntPrevFrm preview(this, false, *Drawing, Prompts(), PrintUserName());
  preview.SetJobTitle(DrawingName());
  preview.setGeometry(QRect(mapToGlobal(QPoint(0, 0)), size()).adjusted(50, 50, -50, -50));
  ShowModal(preview);
}

void TMainDrawFrm::PrintSelectedClick()
{
  TMFPrntPrevFrm preview(this, true, *Drawing, Prompts(), PrintUserName());
  preview.SetJobTitle(DrawingName());
  ShowModal(preview);
}

QString TMainDrawFrm::PrintUserName() const
{
  // Empty when no print user is set.
  return FPrintUser ? FPrintUser->Name : QString();
}

QString TMainDrawFrm::DrawingName() const
{
  // Only the file part of the path is used, without its folder.
  return FileName.isEmpty() ? QString("Untitled") : QFileInfo(FileName).fileName();
}

void TMainDrawFrm::DoPageSetup(QAction *Sender)
{
  // The sender picks A3 or A4. It is checked even when the size does not change, and
  // ZoomComboClick runs only when it does.
  const bool a3 = Sender == A31;
  const int32_t width = a3 ? kA3PageWidth : kA4PageWidth, height = a3 ? kA3PageHeight : kA4PageHeight;
  Sender->setChecked(true);
  if (PageWidth == width && PageHeight == height)
    return;
  PageWidth = width;
  PageHeight = height;
  ZoomComboClick();
}

void TMainDrawFrm::File1Click()
{
  // Save is enabled only for a changed drawing; Export and Print Selected need a selection.
  Save1->setEnabled(Drawing->DrawingChanged());
  const bool selected = Drawing->SelectedCount() > 0;
  Export1->setEnabled(selected);
  PrintSelected->setEnabled(selected);
}

void TMainDrawFrm::HelpBtnClick()
{
  // Does nothing when no help router is set.
  if (HelpRouter)
    HelpRouter->ShowKeyword("drawscreen");
}
