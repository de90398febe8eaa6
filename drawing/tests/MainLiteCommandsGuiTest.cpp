/*
 * Drives the main drawing editor as a user would and checks the results. The areas covered are
 * save and open with their prompts, recent files, import, export, conversions, text editing, line
 * styles, transforms, toolbars, printing, page setup and the shape library. TEditor points the
 * program folder at a temporary folder, writes any ini file or library there, and then builds and
 * shows the form. TScriptedPrompts stands in for every dialog and message box: it hands out queued
 * answers and file names, runs a Modal hook for each dialog, and records the texts shown. Several
 * pieces of state outlive a single test, namely the page size globals, Printer(), PrinterHasA3 and
 * the stored recent files list, so each test sets or restores the ones it uses.
 */
#include "drawing/MainLite.h"

#include "drawing/DrawingFile.h"
#include "drawing/DrawingGlobals.h"
#include "drawing/DrawingPrint.h"
#include "drawing/GridDlg.h"
#include "drawing/MFPrntPreview.h"
#include "drawing/PolyLib.h"
#include "drawing/Polygons.h"
#include "drawing/ShapeRecord.h"
#include "drawing/Text.h"
#include "drawing/ZqPanels.h"
#include "drawing/tests/support/DrawingFixtures.h"
#include "drawing/tests/support/ShapeFixtures.h"
#include "platform/print/Printers.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/Registry.h"
#include "platform/system/SafeSave.h"
#include "platform/system/tests/support/FullDisk.h"
#include "platform/ui/Commands.h"
#include "platform/ui/MRUList.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

// Lets googletest show a QString in failure output as quoted text instead of raw bytes.
static void PrintTo(const QString &Text, std::ostream *Stream)
{
  *Stream << '"' << Text.toStdString() << '"';
}

namespace {

constexpr float kMMTol = 1e-3f;
// The end of the save prompt; "\r" splits the prompt into lines.
const QString kChanged = " has changed.\rDo you want to save the changes?";

void WriteFile(const QString &Path, const QByteArray &Data)
{
  QFile file(Path);
  // A failed open ends only this helper; the calling test goes on without the file.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Data);
}

// A library of two categories: a 40 x 10 mm rectangle and a 10 x 20 mm one in "Tabs", a circle in
// "Wheels".
QByteArray LibraryBytes()
{
  // The layout written is: the magic number; the length and bytes of the category names, one per
  // CRLF line; the entry count; and then, for each entry, its category index, name length, name
  // and shape. Category 0 is the first name, "Tabs", and 1 is "Wheels".
  TBinaryWriter w;
  w.WriteInt32(TPolyLib::kMagic);
  const QByteArray categories = "Tabs\r\nWheels\r\n";
  w.WriteInt32(int32_t(categories.size()));
  w.WriteBytes(categories);
  const std::tuple<int32_t, QByteArray, int32_t, TMMRect> entries[] = {
      {0, "Wide tab", skRectangle, {0, 0, 40, 10}},
      {0, "Tall tab", skRectangle, {0, 0, 10, 20}},
      {1, "Wheel", skEllipse, {0, 0, 20, 20}},
  };
  w.WriteInt32(int32_t(std::size(entries)));
  for (const auto &[category, name, kind, box] : entries) {
    w.WriteInt32(category);
    w.WriteInt32(int32_t(name.size()));
    w.WriteBytes(name);
    SaveShapeToStream(*MakeShape(kind, box), w);
  }
  return w.Data();
}

// Each test begins without recent files.
void ForgetRecentFiles()
{
  TRegistry registry;
  // Every stored name under the recent files key is deleted, so a list left by an earlier test or
  // run cannot show up here.
  if (registry.OpenKey("Software\\Vorlen\\WhirlaneRides\\MRUList", false))
    for (const QString &name : registry.GetValueNames())
      registry.DeleteValue(name);
}

// The editor with its program folder in a temporary folder, which holds the ini file and the
// library when a test gives them.
class TEditor {
public:
  // Recent files are forgotten only here, not in Restart, so a restarted editor still sees the
  // files saved before it.
  explicit TEditor(const QByteArray &Ini = {}, const QByteArray &Library = {})
  {
    ForgetRecentFiles();
    Start(Ini, Library);
  }
  // Clears the program folder again so that a later editor does not read this temporary folder
  // once it is gone.
  ~TEditor() { SetProgramDir({}); }

  void Start(const QByteArray &Ini, const QByteArray &Library)
  {
    // The page globals are set before the form is built, so the form starts on a 210 x 280 mm page
    // whatever an earlier test left.
    PageWidth = 210;
    PageHeight = 280;
    // The ini file and the library are written before the form exists, because building the form
    // reads them and shows any error then.
    SetProgramDir(Dir.path());
    if (!Ini.isEmpty())
      WriteFile(Dir.filePath("Whrln.ini"), Ini);
    if (!Library.isEmpty()) {
      QDir(Dir.path()).mkpath("library");
      WriteFile(Dir.filePath("library/WhlLib.sdl"), Library);
    }
    Form = std::make_unique<TMainDrawFrm>(nullptr, &Prompts);
    Form->resize(1000, 700);
    Form->show();
  }
  // A second run of the program: the editor destroyed and made again.
  void Restart()
  {
    // The old form goes first, so that the new one is built after it has been destroyed. Files
    // written to the folder by the first start stay and are read again.
    Form.reset();
    Prompts.Shown.clear();
    Start({}, {});
  }

  TDrawing &Doc() { return *Form->Drawing; }
  QString Path(const QString &Name) const { return Dir.filePath(Name); }
  // A rectangle of the tools, selected alone.
  void AddRectangle(const TMMRect &R = {10, 10, 30, 20})
  {
    // Millimetres become drawing units through the scale: at scale 4, {10, 10, 30, 20} becomes
    // {40, 40, 120, 80}.
    const float s = Doc().Scale;
    Doc().AddRectShape({int32_t(R.Left * s), int32_t(R.Top * s), int32_t(R.Right * s), int32_t(R.Bottom * s)},
                       tlRectangle, TPen{}, TBrush{});
    // Only the new shape is selected, so that commands acting on the selection touch it alone.
    Doc().ClearSelection();
    Doc().ToggleSelected(Doc().ShapeCount() - 1);
  }
  // "Save" chosen from the File menu, which sets the items' states as it opens.
  void ChooseSave()
  {
    // The File menu's aboutToShow sets which items are enabled; a disabled action's trigger does
    // nothing, so the signal has to come first.
    Q_EMIT Form->File1->aboutToShow();
    Form->Save1->trigger();
  }
  // A drawing of one rectangle saved as Name through Save As.
  void SaveAs(const QString &Name)
  {
    // Queued for the save dialog, which takes the next file name from the prompts.
    Prompts.FileNames.push_back(Path(Name));
    Form->SaveAs1Click();
  }
  // The shape alone in the drawing, with HotShape on it.
  TPolygon &Only(int32_t Kind)
  {
    Doc().Clear();
    Doc().Shapes.push_back(MakeShape(Kind, {10, 10, 40, 30}));
    // The kind is set again on the shape after it is made, and HotShape points the shape commands
    // at it.
    Doc().Shapes[0]->Kind = Kind;
    Form->HotShape = 0;
    return *Doc().Shapes[0];
  }

