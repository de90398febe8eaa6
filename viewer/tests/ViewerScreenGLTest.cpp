#include "viewer/uGLMain.h"

#include "indexfile/IndexFile.h"
#include "platform/html/HtmlPane.h"
#include "platform/html/tests/support/LinkClick.h"
#include "platform/sceneview/Viewer.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/Commands.h"
#include "platform/ui/FontSubstitutes.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"
#include "questions/MechQuestions.h"
#include "viewer/BigPic.h"
#include "viewer/HTMLIndex.h"
#include "viewer/HotSpots.h"
#include "viewer/TopicTest.h"
#include "viewer/uSpeed.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <sys/stat.h>

namespace {

constexpr float Tol = 1e-4f;

void WriteFile(const QString &path, const QByteArray &bytes)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray Page(const char *title, const char *body = "")
{
  return QByteArray("<html><body><h1>") + title + "</h1>" + body + "</body></html>";
}

float Azimuth(const TGLCamera &camera)
{
  const TAffineVector p = camera.Position().AsAffineVector();
  return float(std::atan2(p.X, p.Z) * 180 / std::numbers::pi);
}

float Elevation(const TGLCamera &camera)
{
  const TAffineVector p = camera.Position().AsAffineVector();
  return float(std::asin(p.Y / VectorLength(p)) * 180 / std::numbers::pi);
}

// A program folder with an index of two gear pages, a big picture and an ini file of the test's
// choosing, and a settings store that starts empty.
class ViewerScreen : public ::testing::Test {
protected:
  void SetUp() override
  {
    ClearStore();
    Html = Dir.path() + "/HTML";
    ASSERT_TRUE(QDir().mkpath(Html + "/Images"));
    WriteFile(Html + "/TWOCOG.HTM", Page("Two cogs", "<p><a href=\"BEVELGEAR.HTM\">bevel</a></p>"));
    WriteFile(Html + "/BEVELGEAR.HTM", Page("Bevel gears", "<p>Crown <img src=\"images/big.png\"> wheel</p>"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.save(Html + "/Images/Big.png");
    const TIndexFile index{
        .Bold = true,
        .Headings = {{0, "Gears", "", "", {{"Two cogs", "/TWOCOG.HTM", ""}, {"Bevel", "/BEVELGEAR.HTM", ""}}}}};
    WriteFile(Html + "/WLIndex.ix", IndexFileBytes(index));
    SetProgramDir(Dir.path());
  }

  void TearDown() override
  {
    Form.reset();
    SetProgramDir(QString());
    ClearStore();
  }

  static void ClearStore() { QSettings(QSettings::IniFormat, QSettings::UserScope, "Vorlen", "WhirlaneRides").clear(); }

  TMechFrm &Make()
  {
    Form = std::make_unique<TMechFrm>(nullptr, &Prompts);
    Form->SetScreenHeight(768);
    Form->resize(1000, 700);
    Form->show();
    return *Form;
  }

  void ClickLink(const QString &href) { ::ClickLink(*Form->Viewer, href); }

  // The big pictures shown go to Pictures.
  void RecordBigPictures()
  {
    Prompts.Modal = [this](QDialog &dialog) {
      if (const auto *window = dynamic_cast<const TBigPicFrm *>(&dialog))
        Pictures << window->Picture();
      return int(QDialog::Rejected);
    };
  }

  // Forward, Back and Index enabled, and the page on show ("" for the index).
  void ExpectButtons(bool Forward, bool Back, bool Index, const QString &Page)
  {
    EXPECT_EQ(Form->FwdBtn->isEnabled(), Forward);
    EXPECT_EQ(Form->BackBtn->isEnabled(), Back);
    EXPECT_EQ(Form->IndexBtn->isEnabled(), Index);
    EXPECT_EQ(QFileInfo(Form->Viewer->CurrentFile()).fileName(), Page);
  }

  QTemporaryDir Dir;
  QString Html;
  TScriptedPrompts Prompts;
  QStringList &Messages = Prompts.Shown;
  std::unique_ptr<TMechFrm> Form;
  const QList<QUrl> &Opened = Prompts.Opened;
  QList<QImage> Pictures;
};

// A new user sees the index with nothing to go back to; following links builds each page's
// model, and Back from the oldest page leads to the index again.
TEST_F(ViewerScreen, HistoryButtonsFollowPagesIndexAndBackMoves)
{
  Make();
  ExpectButtons(false, false, false, "");
  EXPECT_TRUE(Form->Viewer->toPlainText().contains("Gears"));
  ClickLink("*0");
  ClickLink("/TWOCOG.HTM");
  ExpectButtons(false, true, true, "TWOCOG.HTM");
  EXPECT_EQ(Form->Animation().MechType(), 19);
  EXPECT_TRUE(Form->TopicIndex->Headings[0].Children[0].Current);
  ClickLink("BEVELGEAR.HTM");
  ExpectButtons(false, true, true, "BEVELGEAR.HTM");
  EXPECT_EQ(Form->Animation().MechType(), 26);
  EXPECT_TRUE(Form->TopicIndex->Headings[0].Children[1].Current);

  Form->BackBtn->trigger();
  ExpectButtons(true, true, true, "TWOCOG.HTM");
  EXPECT_EQ(Form->Animation().MechType(), 19);
  Form->FwdBtn->trigger();
  ExpectButtons(false, true, true, "BEVELGEAR.HTM");
  EXPECT_EQ(Form->Animation().MechType(), 26);
  Form->BackBtn->trigger();
  Form->BackBtn->trigger();
  ExpectButtons(false, false, false, "");
  EXPECT_EQ(Form->Viewer->HistoryCount(), 0);
  EXPECT_TRUE(Form->Viewer->toPlainText().contains("Two cogs"));

  ClickLink("/BEVELGEAR.HTM");
  Form->IndexBtn->trigger();
  ExpectButtons(false, false, false, "");
  EXPECT_EQ(Form->Viewer->HistoryCount(), 0);
}

// A page or index that is not there is told once, by its path, in the application's error box;
// the pane stays where it was, and so does the model.
TEST_F(ViewerScreen, AMissingPageOrIndexIsToldAndThePaneStays)
{
  const TIndexFile index{
      .Headings = {{0, "Gears", "", "", {{"Two cogs", "/TWOCOG.HTM", ""}, {"Gone", "/GONE.HTM", ""}}}}};
  WriteFile(Html + "/WLIndex.ix", IndexFileBytes(index));
  Make();
  ClickLink("*0");
  ClickLink("/GONE.HTM");
  EXPECT_EQ(Messages, QStringList{"Unable to find file " + Html + "/GONE.HTM"});
  ExpectButtons(false, false, false, "");
  EXPECT_TRUE(Form->Viewer->toPlainText().contains("Two cogs"));
  EXPECT_EQ(Form->Animation().MechType(), 0);

  Messages.clear();
  ClickLink("/TWOCOG.HTM");
  ClickLink("BEVELGEAR.HTM");
  ASSERT_TRUE(QFile::remove(Html + "/TWOCOG.HTM"));
  Form->BackBtn->trigger();
  EXPECT_EQ(Messages, QStringList{"Unable to find file " + Html + "/TWOCOG.HTM"});
  ExpectButtons(false, true, true, "BEVELGEAR.HTM");
  EXPECT_EQ(Form->Animation().MechType(), 26);

  Messages.clear();
  Form.reset();
  ASSERT_TRUE(QFile::remove(Html + "/WLIndex.ix"));
  Make();
  EXPECT_EQ(Messages, QStringList{"Unable to find file " + Html + "/WLIndex.ix"});
  Form->hide();
  Form->show();
  EXPECT_EQ(Messages.size(), 1);
}

// The teacher's ini file may name a test on a shared folder beside the program's, the Windows way.
TEST_F(ViewerScreen, TheTestOfTheIniFileOpensFromTheTestMenu)
{
  QTemporaryDir shared;
  TMechQuestion question;
  question.Text = "Which way does the crown wheel turn?";
  question.Answers = QStringList{"left", "right"};
  const TMechQuestion *questions[] = {&question};
  WriteQuestionFile(shared.filePath("Fair.qz"), questions);
  const QString written = QDir(Dir.path()).relativeFilePath(shared.filePath("Fair.qz")).replace('/', '\\');
  ASSERT_TRUE(written.startsWith("..\\"));
  WriteFile(Dir.filePath("Whrln.ini"), "[test]\nfilename=" + written.toUtf8() + "\n");
  const QStringList &told = Messages;
  QStringList opened;
  Prompts.Modal = [&opened](QDialog &dialog) {
    auto *test = qobject_cast<TTestFrm *>(&dialog);
    EXPECT_NE(test, nullptr);
    if (test)
      for (const auto &shown : test->Questions)
        opened << shown->Text;
    return int(QDialog::Rejected);
  };
  Make();
  Form->Test1->trigger();
  EXPECT_EQ(opened, QStringList{question.Text});
  EXPECT_TRUE(told.isEmpty()) << told.join(", ").toStdString();

  ASSERT_TRUE(QFile::remove(shared.filePath("Fair.qz")));
  Form->Test1->trigger();
  EXPECT_EQ(told, QStringList{"Unable to find file " + shared.filePath("Fair.qz")});

  // A pipe of that name is there but is no file to wait on.
  ASSERT_EQ(::mkfifo(QFile::encodeName(shared.filePath("Fair.qz")).constData(), 0600), 0);
  Form->Test1->trigger();
  EXPECT_EQ(told.last(),
            UnexpectedErrorText("Cannot open file \"" + shared.filePath("Fair.qz") + "\". It is not a regular file."));
  EXPECT_EQ(opened, QStringList{question.Text});
}

// Larger than the readers take, so that reading it fails for any user, root included.
void MakeUnreadable(const QString &path)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_TRUE(file.resize(17 * 1024 * 1024));
}

// An index or page that is there but cannot be read is told in the error box by its path and
// the reason; a page link then leaves both the page and the model as they were.
TEST_F(ViewerScreen, AnIndexOrPageThatCannotBeReadIsToldWithTheReason)
{
  const QStringList &errors = Messages;
  const QString tooLarge = "\". The file is larger than 16777216 bytes.";
  Make();
  ClickLink("*0");
  ClickLink("/TWOCOG.HTM");
  ASSERT_EQ(Form->Animation().MechType(), 19);
  MakeUnreadable(Html + "/BEVELGEAR.HTM");
  ClickLink("BEVELGEAR.HTM");
  EXPECT_EQ(errors, QStringList{UnexpectedErrorText("Cannot read file \"" + Html + "/BEVELGEAR.HTM" + tooLarge)});
  ExpectButtons(false, true, true, "TWOCOG.HTM");
  EXPECT_TRUE(Form->Viewer->toPlainText().contains("Two cogs"));
  EXPECT_EQ(Form->Animation().MechType(), 19);

  Messages.clear();
  Form.reset();
  MakeUnreadable(Html + "/WLIndex.ix");
  Make();
  EXPECT_EQ(errors, QStringList{UnexpectedErrorText("Cannot read file \"" + Html + "/WLIndex.ix" + tooLarge)});
  EXPECT_TRUE(Form->TopicIndex->Headings.empty());
}

// A heading link whose rest is no number is a conversion error in the error box.
TEST_F(ViewerScreen, AHeadingLinkThatIsNoNumberIsTold)
{
  const QStringList &errors = Messages;
  WriteFile(Html + "/TWOCOG.HTM", Page("Two cogs", "<p><a href=\"*abc\">heading</a></p>"));
  Make();
  ClickLink("*0");
  ClickLink("/TWOCOG.HTM");
  ClickLink("*abc");
  EXPECT_EQ(errors, QStringList{UnexpectedErrorText("'abc' is not a valid integer value")});
  ExpectButtons(false, true, true, "TWOCOG.HTM");
}

TEST_F(ViewerScreen, HotSpotsActOnTheirLinks)
{
  WriteFile(Html + "/WORMGEAR.HTM", Page("Worm gear"));
  Make();
  RecordBigPictures();
  struct Row {
    const char *Src;
    bool Handled;
    int Pictures, Messages, Opened, Type;
  };
  const Row rows[] = {
      {"$big.png", true, 1, 0, 0, 0},
      {"$../Images/missing.png", true, 1, 1, 0, 0},
      {"400, 300, 1, 0, cogs.flv", true, 1, 2, 0, 0},
      {"https://example.org/fair", true, 1, 2, 1, 0},
      {"*x", true, 1, 3, 1, 0},
      {"WORMGEAR.HTM", false, 1, 3, 1, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Src);
    bool handled = !row.Handled;
    Form->ViewerHotSpotClick(row.Src, handled);
    EXPECT_EQ(handled, row.Handled);
    EXPECT_EQ(Pictures.size(), row.Pictures);
    EXPECT_EQ(Messages.size(), row.Messages);
    EXPECT_EQ(Opened.size(), row.Opened);
    EXPECT_EQ(Form->Animation().MechType(), row.Type);
  }
  EXPECT_EQ(Pictures[0].size(), QSize(30, 20));
  EXPECT_EQ(Messages[0], "Unable to find file " + Html + "/Images/missing.png");
  EXPECT_EQ(Messages[1], "Unable to find file " + Dir.path() + "/flv/cogs.flv");
  EXPECT_EQ(Messages[2], UnexpectedErrorText("'x' is not a valid integer value"));
  EXPECT_EQ(Opened[0], QUrl("https://example.org/fair"));
}

// A "$" link shows only a picture file of the images folder: a name that comes down to a folder
// is refused, even where the folder's name with a picture suffix added is a picture.
TEST_F(ViewerScreen, BigPicturesAreOnlyFilesOfTheImagesFolder)
{
  ASSERT_TRUE(QDir().mkpath(Html + "/Images/sub"));
  ASSERT_TRUE(QDir().mkpath(Dir.path() + "/outside"));
  QImage picture(12, 9, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(Html + "/Images/sub.png"));
  ASSERT_TRUE(picture.save(Dir.path() + "/outside/.png"));
  const struct {
    QString Src, Message;
  } rows[] = {
      {"$sub", "Unable to find file " + Html + "/Images/sub"},
      {"$..", "Unable to find file " + Html + "/Images"},
      {"$" + Dir.path() + "/outside/", "Unable to find file " + Html + "/Images"},
      {"$sub/", "Unable to find file " + Html + "/Images"},
  };
  QByteArray links;
  for (const auto &row : rows)
    links += "<p><a href=\"" + row.Src.toUtf8() + "\">picture</a></p>";
  WriteFile(Html + "/PICTURES.HTM", Page("Pictures", links + "<p><a href=\"$big.png\">big</a></p>"));
  Make();
  RecordBigPictures();
  ASSERT_TRUE(Form->Viewer->LoadFromFile(Html + "/PICTURES.HTM"));
  for (const auto &row : rows) {
    ClickLink(row.Src);
    EXPECT_TRUE(Pictures.isEmpty()) << row.Src.toStdString();
    ASSERT_FALSE(Messages.isEmpty()) << row.Src.toStdString();
    EXPECT_EQ(Messages.takeLast(), row.Message);
  }
  ClickLink("$big.png");
  ASSERT_EQ(Pictures.size(), 1);
  EXPECT_EQ(Pictures[0].size(), QSize(30, 20));
  EXPECT_EQ(Form->Viewer->CurrentFile(), Html + "/PICTURES.HTM");
}

// What the user chose comes back at the next start; the font menu and the colour menus check
// what is in use.
TEST_F(ViewerScreen, SettingsComeBackAtTheNextStart)
{
  Make();
  Form->FontBtnClick();
  EXPECT_TRUE(Form->FontItems[2]->isChecked());  // 14 point
  Form->N8point1Click(Form->FontItems[1]);
  Form->White1Click(Form->TextColourItems[1]);
  Form->ToolbarTop1Click(Form->ToolbarBottom1);
  Prompts.Colour = [](const QColor &) { return QColor(10, 20, 30); };
  Form->Backcolor1Click(Form->GLColourItems[3]);
  Form->LargeBtns1->trigger();
  Form->SelectMechanism(19);
  Prompts.Modal = [](QDialog &dialog) {
    dynamic_cast<TSpeedFrm &>(dialog).SpeedHsb->setValue(150);
    return int(QDialog::Accepted);
  };
  Form->DoAnimationSpeed();
  Form.reset();

  Make();
  EXPECT_EQ(Form->Viewer->DefaultFontSize(), 12);
  EXPECT_EQ(Form->Viewer->DefaultFontName(), "Comic Sans MS");
  EXPECT_EQ(Form->Viewer->DefaultBackground(), QColor(217, 234, 255));
  EXPECT_TRUE(Form->ToolbarBottom1->isChecked());
  EXPECT_EQ(Form->MainToolbar->parentWidget(), Form->BottomDock);
  EXPECT_EQ(Form->GLViewer->BackgroundColor(), QColor(10, 20, 30));
  EXPECT_TRUE(Form->LargeBtns1->isChecked());
  EXPECT_EQ(Form->Animation().Speeds()[19], 150);

  Form->TextBackColorBtnClick();
  EXPECT_TRUE(Form->TextColourItems[1]->isChecked());
  EXPECT_FALSE(Form->TextColourItems[0]->isChecked());
  Form->GLColorsClick();
  EXPECT_TRUE(Form->GLColourItems[3]->isChecked());
  Prompts.Colour = [](const QColor &) { return std::nullopt; };
  Form->Backcolor1Click(Form->GLColourItems[3]);
  EXPECT_EQ(Form->GLViewer->BackgroundColor(), QColor(10, 20, 30));
  Form->Backcolor1Click(Form->GLColourItems[1]);
  Form->GLColorsClick();
  EXPECT_TRUE(Form->GLColourItems[1]->isChecked());
  EXPECT_EQ(Form->GLViewer->BackgroundColor(), QColor(0, 61, 132));

  Prompts.Font = [](const QFont &) { return QFont("Liberation Serif", 9); };
  Form->N8point1Click(Form->FontItems[3]);
  Form->FontBtnClick();
  EXPECT_TRUE(Form->FontItems[3]->isChecked());
  EXPECT_EQ(Form->Viewer->DefaultFontName(), "Liberation Serif");
}

// "Comic Sans MS" only stands for another font here: "Other.." offers the font the pages are
// drawn in, and OK without another font keeps the stored name.
TEST_F(ViewerScreen, OtherFontOffersTheFontOfThePages)
{
  SubstituteFonts();
  Make();
  QFont offered;
  Prompts.Font = [&offered](const QFont &current) {
    offered = current;
    QFont chosen = current;
    chosen.setPointSize(11);
    return chosen;
  };
  Form->FontItems[3]->trigger();
  EXPECT_EQ(offered.family(), QFontInfo(QFont("Comic Sans MS")).family());
  EXPECT_TRUE(QFontDatabase::families().contains(offered.family())) << offered.family().toStdString();
  EXPECT_EQ(offered.pointSize(), 14);
  Form.reset();

  Make();
  EXPECT_EQ(Form->Viewer->DefaultFontName(), "Comic Sans MS");
  EXPECT_EQ(Form->Viewer->DefaultFontSize(), 11);
  EXPECT_EQ(QFontInfo(Form->Viewer->font()).family(), offered.family());
}

TEST_F(ViewerScreen, ToolbarsAtTheBottomAndLargeButtons)
{
  Make();
  Form->SelectMechanism(19);
  auto *panel = static_cast<QVBoxLayout *>(Form->LeftPanel->layout());
  EXPECT_EQ(panel->indexOf(Form->GLHsb), 0);
  Form->ToolbarTop1Click(Form->ToolbarBottom1);
  EXPECT_EQ(panel->indexOf(Form->GLHsb), 1);
  EXPECT_EQ(Form->HTMLToolbar->parentWidget(), Form->BottomDock);
  EXPECT_TRUE(Form->BottomDock->isVisible());
  EXPECT_FALSE(Form->TopDock->isVisible());
  EXPECT_TRUE(Form->MainToolbar->isVisible());
  Form->ToolbarTop1Click(Form->ToolbarTop1);
  EXPECT_EQ(panel->indexOf(Form->GLHsb), 0);
  EXPECT_EQ(Form->MainToolbar->parentWidget(), Form->TopDock);

  // The HTML toolbar stands over the pane.
  EXPECT_EQ(Form->HTMLToolbar->mapTo(Form.get(), QPoint()).x(), Form->Viewer->mapTo(Form.get(), QPoint()).x());
  Form->LargeBtns1->trigger();
  EXPECT_EQ(Form->MainToolbar->iconSize(), QSize(48, 48));
  EXPECT_EQ(Form->HTMLToolbar->iconSize(), QSize(48, 48));
  EXPECT_EQ(Form->Cog1UpDn->minimumWidth(), 50);
  EXPECT_GT(Form->TeethLabel->font().pointSizeF(), QApplication::font().pointSizeF());
  Form->LargeBtns1->trigger();
  EXPECT_EQ(Form->MainToolbar->iconSize(), QSize(24, 24));
  EXPECT_EQ(Form->Cog1UpDn->minimumWidth(), 40);
}

TEST_F(ViewerScreen, FullScreenGivesTheViewTheWholeWidth)
{
  Make();
  Form->SelectMechanism(19);
  const int pane = Form->Viewer->width();
  Form->FullScreenBtn->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Form->Viewer->isVisible());
  EXPECT_FALSE(Form->HTMLToolbar->isVisible());
  EXPECT_EQ(Form->LeftPanel->width(), Form->Splitter->width());
  Form->FullScreenBtn->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Form->Viewer->isVisible());
  EXPECT_TRUE(Form->HTMLToolbar->isVisible());
  EXPECT_EQ(Form->Viewer->width(), pane);
}