  QTemporaryDir Dir;
  TScriptedPrompts Prompts;
  std::unique_ptr<TMainDrawFrm> Form;
};

TEST(MainDrawFrmCommands, ForcedExtensionKeepsOnlyItsOwnExtension)
{
  // A different extension is replaced. ".sd" in any letter case is kept. A dot in the folder name
  // is not taken as an extension. A bare trailing dot gets ".sd".
  const std::pair<const char *, const char *> rows[] = {
      {"/d/plan.txt", "/d/plan.sd"}, {"/d/plan.SD", "/d/plan.SD"},  {"/d/plan.Sd", "/d/plan.Sd"},
      {"/d/plan", "/d/plan.sd"},     {"/d.x/plan", "/d.x/plan.sd"}, {"/d/plan.", "/d/plan.sd"},
  };
  for (const auto &[typed, want] : rows)
    EXPECT_EQ(ForcedExtension(typed, ".sd"), want) << typed;
  // Each "description|pattern" pair becomes one line of the filter. Semicolons inside the
  // description become spaces, and the trailing one is dropped.
  EXPECT_EQ(QtFileFilter("All (*.jpg;*.jpeg;*.bmp;)|*.jpg;*.jpeg;*.bmp;|Bitmaps (*.bmp)|*.bmp"),
            "All (*.jpg *.jpeg *.bmp)\nBitmaps (*.bmp)");
}

TEST(MainDrawFrmCommands, SaveAsAddsTheExtensionBeforeAskingAboutAFileItWouldReplace)
{
  TEditor e;
  e.AddRectangle();
  // "plan.txt" is saved as plan.sd; no file named plan.txt is made.
  e.SaveAs("plan.txt");
  EXPECT_TRUE(QFileInfo::exists(e.Path("plan.sd")));
  EXPECT_FALSE(QFileInfo::exists(e.Path("plan.txt")));
  EXPECT_EQ(e.Prompts.LastRequest.Title, "Save as");
  EXPECT_EQ(e.Prompts.LastRequest.Filter, "Picture files(*.sd)");
  EXPECT_EQ(e.Form->FileName, e.Path("plan.sd"));
  // The user folder follows the folder the drawing was saved into.
  EXPECT_EQ(e.Form->UserDir, e.Dir.path());
  EXPECT_EQ(e.Form->windowTitle(), "Vorlen on Whirlane Rides - " + e.Path("plan.sd"));
  EXPECT_EQ(e.Doc().DrawingState(), dsSaved);

  // "plan.doc" would become the plan.sd that exists: asked, refused, nothing written.
  e.AddRectangle({50, 50, 60, 60});
  // "plan.doc" is forced to plan.sd, which now exists, so the replace prompt appears; No leaves
  // the drawing marked as changed.
  e.Prompts.Answers = {TPromptAnswer::No};
  e.SaveAs("plan.doc");
  EXPECT_EQ(e.Prompts.Shown.last(), e.Path("plan.sd") + " already exists.\rDo you want to replace it?");
  EXPECT_EQ(e.Doc().DrawingState(), dsSavedChanged);
  e.Prompts.Answers = {TPromptAnswer::Yes};
  e.SaveAs("plan.doc");
  EXPECT_EQ(e.Doc().DrawingState(), dsSaved);

  // Export forces ".emf" the same way and leaves the drawing's own file alone.
  e.Doc().SelectAll();
  e.Prompts.FileNames.push_back(e.Path("parts.sd"));
  // The selection is exported under the name typed, with its extension forced to ".emf".
  e.Form->Export1Click();
  EXPECT_EQ(e.Prompts.LastRequest.Title, "Export as metafile");
  EXPECT_TRUE(QFileInfo::exists(e.Path("parts.emf")));
  EXPECT_EQ(e.Form->FileName, e.Path("plan.sd"));

  e.Form->New1Click();
  // Reloading shows that the replacing save wrote both rectangles.
  ASSERT_TRUE(e.Form->LoadDrawing(e.Path("plan.sd")));
  EXPECT_EQ(e.Doc().ShapeCount(), 2);
}

TEST(MainDrawFrmCommands, SavePromptsGoOnOnlyWhenTheDrawingWasSavedOrGivenUp)
{
  enum TCall { Discard, Exit };
  // Call names the method under test. State is the drawing's saved state, set before the call.
  // Prompt is the first text shown, with "@" standing for the drawing's file name. Result is the
  // value the call returns, and Written says whether the target file exists afterwards.
  struct TRow {
    const char *Name;
    TCall Call;
    uint8_t State;
    const char *File;  // the drawing's file; "-" a file in a folder that does not exist
    std::vector<TPromptAnswer> Answers;
    const char *SaveAs;  // the name the save dialog answers, empty for cancel
    QString Prompt;      // empty: no prompt
    bool Result;
    bool Written;
  };
  // Discard asks only when the drawing has changed. Exit always asks, and "Exit program" is asked
  // when there is nothing to save. Yes saves, through Save As when the drawing is untitled, and
  // goes on only if that save succeeds. No goes on without saving, except at the plain exit
  // question, where it stays. Cancel stays.
  const TRow rows[] = {
      {"untitled, unchanged", Discard, dsUntitled, "", {}, "", "", true, false},
      {"saved, unchanged", Discard, dsSaved, "a.sd", {}, "", "", true, false},
      {"no", Discard, dsUntitledChanged, "", {TPromptAnswer::No}, "", "Untitled" + kChanged, true, false},
      {"cancel", Discard, dsUntitledChanged, "", {TPromptAnswer::Cancel}, "", "Untitled" + kChanged, false, false},
      {"yes, save as cancelled",
       Discard,
       dsUntitledChanged,
       "",
       {TPromptAnswer::Yes},
       "",
       "Untitled" + kChanged,
       false,
       false},
      {"yes, saved as",
       Discard,
       dsUntitledChanged,
       "",
       {TPromptAnswer::Yes},
       "new.sd",
       "Untitled" + kChanged,
       true,
       true},
      {"yes, saved", Discard, dsSavedChanged, "a.sd", {TPromptAnswer::Yes}, "", "@" + kChanged, true, true},
      {"yes, the save fails", Discard, dsSavedChanged, "-", {TPromptAnswer::Yes}, "", "@" + kChanged, false, false},
      {"exit, unchanged, yes", Exit, dsSaved, "a.sd", {TPromptAnswer::Yes}, "", "Exit program", true, false},
      {"exit, unchanged, no", Exit, dsUntitled, "", {TPromptAnswer::No}, "", "Exit program", false, false},
      {"exit, untitled, no",
       Exit,
       dsUntitledChanged,
       "",
       {TPromptAnswer::No},
       "",
       "The current file" + kChanged,
       true,
       false},
      {"exit, yes, save as cancelled",
       Exit,
       dsUntitledChanged,
       "",
       {TPromptAnswer::Yes},
       "",
       "The current file" + kChanged,
       false,
       false},
      {"exit, named, cancel", Exit, dsSavedChanged, "a.sd", {TPromptAnswer::Cancel}, "", "@" + kChanged, false, false},
  };
  for (const TRow &row : rows) {
    SCOPED_TRACE(row.Name);
    TEditor e;
    e.AddRectangle();
    // "-" becomes a file in a missing folder, so the save fails. An empty name leaves the drawing
    // untitled. Any other name is placed in the test folder.
    e.Form->FileName = QString(row.File) == "-" ? e.Path("gone/a.sd") : *row.File ? e.Path(row.File) : QString();
    PutInState(e.Doc(), row.State);
    e.Prompts.Shown.clear();
    e.Prompts.Answers.assign(row.Answers.begin(), row.Answers.end());
    if (*row.SaveAs)
      e.Prompts.FileNames.push_back(e.Path(row.SaveAs));
    const bool result = row.Call == Discard ? e.Form->ConfirmDiscard() : e.Form->ConfirmExit();
    EXPECT_EQ(result, row.Result);
    const QString prompt = QString(row.Prompt).replace("@", e.Form->FileName);
    EXPECT_EQ(e.Prompts.Shown.value(0), prompt);
    const QString target = *row.SaveAs ? e.Path(row.SaveAs) : e.Form->FileName;
    EXPECT_EQ(QFileInfo::exists(target), row.Written);
    // Whenever the editor stays, a drawing that had changes must still be marked as changed.
    if (!row.Result && row.State != dsUntitled) {
      EXPECT_TRUE(e.Doc().DrawingState() == dsUntitledChanged || e.Doc().DrawingState() == dsSavedChanged);
    }
  }

  // A cancelled prompt keeps the drawing; giving it up clears it.
  TEditor e;
  e.AddRectangle();
  // New asks about the unsaved rectangle first: Cancel keeps it, and No clears the drawing, its
  // undo history and its file name.
  e.Prompts.Answers = {TPromptAnswer::Cancel};
  e.Form->New1Click();
  EXPECT_EQ(e.Doc().ShapeCount(), 1);
  e.Prompts.Answers = {TPromptAnswer::No};
  e.Form->New1Click();
  EXPECT_EQ(e.Doc().ShapeCount(), 0);
  EXPECT_FALSE(e.Doc().CanUndo());
  EXPECT_EQ(e.Doc().DrawingState(), dsUntitled);
  EXPECT_EQ(e.Form->windowTitle(), "Vorlen on Whirlane Rides");
}

TEST(MainDrawFrmCommands, OpenAdoptsTheFileAndAFailedOpenLeavesEverythingAsItWas)
{
  TEditor e;
  e.AddRectangle();
  e.SaveAs("one.sd");
  // bad.sd holds bytes the reader rejects; the expected message below shows the reason.
  WriteFile(e.Path("bad.sd"), QByteArray("\x05\0\0\0garbage", 11));
  e.Form->New1Click();
  // The open dialog starts in the user folder.
  e.Form->UserDir = e.Path("");
  e.Prompts.FileNames = {e.Path("one.sd")};
  e.Form->Open1Click();
  EXPECT_EQ(e.Prompts.LastRequest.Filter, "Science diagram files(*.sd)");
  EXPECT_EQ(e.Prompts.LastRequest.Folder, e.Path(""));
  EXPECT_EQ(e.Doc().ShapeCount(), 1);
  EXPECT_EQ(e.Form->FileName, e.Path("one.sd"));
  EXPECT_EQ(e.Doc().DrawingState(), dsSaved);
  // Opening a file goes back to the select tool.
  EXPECT_EQ(e.Form->Drawing->Tool, tlSelect);
  EXPECT_TRUE(e.Form->SelectBtn->isChecked());

  e.AddRectangle({50, 50, 60, 60});
  // The drawing has changed, so No answers the discard prompt before the file dialog opens.
  e.Prompts.Answers = {TPromptAnswer::No};
  e.Prompts.FileNames = {e.Path("bad.sd")};
  e.Form->Open1Click();
  // The message names the file without its folder and then gives the reader's reason.
  EXPECT_EQ(e.Prompts.Shown.last(),
            "bad.sd\r\n" + QString(kStreamReadError) + ": count out of range in the number of shapes");
  EXPECT_EQ(e.Doc().ShapeCount(), 2);
  EXPECT_EQ(e.Form->FileName, e.Path("one.sd"));
  EXPECT_EQ(e.Doc().DrawingState(), dsSavedChanged);
  EXPECT_EQ(e.Form->windowTitle(), "Vorlen on Whirlane Rides - " + e.Path("one.sd"));
  // A file that failed to open is not added to the recent files.
  EXPECT_EQ(e.Form->MRUFiles->Items(), QStringList({e.Path("one.sd")}));

  // Save writes the current file; its write error shows in the box of an unexpected error, and
  // the drawing stays changed.
  e.AddRectangle();
  e.ChooseSave();
  EXPECT_EQ(e.Doc().DrawingState(), dsSaved);
  // The folder does not exist, so the next save cannot create the file.
  e.Form->FileName = e.Path("gone/one.sd");
  e.AddRectangle();
  const qsizetype shown = e.Prompts.Shown.size();
  e.ChooseSave();
  ASSERT_EQ(e.Prompts.Shown.size(), shown + 1);
  EXPECT_TRUE(e.Prompts.Shown.last().startsWith("Cannot create file \"" + e.Path("gone/one.sd") + "\"."))
      << e.Prompts.Shown.last().toStdString();
  EXPECT_TRUE(e.Prompts.Shown.last().endsWith(
      "\r\nAn unexpected error has occured.\r\nIf the problem persists, please report it to\r\nVorlen"));
  EXPECT_EQ(e.Doc().DrawingState(), dsSavedChanged);
}

// The colour the screen shows at a point of Pic once the paints asked for are done: the window's
// own pixels, which a grab of the widget would paint afresh.
QRgb ShownOnPic(TMainDrawFrm &Form, QPoint At)
{
  // Pending paints are run first, so the grab sees what has been drawn. Pic coordinates are mapped
  // into the window, and one screen pixel is grabbed from the window's own surface.
  QCoreApplication::processEvents();
  const QPoint p = Form.Pic->mapTo(&Form, At);
  return Form.screen()->grabWindow(Form.winId(), p.x(), p.y(), 1, 1).toImage().pixel(0, 0);
}

// Runs once for each kind of full disk that TFullDisk offers.
class MainDrawFrmOnAFullDisk : public ::testing::TestWithParam<TFullDisk::TKind> {};

// One more shape makes a small file, two hundred more one beyond the 16 KB that Qt buffers. Save
// As, Save, the exit prompt's save and the export are each refused and say why.
TEST_P(MainDrawFrmOnAFullDisk, SavesAreRefusedAndTheOldFileAndTheChangedMarkStay)
{
  TFullDisk disk(GetParam());
  // A disk kind that cannot be set up on this machine is skipped, with its reason.
  if (!disk.Ready())
    GTEST_SKIP() << disk.Why();
  TEditor e;
  e.AddRectangle();
  const QString plan = disk.Path("plan.sd");
  e.Prompts.FileNames = {plan};
  e.Form->SaveAs1Click();
  // The file written before the disk filled is kept, to check that no failed save touches it.
  const QByteArray old = FileBytes(plan);
  ASSERT_EQ(old, DrawingFileBytes(e.Doc().Shapes));
  // Fill follows the first save, so that the saves in the loop below are the ones that fail.
  disk.Fill();
  const auto full = [](const QString &File) { return "Cannot create file \"" + File + "\". No space left on device"; };
  // The adding is cumulative: one rectangle, then two hundred more. X positions cycle every 50 mm,
  // so the shapes stay on the page.
  for (const int added : {1, 200}) {
    SCOPED_TRACE(added);
    for (int i = 0; i < added; ++i)
      e.AddRectangle({float(i % 50), 40, float(i % 50) + 5, 50});
    ASSERT_EQ(e.Doc().DrawingState(), dsSavedChanged);
    e.Prompts.FileNames = {plan};
    // Yes answers the replace prompt, because plan.sd exists.
    e.Prompts.Answers = {TPromptAnswer::Yes};
    e.Form->SaveAs1Click();
    EXPECT_EQ(e.Prompts.Shown.last(), full(plan));
    e.ChooseSave();
    // A failed Save shows the same reason wrapped in the unexpected-error text; Save As and the
    // exit prompt show it bare.
    EXPECT_EQ(e.Prompts.Shown.last(), UnexpectedErrorText(full(plan)));
    e.Prompts.Answers = {TPromptAnswer::Yes};
    // Yes at the exit prompt tries to save, the save fails, and the editor stays.
    EXPECT_FALSE(e.Form->ConfirmExit());
    EXPECT_EQ(e.Prompts.Shown.last(), full(plan));
    EXPECT_EQ(e.Doc().DrawingState(), dsSavedChanged);
    EXPECT_EQ(e.Form->FileName, plan);
    EXPECT_EQ(FileBytes(plan), old);

    e.Doc().SelectAll();
    e.Prompts.FileNames = {disk.Path("parts.emf")};
    e.Form->Export1Click();
    EXPECT_EQ(e.Prompts.Shown.last(), full(disk.Path("parts.emf")));
    // A failed export leaves no partial file behind.
    EXPECT_FALSE(QFile::exists(disk.Path("parts.emf")));
  }
}

INSTANTIATE_TEST_SUITE_P(Disks, MainDrawFrmOnAFullDisk,
                         ::testing::Values(TFullDisk::Tmpfs, TFullDisk::DeviceFull, TFullDisk::PartWay),
                         [](const auto &info) { return std::string(TFullDisk::Name(info.param)); });

TEST(MainDrawFrmCommands, ImportSetsTheBackgroundAndABadPictureKeepsTheOldOne)
{
  TEditor e;
  QImage picture(96, 96, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(e.Path("photo.bmp")));
  // Text that no image reader accepts, under a picture's extension.
  WriteFile(e.Path("broken.jpg"), "not a picture");
  const QPoint inPicture(10, 10);
  // Without a background picture, Pic shows white.
  EXPECT_EQ(ShownOnPic(*e.Form, inPicture), qRgb(255, 255, 255));

  e.Prompts.FileNames = {e.Path("photo.bmp")};
  e.Form->Import1Click();
  EXPECT_EQ(ShownOnPic(*e.Form, inPicture), qRgb(0, 255, 0));
  EXPECT_EQ(e.Prompts.LastRequest.Filter,
            "All (*.jpg *.jpeg *.bmp)\nJPEG Image File (*.jpg)\nJPEG Image File (*.jpeg)\nBitmaps (*.bmp)");
  EXPECT_TRUE(e.Form->HasBackgroundPicture);

  e.Prompts.FileNames = {e.Path("broken.jpg")};
  e.Prompts.Shown.clear();
  e.Form->Import1Click();
  EXPECT_EQ(e.Prompts.Shown.size(), 2);  // the dialog, then the reader's reason
  EXPECT_TRUE(e.Form->HasBackgroundPicture);
  // A picture that fails to load leaves the earlier background in place.
  EXPECT_EQ(e.Doc().BackPicture.pixel(0, 0), qRgb(0, 255, 0));

  // Opening the Edit menu enables the command that clears the background.
  e.Form->Edit1Click();
  EXPECT_TRUE(e.Form->Clearbackgroundpicture1->isEnabled());
  e.Form->Clearbackgroundpicture1->trigger();
  EXPECT_FALSE(e.Form->HasBackgroundPicture);
  EXPECT_FALSE(e.Doc().HasBackPicture());
  EXPECT_EQ(ShownOnPic(*e.Form, inPicture), qRgb(255, 255, 255));
}

TEST(MainDrawFrmCommands, RecentFilesSurviveARestartReopenWithoutReorderingAndAMissingOneDoesNothing)
{
  TEditor e;
  e.AddRectangle();
  e.SaveAs("first.sd");
  e.AddRectangle({50, 50, 60, 60});
  e.SaveAs("second.sd");
  e.Restart();
  // After the restart the recent files come back with the latest first, each with its own menu
  // action.
  ASSERT_EQ(e.Form->MRUFiles->Items(), QStringList({e.Path("second.sd"), e.Path("first.sd")}));
  ASSERT_EQ(e.Form->MRUList->actions().size(), 2);

  // Set to a folder elsewhere to check that opening a recent file leaves the user folder as it is.
  e.Form->UserDir = "/elsewhere";
  e.Form->MRUList->actions().at(1)->trigger();
  EXPECT_EQ(e.Form->FileName, e.Path("first.sd"));
  EXPECT_EQ(e.Doc().ShapeCount(), 1);
  EXPECT_EQ(e.Doc().DrawingState(), dsSaved);
  EXPECT_EQ(e.Form->windowTitle(), "Vorlen on Whirlane Rides - " + e.Path("first.sd"));
  // Opening a recent file does not move it to the front of the list.
  EXPECT_EQ(e.Form->MRUFiles->Items().front(), e.Path("second.sd"));
  EXPECT_EQ(e.Form->UserDir, "/elsewhere");

  // With second.sd gone, its action shows nothing and keeps the changed drawing and its file name.
  QFile::remove(e.Path("second.sd"));
  e.AddRectangle({70, 70, 80, 80});
  e.Prompts.Shown.clear();
  e.Form->MRUList->actions().at(0)->trigger();
  EXPECT_TRUE(e.Prompts.Shown.isEmpty());
  EXPECT_EQ(e.Form->FileName, e.Path("first.sd"));
  EXPECT_EQ(e.Doc().ShapeCount(), 2);
}

// A pipe would hold the screen up waiting for a writer, and a device would read without end: the
// library named by the ini file, a recent file and a picture to import are refused at once, naming
// the file.
TEST(MainDrawFrmCommands, APipeAsLibraryRecentFileOrPictureIsRefusedWithItsName)
{
  // The ini file names the library with a backslash; it is found under the program folder with a
  // forward slash.
  TEditor e("[picture library]\r\nfilename=library\\pipe.sdl\r\n");
  e.AddRectangle();
  e.SaveAs("first.sd");
  const QString pipe = e.Path("library/pipe.sdl");
  ASSERT_TRUE(QDir().mkpath(e.Path("library")));
  // A named pipe stands where the library and first.sd should be, as regular files.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString first = e.Path("first.sd");
  ASSERT_TRUE(QFile::remove(first));
  ASSERT_EQ(::mkfifo(QFile::encodeName(first).constData(), 0600), 0);
  // The restart reads the library and recent files again, now finding the pipes.
  e.Restart();
  EXPECT_EQ(e.Prompts.Shown,
            QStringList({"Can't load library\rCannot open file \"" + pipe + "\". It is not a regular file."}));
  EXPECT_EQ(e.Form->LibListBox->count(), 0);

  ASSERT_EQ(e.Form->MRUList->actions().size(), 1);
  e.Prompts.Shown.clear();
  e.Form->MRUList->actions().at(0)->trigger();
  ASSERT_EQ(e.Prompts.Shown.size(), 1);
  EXPECT_TRUE(e.Prompts.Shown[0].contains("Cannot open file \"" + first + "\". It is not a regular file."))
      << e.Prompts.Shown[0].toStdString();

  // /dev/zero is a device; like the pipe, it is refused as a picture.
  for (const QString &picture : {first, QString("/dev/zero")}) {
    e.Prompts.FileNames = {picture};
    e.Form->Import1Click();
    EXPECT_EQ(e.Prompts.Shown.last(), "Cannot open file \"" + picture + "\". It is not a regular file.");
    EXPECT_FALSE(e.Form->HasBackgroundPicture);
  }
}

TEST(MainDrawFrmCommands, ConvertPopupEnablesItsItemsByTheKindOfTheShape)
{
  // Items in order: polygon, polyline, open curve, closed curve, pentagon, hexagon, star, text, grid.
  const std::pair<int32_t, const char *> rows[] = {
      {skPolygon, "011100000"},
      {skRectangle, "011100000"},
      {skEllipse, "001011100"},
      {skPolyline, "101100000"},
      {skLine, "001000000"},
      {skCurve, "010000000"},
      {skText, "000000010"},
      {skGroup, "000000000"},
      {skTubeBend, "000000000"},
      {skOpenChain, "110100000"},
      {skClosedChain, "111000000"},
      {skGraphPaper, "000000001"},
      {skTubeH, "000000000"},
      {skClosedChainConverted, "101000000"},
      {skFilledOpenChain, "010100000"},
      {skOpenPolygon, "101100000"},
      {-1, "000000000"},
  };
  TEditor e;
  const QList<QAction *> items = {
      e.Form->Converttopolygon1,     e.Form->ConvertToPolyline1, e.Form->ConvertToOpenCurve1,
      e.Form->ConvertToClosedCurve1, e.Form->Converttopentagon1, e.Form->Converttohexagon1,
      e.Form->Coverttostar1,         e.Form->EditText1,          e.Form->Editgrid1};
  for (const auto &[kind, want] : rows) {
    if (kind == -1) {
      e.Doc().Clear();
      e.Form->HotShape = -1;
    } else
      e.Only(kind);
    // The popup's aboutToShow sets which items are enabled.
    Q_EMIT e.Form->ConvertPUM->aboutToShow();
    QString got;
    for (const QAction *item : items)
      got += item->isEnabled() ? '1' : '0';
    EXPECT_EQ(got, want) << "kind " << kind;
  }
}

TEST(MainDrawFrmCommands, ConversionsChangeTheShapeAndCurvesGoOnInNodeMode)
{
  TEditor e;
  e.Only(skRectangle);
  // A rectangle becomes an open polygon and the select tool stays.
  e.Form->ConvertToPolyline1->trigger();
  EXPECT_EQ(e.Doc().Shapes[0]->Kind, skOpenPolygon);
  EXPECT_EQ(e.Form->Drawing->Tool, tlSelect);

  e.Only(skRectangle);
  // A closed curve from a rectangle has 13 points and goes on in node mode, with the node button
  // checked.
  e.Form->ConvertToClosedCurve1->trigger();
  EXPECT_EQ(e.Doc().Shapes[0]->Kind, skClosedChainConverted);
  EXPECT_EQ(e.Doc().Shapes[0]->PointCount(), 13);
  EXPECT_EQ(e.Form->Drawing->Tool, tlNode);
  EXPECT_EQ(e.Form->Drawing->NodeMode, 1);
  EXPECT_TRUE(e.Form->NodeBtn->isChecked());
  // Undo gives the rectangle back.
  e.Form->Undo1Click();
  EXPECT_EQ(e.Doc().Shapes[0]->Kind, skRectangle);

  e.Only(skEllipse);
  e.Form->Converttohexagon1->trigger();
  EXPECT_EQ(e.Doc().Shapes[0]->Kind, skPolygon);
  EXPECT_EQ(e.Doc().Shapes[0]->PointCount(), 6);
  e.Prompts.Shown.clear();
  // Star is enabled only for an ellipse, and the shape is now a polygon, so the command refuses.
  e.Form->Coverttostar1->trigger();  // no longer a circle
  EXPECT_EQ(e.Prompts.Shown, QStringList({"Can't convert"}));
}

TEST(MainDrawFrmCommands, TextAndGraphPaperItemsEditTheShapeThroughTheirDialogs)
{
  TEditor e;
  TPolygon &text = e.Only(skText);
  text.Text = "Old";
  // Only the text dialog is answered, and the test checks that it opened with the shape's text;
  // any other dialog is refused.
  e.Prompts.Modal = [&e](QDialog &Dialog) {
    if (&Dialog != e.Form->TextFrm)
      return false;
    EXPECT_EQ(e.Form->TextFrm->MemoText(), "Old");
    e.Form->TextFrm->Memo->setPlainText("New");
    return true;
  };
  // Starts from the node tool to show that editing text goes back to select.
  e.Form->Drawing->Tool = tlNode;
  e.Form->EditText1->trigger();
  EXPECT_EQ(e.Doc().Shapes[0]->Text, "New");
  EXPECT_EQ(e.Form->Drawing->Tool, tlSelect);
  e.Form->Edit1Click();
  EXPECT_EQ(e.Form->Undo1->text(), "Undo edit text\tCtrl+Z");
  e.Form->UndoBtn->trigger();
  EXPECT_EQ(e.Doc().Shapes[0]->Text, "Old");

  // The graph paper's font size is the spacing the grid dialog opens with, 5 here.
  e.Only(skGraphPaper).Font.SetSize(5);
  int shownSpacing = 0;
  e.Prompts.Modal = [&shownSpacing](QDialog &Dialog) {
    auto &grid = dynamic_cast<TGridFrm &>(Dialog);
    shownSpacing = grid.FGetSquareSize();
    grid.FSetSquareSize(2);
    grid.FSetMajorLines(2);
    return true;
  };
  e.Form->Editgrid1->trigger();
  EXPECT_EQ(shownSpacing, 5);
  int32_t spacing = 0, major = 0;
  // Shape 0's spacing and major lines read back as set in the dialog.
  e.Doc().GetGridSpacing(0, spacing, major);
  EXPECT_EQ(spacing, 2);
  EXPECT_EQ(major, 2);
}

// The tops of the bands of rows of Image within Box that hold dark pixels.
std::vector<int> InkRows(const QImage &Image, const TRect &Box)
{
  // A row has ink when any pixel in the box is darker than grey 100; each start of such a run of
  // rows is recorded. For example, dark rows 10 to 14 and 20 to 24 give {10, 20}.
  std::vector<int> tops;
  bool inBand = false;
  for (int y = Box.Top; y < Box.Bottom; ++y) {
    bool ink = false;
    for (int x = Box.Left; x < Box.Right && !ink; ++x)
      ink = Image.valid(x, y) && qGray(Image.pixel(x, y)) < 100;
    if (ink && !inBand)
      tops.push_back(y);
    inBand = ink;
  }
  return tops;
}

// Lines typed into the dialog are kept with carriage returns, drawn one below the other, and an
// edit that changes nothing leaves the text's bytes as they were, whatever its line ends.
TEST(MainDrawFrmCommands, TextTypedOnTwoLinesIsDrawnSavedAndEditedAsTwoLines)
{
  TEditor e;
  // Return in the plain text edit starts a new line between the two typed lines.
  e.Prompts.Modal = [&e](QDialog &) {
    QPlainTextEdit *memo = e.Form->TextFrm->Memo;
    memo->clear();
    QTest::keyClicks(memo, "Ride");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "line 2");
    return true;
  };
  e.Form->TextBtn->trigger();
  // The click with the text tool opens the text dialog, and the hook types into it.
  QTest::mouseClick(e.Form->Pic, Qt::LeftButton, {}, QPoint(81, 121));
  ASSERT_EQ(e.Doc().ShapeCount(), 1);
  const TPolygon &text = *e.Doc().Shapes[0];
  EXPECT_EQ(text.Text, "Ride\r\nline 2");
  // The height of one line on screen at the drawing's scale; the two bands of ink should be that
  // far apart, within two pixels.
  const int step = std::abs(ScreenFontHeight(text.Font.Size(), e.Doc().Scale, e.Form->Pic->logicalDpiY()));
  const std::vector<int> rows = InkRows(e.Form->PicCanvas, text.Bounds);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[1] - rows[0], step, 2);

  e.SaveAs("two lines.sd");
  const QByteArray saved = FileBytes(e.Path("two lines.sd"));
  EXPECT_TRUE(saved.contains("Ride\r\nline 2"));

  // An edit accepted as it opens changes nothing; Save then writes the same bytes.
  e.Prompts.Modal = [](QDialog &) { return true; };
  e.Form->HotShape = 0;
  e.Form->EditText1->trigger();
  e.Form->Save1Click();
  EXPECT_EQ(FileBytes(e.Path("two lines.sd")), saved);

  // Older files may break lines with a line feed alone; an unchanged edit keeps it.
  e.Doc().Shapes[0]->Text = "Ride\nline 2";
  e.Form->HotShape = 0;
  e.Form->EditText1->trigger();
  EXPECT_EQ(e.Doc().Shapes[0]->Text, "Ride\nline 2");
}