// Projector mode from the ini: the status bar's buttons choose what a left drag does, and the
// hints say so; the right button pans in either mode.
TEST_F(ViewerScreen, ProjectorModeButtonsAndHints)
{
  struct Row {
    const char *Ini;
    bool Projector;
    const char *Hint;
    TMouseMode LeftRotate, LeftPan, Right;  // after a left press with each button, and a right one
  };
  const Row rows[] = {
      {"", false, "Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.", TMouseMode::Rotate,
       TMouseMode::Rotate, TMouseMode::Pan},
      {"[projector]\nbuttons=1\n", true, "Use the mouse to rotate or pan the view", TMouseMode::Rotate, TMouseMode::Pan,
       TMouseMode::Pan},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Ini);
    WriteFile(Dir.path() + "/Whrln.ini", row.Ini);
    Make();
    EXPECT_EQ(Form->ProjectorMode, row.Projector);
    EXPECT_EQ(Form->GLViewer->statusTip(), row.Hint);
    EXPECT_TRUE(Form->RotateBtn->isHidden());
    Form->SelectMechanism(19);
    EXPECT_EQ(Form->RotateBtn->isHidden(), !row.Projector);
    EXPECT_EQ(Form->PanBtn->isHidden(), !row.Projector);
    Form->RotateBtn->click();
    Form->GLViewerMouseDown(Qt::LeftButton, 10, 10);
    EXPECT_EQ(Form->MouseMode, row.LeftRotate);
    Form->PanBtn->click();
    Form->GLViewerMouseDown(Qt::LeftButton, 10, 10);
    EXPECT_EQ(Form->MouseMode, row.LeftPan);
    Form->GLViewerMouseDown(Qt::RightButton, 10, 10);
    EXPECT_EQ(Form->MouseMode, row.Right);
    Form->GLViewerMouseUp(10, 10);
    EXPECT_EQ(Form->MouseMode, TMouseMode::None);
    if (row.Projector) {
      EXPECT_EQ(Form->PanBtn->toolTip(), "Use the mouse to pan the 3d view");
    }
  }
}