// A file's text opens drawn whatever size it stores: one larger than the dialog's largest draws
// at that one, and keeps its size. At 5000 points its glyphs once began below the view.
TEST(MainDrawFrmCommands, TextsOfAnyStoredSizeOpenDrawn)
{
  TEditor e;
  // Sizes range from ordinary to extreme and include a negative one; each is saved, opened again,
  // and must keep its stored size and draw at least 21 dark pixels.
  for (const int32_t size : {12, 400, 5000, 1000000, -5000}) {
    SCOPED_TRACE(testing::Message() << size << " pt");
    const QString name = e.Path(QString("text %1.sd").arg(size));
    // New before each size, so that only this size's text is in the drawing.
    e.Form->New1Click();
    auto text = MakeShape(skText, {10, 10, 60, 30});
    text->Points = {{10, 10}, {10, 30}, {60, 30}, {60, 10}};
    text->Text = "W";
    text->Font.SetColor(clBlack);
    text->Font.SetSize(size);
    e.Doc().Shapes.push_back(std::move(text));
    e.SaveAs(QFileInfo(name).fileName());
    e.Form->New1Click();
    e.Prompts.FileNames = {name};
    e.Form->Open1Click();
    ASSERT_EQ(e.Doc().ShapeCount(), 1);
    EXPECT_EQ(e.Doc().Shapes[0]->Font.Size(), size);
    const QImage &shown = e.Form->PicCanvas;
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        ink += qGray(shown.pixel(x, y)) < 100;
    EXPECT_GT(ink, 20) << "a blank view";
  }
}