// A drag turns the camera round its target one degree per pixel; a right drag moves the scene
// root across the view by distance x 0.12 / focal length per pixel; each wheel notch scales the
// distance by 1.05.
TEST_F(ViewerScreen, MouseRotatesPansAndZoomsTheCamera)
{
  Make();
  Form->SelectMechanism(19);
  TGLCamera &camera = Form->GLCamera;
  camera.Position().SetPoint(0, 0, 10);
  TGLViewer *view = Form->GLViewer;
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(view, QPoint(90, 95));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(90, 95));
  EXPECT_NEAR(Azimuth(camera), 10, Tol * 100);    // turn LastX - X
  EXPECT_NEAR(Elevation(camera), -5, Tol * 100);  // pitch LastY - Y lowers the eye
  EXPECT_NEAR(camera.DistanceToTarget(), 10, Tol * 10);

  struct PanRow {
    TAffineVector Eye;
    TAffineVector Moved;  // for a drag 50 right and 20 up, k = 10 x 0.12 / 200
  };
  const PanRow pans[] = {{{0, 0, 10}, {0.3f, 0.12f, 0}}, {{10, 0, 0}, {0, 0.12f, -0.3f}}};
  for (const PanRow &row : pans) {
    camera.Position().SetPoint(row.Eye);
    Form->SceneBase->Position().SetPoint(1, 2, 3);
    QTest::mousePress(view, Qt::RightButton, {}, QPoint(100, 100));
    QTest::mouseMove(view, QPoint(150, 80));
    QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(150, 80));
    const TAffineVector root = Form->SceneBase->Position().AsAffineVector();
    EXPECT_NEAR(root.X, 1 + row.Moved.X, Tol);
    EXPECT_NEAR(root.Y, 2 + row.Moved.Y, Tol);
    EXPECT_NEAR(root.Z, 3 + row.Moved.Z, Tol);
  }

  struct ZoomRow {
    int WheelDelta;
    QAction *Button;
    float Factor;
  };
  const ZoomRow zooms[] = {
      {-120, nullptr, 1 / 1.05f}, {240, nullptr, 1.1025f}, {0, Form->ZoomInBtn, 0.9523f}, {0, Form->ZoomOutBtn, 1.05f}};
  for (const ZoomRow &row : zooms) {
    camera.Position().SetPoint(0, 3, 4);
    if (row.Button) {
      row.Button->trigger();
    } else {
      QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, row.WheelDelta),
                        Qt::NoButton, {}, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(view, &wheel);
      EXPECT_TRUE(wheel.isAccepted());
    }
    EXPECT_NEAR(camera.DistanceToTarget(), 5 * row.Factor, Tol * 10) << row.WheelDelta;
  }
}