TEST(MainDrawFrmCommands, LineStylesAndEndsByTheirTags)
{
  struct TRow {
    int Tag;
    TPenStyle Style;
    int32_t Width;
  };
  // Tags 0 to 6 match the menu items in order; tags 7 and -1 lie outside it and give a clear pen
  // of width 1.
  const TRow rows[] = {
      {0, TPenStyle::psClear, 1}, {1, TPenStyle::psDot, 1},   {2, TPenStyle::psSolid, 1},
      {3, TPenStyle::psSolid, 2}, {4, TPenStyle::psSolid, 3}, {5, TPenStyle::psSolid, 4},
      {6, TPenStyle::psSolid, 5}, {7, TPenStyle::psClear, 1}, {-1, TPenStyle::psClear, 1},
  };
  TEditor e;
  const QList<QAction *> styles = e.Form->LineStyleBtn->menu()->actions();
  QStringList captions;
  for (const QAction *item : styles)
    captions << item->text();
  EXPECT_EQ(captions, QStringList({"none", "dotted", "1", "2", "3", "4", "5"}));
  for (const TRow &row : rows) {
    e.AddRectangle();
    QAction item;
    item.setData(row.Tag);
    // For a tag inside the menu, its own item is used. For any other tag, a standalone action
    // carries that tag as its data.
    e.Form->LineStyle1Click(row.Tag >= 0 && row.Tag < styles.size() ? styles[row.Tag] : &item);
    EXPECT_EQ(e.Doc().Shapes.back()->Pen.Style, row.Style) << "tag " << row.Tag;
    EXPECT_EQ(e.Doc().Shapes.back()->Pen.Width, row.Width) << "tag " << row.Tag;
  }

  QStringList ends;
  for (QAction *item : e.Form->LineEndBtn->menu()->actions()) {
    ends << QString("%1 %2").arg(item->data().toInt()).arg(item->text());
    item->trigger();
    // The line end taken is each item's data, and that data is not in menu order.
    EXPECT_EQ(e.Doc().Shapes.back()->LineEnd, item->data().toInt());
  }
  EXPECT_EQ(ends, QStringList({"0 none", "1 arrow", "3 arrow", "4 arrow", "2 circle"}));
}