// The pick plane runs through the picked object's height: the ray through the centre of the
// view meets it at the camera's target.
TEST_F(ViewerScreen, ScreenPointsMeetThePickPlane)
{
  Make();
  Form->SelectMechanism(19);
  Form->GLCamera.Position().SetPoint(0, 10, 10);
  TGLDummyCube terminal;
  terminal.Position().SetPoint(4, 1, 4);
  Form->PickedObject = &terminal;
  const QSize size = Form->GLViewer->size();
  const TVector4f centre = Form->ScreenToPickPlane(size.width() / 2, size.height() / 2);
  EXPECT_NEAR(centre.X, 0, 0.05f);
  EXPECT_NEAR(centre.Y, 1, Tol);
  EXPECT_NEAR(centre.Z, 1, 0.1f);  // the eye looks down at 45 degrees: one unit up is one nearer
  const TVector4f above = Form->ScreenToPickPlane(size.width() / 2, size.height() / 4);
  EXPECT_LT(above.Z, centre.Z);
  Form->PickedObject = nullptr;
}

TEST_F(ViewerScreen, CopyIsEnabledBySelectedText)
{
  Make();
  ClickLink("*0");
  ClickLink("/TWOCOG.HTM");
  EXPECT_FALSE(Form->CopyBtn->isEnabled());
  Form->Viewer->selectAll();
  QTest::mouseRelease(Form->Viewer->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(Form->CopyBtn->isEnabled());
  Form->CopyBtn->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().contains("Two cogs"));

  // A picture is no text: a click on it leaves Copy off, and copied text comes without it.
  ClickLink("BEVELGEAR.HTM");
  QTextCursor cursor(Form->Viewer->document());
  cursor.setPosition(Form->Viewer->toPlainText().indexOf(QChar::ObjectReplacementCharacter));
  const QRect image = Form->Viewer->cursorRect(cursor);
  QTest::mouseClick(Form->Viewer->viewport(), Qt::LeftButton, {}, QPoint(image.left() + 10, image.center().y()));
  EXPECT_FALSE(Form->CopyBtn->isEnabled());
  Form->CopyInfoText1->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().contains("Two cogs"));
  Form->Viewer->selectAll();
  QTest::mouseRelease(Form->Viewer->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  Form->CopyInfoText1->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "Bevel gears\nCrown  wheel");
}

// A right click on a picture of the page offers it for the clipboard; elsewhere nothing opens.
TEST_F(ViewerScreen, RightClickOnAPictureCopiesIt)
{
  Make();
  Form->Viewer->LoadFromFile(Html + "/BEVELGEAR.HTM");
  QTextCursor cursor(Form->Viewer->document());
  cursor.setPosition(Form->Viewer->toPlainText().indexOf(QChar::ObjectReplacementCharacter));
  const QRect image = Form->Viewer->cursorRect(cursor);
  Form->ViewerRightClick(QPoint(image.left() + 10, image.center().y()));
  ASSERT_TRUE(Form->PicPopUp->isVisible());
  Form->PicPopUp->hide();
  Form->CopyImage1Click();
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(30, 20));
  Form->PicImage = QImage();
  Form->ViewerRightClick(QPoint(2, 2));
  EXPECT_FALSE(Form->PicPopUp->isVisible());
  EXPECT_TRUE(Form->PicImage.isNull());
}

}  // namespace