TEST(MainDrawFrmCommands, ApplyToCopyTurnsOrScalesCopiesAndLeavesTheOriginals)
{
  TEditor e;
  e.AddRectangle({10, 10, 30, 20});
  const TMMRect original = e.Doc().Shapes[0]->MMBounds;
  // The centre is the rectangle's middle; turning a 20 x 10 mm box by 90 degrees gives a copy 10
  // mm wide.
  e.Doc().CentreX = 20;
  e.Doc().CentreY = 15;
  e.Form->AngleEdit->setText("90");
  e.Form->ApplyToCopyBtn->trigger();
  ASSERT_EQ(e.Doc().ShapeCount(), 2);
  EXPECT_EQ(e.Doc().Shapes[0]->MMBounds, original);
  // The copy, not the original, ends up selected alone.
  ASSERT_EQ(e.Doc().SelectedCount(), 1);
  EXPECT_EQ(e.Doc().Selection[0], e.Doc().Shapes[1].get());
  EXPECT_NEAR(e.Doc().Shapes[1]->MMBounds.Right - e.Doc().Shapes[1]->MMBounds.Left, 10, kMMTol);
  EXPECT_EQ(e.Doc().ClipCount(), 1);
  e.Form->Undo1Click();
  EXPECT_EQ(e.Doc().ShapeCount(), 1);

  e.Doc().ClearSelection();
  e.Doc().ToggleSelected(0);
  // At 200% the 20 mm wide rectangle's copy is 40 mm wide.
  e.Form->ScaleUpDn->setValue(200);
  e.Form->ApplyScaleCopyBtn->trigger();
  ASSERT_EQ(e.Doc().ShapeCount(), 2);
  EXPECT_EQ(e.Doc().Shapes[0]->MMBounds, original);
  EXPECT_NEAR(e.Doc().Shapes[1]->MMBounds.Right - e.Doc().Shapes[1]->MMBounds.Left, 40, kMMTol);
  EXPECT_EQ(e.Doc().Selection[0], e.Doc().Shapes[1].get());

  // An angle that is not a number does nothing.
  e.Form->AngleEdit->setText("-");
  e.Form->ApplyRotBtn->trigger();
  EXPECT_EQ(e.Doc().ShapeCount(), 2);
  EXPECT_NEAR(e.Doc().Shapes[1]->MMBounds.Right - e.Doc().Shapes[1]->MMBounds.Left, 40, kMMTol);
}

TEST(MainDrawFrmCommands, TheAngleTakesOnlyNumberKeysAndTypedScalesStayWithin10To200)
{
  TEditor e;
  QLineEdit *angle = e.Form->AngleEdit;
  angle->clear();
  // Letters are dropped as they are typed; digits, the point and the minus sign get through.
  QTest::keyClicks(angle, "1a2.5x-");
  EXPECT_EQ(angle->text(), "12.5-");
  QTest::keyClick(angle, Qt::Key_Return);
  EXPECT_EQ(angle->text(), "60");  // refused: the last accepted text comes back
  angle->setText("-45.5");
  QTest::keyClick(angle, Qt::Key_Return);
  EXPECT_EQ(angle->text(), "-45.5");

  QSpinBox *scale = e.Form->ScaleUpDn;
  // Typing replaces the whole value and Return commits it. Values outside 10 to 200 are refused
  // and the last accepted one stays.
  const auto type = [scale](const QString &Text) {
    scale->selectAll();
    QTest::keyClicks(scale, Text);
    QTest::keyClick(scale, Qt::Key_Return);
    return scale->value();
  };
  EXPECT_EQ(type("150"), 150);
  EXPECT_EQ(type("300"), 150);
  EXPECT_EQ(type("5"), 150);
  EXPECT_EQ(type("10"), 10);
  // Steps are not held to the typed range: they reach 500 and 1.
  scale->stepBy(490);
  EXPECT_EQ(scale->value(), 500);
  scale->stepBy(-499);
  EXPECT_EQ(scale->value(), 1);
}

TEST(MainDrawFrmCommands, EditCommandsAndTheirMenuStates)
{
  TEditor e;
  // Opening the Edit menu sets its items' states; on an empty editor, undo, select all and paste
  // are off.
  e.Form->Edit1Click();
  EXPECT_FALSE(e.Form->Undo1->isEnabled());
  EXPECT_EQ(e.Form->Undo1->text(), "Undo\tCtrl+Z");
  EXPECT_FALSE(e.Form->Selectall1->isEnabled());
  EXPECT_FALSE(e.Form->Paste1->isEnabled());

  e.AddRectangle();
  e.Form->CutBtn->trigger();
  EXPECT_EQ(e.Doc().ShapeCount(), 0);
  EXPECT_EQ(e.Doc().ClipCount(), 1);
  e.Form->PasteBtn->trigger();
  // Each paste adds a copy; the second lies at 12 mm, 2 mm to the right of the original's left
  // edge at 10 mm.
  e.Form->PasteBtn->trigger();
  ASSERT_EQ(e.Doc().ShapeCount(), 2);
  EXPECT_NEAR(e.Doc().Shapes[1]->MMBounds.Left, 12, kMMTol);

  e.Form->Edit1Click();
  EXPECT_TRUE(e.Form->Undo1->isEnabled());
  EXPECT_EQ(e.Form->Undo1->text(), e.Doc().UndoCaption() + "\tCtrl+Z");
  EXPECT_TRUE(e.Form->Selectall1->isEnabled());
  EXPECT_TRUE(e.Form->Paste1->isEnabled());
  EXPECT_TRUE(e.Form->Cut1->isEnabled());

  e.Form->Selectall1->trigger();
  EXPECT_EQ(e.Doc().SelectedCount(), 2);
  e.Form->GroupBtn->trigger();
  EXPECT_EQ(e.Doc().ShapeCount(), 1);
  e.Form->UnGroupBtn->trigger();
  EXPECT_EQ(e.Doc().ShapeCount(), 2);

  // One key for each command, so that no two actions fight over it.
  e.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(e.Form.get()));
  const int before = e.Doc().ShapeCount();
  // Each key must act once: Ctrl+V adds one shape, and Ctrl+Z takes it away again.
  QTest::keyClick(e.Form.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e.Doc().ShapeCount(), before + 1);
  QTest::keyClick(e.Form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(e.Doc().ShapeCount(), before);

  e.Form->File1Click();
  EXPECT_TRUE(e.Form->Save1->isEnabled());
  EXPECT_TRUE(e.Form->Export1->isEnabled());
  e.Doc().ClearSelection();
  e.Form->File1Click();
  EXPECT_FALSE(e.Form->PrintSelected->isEnabled());
}

TEST(MainDrawFrmCommands, RotateButtonsTurnByTenDegreesOrNinetyWithShift)
{
  struct TRow {
    bool Clockwise;
    Qt::KeyboardModifiers Shift;
    double Degrees;  // on the screen, Y down: positive turns clockwise
  };
  const TRow rows[] = {
      {false, {}, -10}, {true, {}, 10}, {false, Qt::ShiftModifier, -90}, {true, Qt::ShiftModifier, 90}};
  for (const TRow &row : rows) {
    TEditor e;
    e.Doc().AddLine(leNone, {40, 40}, {120, 40}, TPen{});
    e.Form->RotateBtnClick(row.Clockwise ? e.Form->RotateCWBtn : e.Form->RotateBtn, row.Shift);
    const TMMPoint a = e.Doc().Shapes[0]->Points[0], b = e.Doc().Shapes[0]->Points[1];
    // With Y pointing down, a positive atan2 angle is a clockwise turn.
    const double turned = std::atan2(b.Y - a.Y, b.X - a.X) * 180 / M_PI;
    EXPECT_NEAR(std::abs(turned), std::abs(row.Degrees), 0.01);
    EXPECT_EQ(turned > 0, row.Degrees > 0) << row.Degrees;
  }
}

TEST(MainDrawFrmCommands, PrintOpensThePreviewPageSetupSwitchesThePageAndToolbarItemsShowTheirToolbars)
{
  TEditor e;
  e.Form->A31->trigger();
  EXPECT_EQ(PageWidth, kA3PageWidth);
  EXPECT_EQ(PageHeight, kA3PageHeight);
  // Choosing A3 again keeps it checked and the page stays A3.
  e.Form->A31->trigger();
  EXPECT_TRUE(e.Form->A31->isChecked());
  EXPECT_EQ(PageWidth, kA3PageWidth);
  e.Form->A41->trigger();
  EXPECT_EQ(PageWidth, kA4PageWidth);
  EXPECT_EQ(PageHeight, kA4PageHeight);

  QRect previewBounds;
  // Records where the preview opened and closes it without printing.
  e.Prompts.Modal = [&previewBounds](QDialog &Dialog) {
    EXPECT_NE(dynamic_cast<TMFPrntPrevFrm *>(&Dialog), nullptr);
    previewBounds = Dialog.geometry();
    return false;
  };
  e.Form->PrintBtn->trigger();
  // The preview opens over the form, 50 pixels inside each of its edges.
  EXPECT_EQ(previewBounds, QRect(e.Form->mapToGlobal(QPoint(0, 0)), e.Form->size()).adjusted(50, 50, -50, -50));

  e.Form->Rotate1->trigger();
  EXPECT_TRUE(e.Form->RotateToolbar->isVisible());
  EXPECT_TRUE(e.Doc().ShowCentre);
  // Hiding the rotation toolbar also hides the rotation centre's mark.
  e.Form->RotateToolbar->hide();  // closed by the user
  EXPECT_FALSE(e.Doc().ShowCentre);
  e.Form->Align1->trigger();
  // The Tools menu shows only the shown toolbar's item as checked.
  e.Form->ToolsClick();
  EXPECT_TRUE(e.Form->Align1->isChecked());
  EXPECT_FALSE(e.Form->Rotate1->isChecked());
  EXPECT_FALSE(e.Form->Scale1->isChecked());
}

// The editor's screen in the main window's stack, as the program hosts it: another screen shown
// hides the editor and its panel without anyone closing them.
TEST(MainDrawFrmCommands, ShowLibraryFollowsThePanelThroughScreenSwitches)
{
  ForgetRecentFiles();
  TScriptedPrompts prompts;
  QStackedWidget stack;
  // The form is owned by the stack, as the program hosts it, and is deleted with it.
  auto *form = new TMainDrawFrm(&stack, &prompts);
  auto *rides = new QWidget(&stack);
  stack.addWidget(form);
  stack.addWidget(rides);
  stack.resize(1000, 700);
  stack.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&stack));
  // Two rounds, so that a panel reopened by the first switch back is checked again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    stack.setCurrentWidget(rides);
    stack.setCurrentWidget(form);
    EXPECT_TRUE(form->LibPanel->isVisible());
    EXPECT_TRUE(form->ShowLibrary1->isChecked());
  }
  form->ShowLibrary1->trigger();
  EXPECT_FALSE(form->LibPanel->isVisible());
  stack.setCurrentWidget(rides);
  stack.setCurrentWidget(form);
  // A panel closed through the menu item stays closed when the screen comes back.
  EXPECT_FALSE(form->LibPanel->isVisible()) << "a closed panel stays closed";
  form->ShowLibrary1->trigger();
  EXPECT_TRUE(form->LibPanel->isVisible());
  form->LibPanel->close();  // its own close button
  // The panel's own close button clears the menu item's check.
  EXPECT_FALSE(form->ShowLibrary1->isChecked());

  // The rotation centre's mark goes with its toolbar, not with the screen.
  form->Rotate1->trigger();
  stack.setCurrentWidget(rides);
  stack.setCurrentWidget(form);
  EXPECT_TRUE(form->RotateToolbar->isVisible());
  EXPECT_TRUE(form->Drawing->ShowCentre);
}

// Every command toolbar shown at once on a 1280 pixel wide screen: each field is on the screen,
// none behind an overflow button, and the scale spin has its caption as the rotation edit has.
TEST(MainDrawFrmCommands, AllCommandToolbarsShownKeepEveryFieldReachable)
{
  TEditor e;
  e.Form->resize(1280, 800);
  // Every command toolbar is shown at once.
  for (QAction *item : {e.Form->Rotate1, e.Form->Scale1, e.Form->Align1, e.Form->RABTop1, e.Form->Polygon1})
    item->trigger();
  QCoreApplication::processEvents();
  for (QToolBar *toolbar : {e.Form->RotateToolbar, e.Form->ScaleToolbar, e.Form->AlignToolbar, e.Form->TentToolbar,
                            e.Form->PolygonToolbar}) {
    SCOPED_TRACE(toolbar->windowTitle().toStdString());
    ASSERT_TRUE(toolbar->isVisible());
    // The toolbar's position on the form; its right edge must not pass the form's width.
    const QRect onForm(toolbar->mapTo(e.Form.get(), QPoint(0, 0)), toolbar->size());
    EXPECT_LE(onForm.right(), e.Form->width());
    for (QAction *item : toolbar->actions()) {
      if (item->isSeparator())
        continue;
      const QWidget *field = toolbar->widgetForAction(item);
      ASSERT_NE(field, nullptr);
      EXPECT_TRUE(field->isVisible()) << item->text().toStdString();
      EXPECT_LE(field->geometry().right(), toolbar->width()) << item->text().toStdString();
    }
    // Qt's toolbar extension button, found by its object name, must be missing or hidden.
    const auto *overflow = toolbar->findChild<QToolButton *>("qt_toolbar_ext_button");
    EXPECT_TRUE(!overflow || !overflow->isVisible());
  }
  // The caption is the label of the toolbar's first action, with spaces trimmed; a toolbar without
  // one gives empty text.
  const auto captionOf = [](QToolBar *Toolbar) {
    const auto *label = qobject_cast<QLabel *>(Toolbar->widgetForAction(Toolbar->actions().value(0)));
    return label ? label->text().trimmed() : QString();
  };
  EXPECT_EQ(captionOf(e.Form->RotateToolbar), "Rotation angle");
  EXPECT_EQ(captionOf(e.Form->ScaleToolbar), "Set the scale factor in %");
}

// The print system names its output after the job, which goes by the drawing's file name.
TEST(MainDrawFrmCommands, PrintJobsAreNamedAfterTheDrawing)
{
  TEditor e;
  Printer().setOutputFormat(QPrinter::PdfFormat);
  Printer().setOutputFileName(e.Path("printout.pdf"));
  QStringList jobs;
  // The preview's print button, then its print dialog confirmed.
  e.Prompts.Modal = [&jobs](QDialog &Dialog) {
    if (qobject_cast<QPrintDialog *>(&Dialog))
      return int(QDialog::Accepted);
    dynamic_cast<TMFPrntPrevFrm &>(Dialog).PrintBtn->trigger();
    jobs << Printer().docName();
    return int(QDialog::Rejected);
  };
  e.AddRectangle();
  // Cleared here because building the form in a folder without a library shows a message.
  e.Prompts.Shown.clear();  // the test folder has no shape library
  e.Form->PrintBtn->trigger();
  e.SaveAs("big wheel.sd");
  e.Form->PrintSelected->trigger();
  // The shared printer is pointed back at the program's own PDF file for later tests.
  Printer().setOutputFileName(PdfOutputFile());
  // An untitled drawing prints as "Untitled"; a saved one prints under its file name without the
  // folder.
  EXPECT_EQ(jobs, QStringList({"Untitled", "big wheel.sd"}));
  EXPECT_EQ(e.Prompts.Shown, QStringList{"Save as"}) << "no print error";
}

// A3 from page setup reaches the preview: a printer with A3 paper shows its own page, one without
// shows the warning on the fixed 297 x 420 mm sheet.
TEST(MainDrawFrmCommands, PageSetupA3ReachesThePreviewsWarningAndSheet)
{
  TEditor e;
  e.Form->A31->trigger();
  // The scroll range plus the visible width equals the A3 page's width in pixels at the drawing's
  // scale.
  EXPECT_EQ(e.Form->XHsb->maximum() + e.Form->Pic->width(), Round(kA3PageWidth * e.Doc().Scale));
  Printer().setPageSize(QPageSize(QPageSize::A4));
  // PrinterHasA3 is shared, so the real check is kept and put back after the loop.
  const auto savedCheck = PrinterHasA3;
  const struct {
    bool HasA3;
    const char *Label;
    double SheetWidth, SheetHeight;
  } rows[] = {{true, "", 210, 297}, {false, "The current printer cannot print to A3 paper", 297, 420}};
  for (const auto &row : rows) {
    // The program's printer, a PDF file, takes A3.
    PrinterHasA3 = row.HasA3 ? savedCheck : [] { return false; };
    QString label;
    QSize sheet;
    e.Prompts.Modal = [&](QDialog &Dialog) {
      auto &preview = dynamic_cast<TMFPrntPrevFrm &>(Dialog);
      preview.show();
      label = preview.A3Label->text();
      sheet = preview.PB->size();
      return false;
    };
    e.Form->PrintBtn->trigger();
    EXPECT_EQ(label, row.Label) << row.HasA3;
    ASSERT_GT(sheet.height(), 0) << row.HasA3;
    EXPECT_NEAR(double(sheet.width()) / sheet.height(), row.SheetWidth / row.SheetHeight, 0.01) << row.HasA3;
  }
  PrinterHasA3 = savedCheck;
}

// The pixels drawn in a button's picture.
int DrawnPixels(const QIcon &Icon)
{
  // The icon is drawn at 24 x 24, and every pixel that is not fully transparent counts.
  const QImage picture = Icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      drawn += qAlpha(picture.pixel(x, y)) > 0;
  return drawn;
}

TEST(MainDrawFrmCommands, PreviewAndGeneratorButtonsShowAPictureWithTheirCaption)
{
  TEditor e;
  std::vector<std::pair<QString, Qt::ToolButtonStyle>> shown;
  const auto look = [&shown](QToolBar &Toolbar, QAction *Button) {
    const auto *button = qobject_cast<QToolButton *>(Toolbar.widgetForAction(Button));
    ASSERT_NE(button, nullptr) << Button->text().toStdString();
    // More than 40 drawn pixels out of 576 is taken as a real picture, not a blank one.
    EXPECT_GT(DrawnPixels(Button->icon()), 40) << Button->text().toStdString();
    shown.emplace_back(Button->text(), button->toolButtonStyle());
  };
  // Looks at the preview's buttons while it is open, then closes it.
  e.Prompts.Modal = [&look](QDialog &Dialog) {
    auto &preview = dynamic_cast<TMFPrntPrevFrm &>(Dialog);
    for (QAction *button : {preview.CloseBtn, preview.PrintBtn, preview.PortraitBtn, preview.LandscapeBtn,
                            preview.DefBtn, preview.CenterBtn, preview.PageBtn})
      look(*preview.Toolbar, button);
    return false;
  };
  e.Form->PrintBtn->trigger();
  look(*e.Form->PolygonToolbar, e.Form->CreatePolyBtn);
  look(*e.Form->TentToolbar, e.Form->TentBtn);
  // The preview's buttons show their caption under the picture and the generator buttons beside
  // it. The generator captions end in a space.
  const std::vector<std::pair<QString, Qt::ToolButtonStyle>> want = {
      {"Close", Qt::ToolButtonTextUnderIcon},
      {"Print", Qt::ToolButtonTextUnderIcon},
      {"Portrait", Qt::ToolButtonTextUnderIcon},
      {"Landscape", Qt::ToolButtonTextUnderIcon},
      {"Default", Qt::ToolButtonTextUnderIcon},
      {"Centre", Qt::ToolButtonTextUnderIcon},
      {"Fit to page", Qt::ToolButtonTextUnderIcon},
      {"Create a polygon with ", Qt::ToolButtonTextBesideIcon},
      {"Create top with ", Qt::ToolButtonTextBesideIcon},
  };
  EXPECT_EQ(shown, want);
}

TEST(MainDrawFrmCommands, LibraryComesFromTheIniFileAndItsShapesDropOnTheDrawing)
{
  // With no library named, the default library/WhlLib.sdl is looked for in the program folder and
  // reported as not found.
  TEditor missing("[UserDir]\r\ndir=\r\n");
  EXPECT_EQ(missing.Prompts.Shown, QStringList({"library file " + missing.Path("library/WhlLib.sdl") + " not found"}));
  EXPECT_EQ(missing.Form->LibListBox->count(), 0);
  // A library file whose bytes are not a library gives one message, and the form is still built.
  TEditor damaged({}, "not a library");
  EXPECT_EQ(damaged.Prompts.Shown, QStringList({"Invalid library file"})) << "one box, and the screen is built";
  EXPECT_EQ(damaged.Form->LibListBox->count(), 0);
  // The ini file names the library folder itself, which cannot be opened as a file.
  TEditor unreadable("[picture library]\r\nfilename=library\r\n", LibraryBytes());
  ASSERT_EQ(unreadable.Prompts.Shown.size(), 1);
  EXPECT_TRUE(unreadable.Prompts.Shown[0].startsWith("Can't load library\rCannot open file \"" +
                                                     unreadable.Path("library") + "\". "))
      << unreadable.Prompts.Shown[0].toStdString();
  EXPECT_EQ(unreadable.Form->LibListBox->count(), 0);

  // Section and key names match in any letter case. Both paths are taken relative to the program
  // folder, and the backslash is read as a folder separator.
  TEditor e("[userdir]\r\nDIR=drawings\r\n[picture library]\r\nfilename=library\\WhlLib.sdl\r\n", LibraryBytes());
  EXPECT_TRUE(e.Prompts.Shown.isEmpty());
  EXPECT_EQ(e.Form->LibraryFile, e.Path("library/WhlLib.sdl"));
  EXPECT_EQ(e.Form->UserDir, e.Path("drawings"));
  // Two categories; the first, Tabs, lists its two entries and selects the first of them.
  EXPECT_EQ(e.Form->LibCombo->count(), 2);
  ASSERT_EQ(e.Form->LibListBox->count(), 2);
  EXPECT_EQ(e.Form->LibListBox->currentRow(), 0);
  // Items are 60 pixels high, and 40 after the small thumbnails are chosen.
  EXPECT_EQ(e.Form->LibListBox->visualItemRect(e.Form->LibListBox->item(0)).height(), 60);
  e.Form->SmallThumbs->trigger();
  EXPECT_EQ(e.Form->LibListBox->visualItemRect(e.Form->LibListBox->item(1)).height(), 40);

  // Choosing Wheels lists only its circle.
  e.Form->LibCombo->setCurrentIndex(1);
  e.Form->LibComboClick();
  ASSERT_EQ(e.Form->LibListBox->count(), 1);
  EXPECT_EQ(e.Form->LibListBox->item(0)->text(), "Wheel");

  e.Form->Drawing->Tool = tlRectangle;
  // A drop from anything but the library list adds nothing, and dragging from the combo is not
  // accepted.
  e.Form->PicDragDrop(e.Form->LibCombo, 41, 41);
  EXPECT_EQ(e.Doc().ShapeCount(), 0);
  EXPECT_FALSE(e.Form->PicDragOver(e.Form->LibCombo));
  EXPECT_TRUE(e.Form->PicDragOver(e.Form->LibListBox));
  e.Form->PicDragDrop(e.Form->LibListBox, 41, 43);  // snapped to (10, 11) mm at x1
  ASSERT_EQ(e.Doc().ShapeCount(), 1);
  EXPECT_EQ(e.Doc().Shapes[0]->Kind, skEllipse);
  EXPECT_NEAR(e.Doc().Shapes[0]->MMBounds.Left, 10, kMMTol);
  EXPECT_NEAR(e.Doc().Shapes[0]->MMBounds.Top, 11, kMMTol);
  EXPECT_EQ(e.Doc().SelectedCount(), 1);
  // The dropped shape is selected and the tool goes back to select.
  EXPECT_EQ(e.Form->Drawing->Tool, tlSelect);
}

TEST(MainDrawFrmCommands, ThumbnailsKeepTheirShapeAndWideOnesFillASquare)
{
  struct TRow {
    const char *Name;
    int32_t W, H;
    TRect Want;
  };
  // The thumbnail box spans x from 2 to 198 and y from 1 to 59.
  const TRect item{2, 1, 198, 59};  // 58 high
  // A shape that fits keeps its size and is centred down the box: the 40 x 20 one starts at top 1
  // + (58 - 20) / 2 = 20. Larger shapes are scaled into a square of 58: 160 x 40 becomes 58 x 14
  // at top 23, and 40 x 80 becomes 29 x 58. A shape of no height fills the square.
  const TRow rows[] = {
      {"fits", 40, 20, {2, 20, 42, 40}},
      {"wide", 160, 40, {2, 23, 60, 37}},
      {"tall", 40, 80, {2, 1, 31, 59}},
      {"flat", 100, 0, {2, 1, 60, 59}},
  };
  for (const TRow &row : rows)
    EXPECT_EQ(ThumbnailRect(row.W, row.H, item), row.Want) << row.Name;
}

}  // namespace
