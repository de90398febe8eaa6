#include "viewer/uGLMain.h"

#include "platform/html/HtmlPane.h"
#include "platform/html/PictureFile.h"
#include "platform/sceneview/Viewer.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/ScrollBar.h"
#include "viewer/BigPic.h"
#include "viewer/HTMLIndex.h"
#include "viewer/HotSpots.h"
#include "viewer/TopicTest.h"
#include "viewer/uFlashVideo.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontInfo>
#include <QMenu>
#include <QUrl>

namespace {

constexpr int FontSizes[] = {10, 12, 14};

}  // namespace

int TMechFrm::MechTypeFromPage(const QString &Page) const
{
  if (Page.isEmpty())
    return FAnimation.MechType();
  QString name = Page.startsWith('/') ? Page.mid(1) : Page;
  const qsizetype folder = std::max(name.lastIndexOf('\\'), name.lastIndexOf(':'));
  name = name.mid(folder + 1).toUpper();
  for (int t = 1; t <= MechTypeCount; ++t)
    if (name == QLatin1String(MechTypeInfo(t).PageName))
      return t;
  return FAnimation.MechType();
}

void TMechFrm::ViewerHotSpotClick(const QString &SRC, bool &Handled)
{
  const THotSpot hotSpot = ClassifyHotSpot(SRC, HTMLDir);
  Handled = hotSpot.Handled();
  switch (hotSpot.Kind) {
  case THotSpotKind::BigPicture:
    ShowBigPictureOf(hotSpot.File);
    break;
  case THotSpotKind::Video:
    DoFlashVideo(SRC);
    break;
  case THotSpotKind::Browser:
    Prompts().OpenUrl(QUrl(SRC));
    break;
  case THotSpotKind::IndexHeading:
    TopicIndex->ToggleHeading(hotSpot.Heading);
    break;
  case THotSpotKind::BadHeading:
    ReportError("'" + SRC.mid(1) + "' is not a valid integer value");
    break;
  case THotSpotKind::Page:
    if (const QString missing = MissingPage(SRC); !missing.isEmpty()) {
      Handled = true;
      ReportMissingFile(missing);
    }
    // The page's model is built once the pane shows it (ViewerHistoryChange), so that a page
    // that cannot be read changes nothing.
    break;
  }
}

// The file a page link names when it is not there; empty when it is, and for links the pane
// does not follow to a file (anchors on the same page, other schemes).
QString TMechFrm::MissingPage(const QString &Link) const
{
  const QString path = Link.left(Link.indexOf('#'));
  if (path.trimmed().isEmpty())
    return {};
  const QString file = Viewer->ResolveName(path);
  return file.isEmpty() || QFileInfo(file).isFile() ? QString() : file;
}

void TMechFrm::ReportMissingFile(const QString &File)
{
  Prompts().Information("Unable to find file " + File);
}

// File is inside the images folder or empty.
void TMechFrm::ShowBigPictureOf(const QString &File)
{
  const QImage picture = ReadPictureFile(File);
  if (picture.isNull())
    Prompts().Information("Unable to find file " + (File.isEmpty() ? ResolveDataPath(HTMLDir, "images") : File));
  else
    ShowBigPicture(Prompts(), this, picture);
}

bool TMechFrm::DoFlashVideo(const QString &Link)
{
  const TVideoLink video = ParseVideoLink(Link, DataDir(TDataFolder::Videos));
  if (video.File.isEmpty() || !QFileInfo(video.File).isFile()) {
    Prompts().Information("Unable to find file " + (video.File.isEmpty() ? DataDir(TDataFolder::Videos) : video.File));
    return false;
  }
  if (const QString error =
          PlayVideo(Prompts(), this, video.Width, video.Height, video.File, video.FullScreen, video.Loop);
      !error.isEmpty())
    Prompts().Information(error);
  return true;
}

void TMechFrm::ViewerHistoryChange()
{
  const int index = Viewer->HistoryIndex();
  FwdBtn->setEnabled(index > 0);
  BackBtn->setEnabled(index <= Viewer->HistoryCount() - 1);
  const QString file = Viewer->CurrentFile();
  const bool page = !file.isEmpty() && QFileInfo(file).isFile();
  if (page) {
    TopicIndex->MarkCurrentPage("/" + QFileInfo(file).fileName());
    SelectPageOnShow();
  }
  IndexBtn->setEnabled(page);
}

// The page is mapped by its file name alone: the pane names it by its full path.
void TMechFrm::SelectPageOnShow()
{
  const QString file = Viewer->CurrentFile();
  if (file.isEmpty() || !QFileInfo(file).isFile())
    return;
  if (const int t = MechTypeFromPage(QFileInfo(file).fileName()); t != FAnimation.MechType())
    SelectMechanism(t);
}

void TMechFrm::ShowIndexPage()
{
  TopicIndex->ShowIndex();
  FwdBtn->setEnabled(false);
  BackBtn->setEnabled(false);
  Viewer->ClearHistory();
  IndexBtn->setEnabled(false);
}

void TMechFrm::IndexBtnClick()
{
  ShowIndexPage();
}

// Back from the oldest entry leads to the index. The pane's history change builds the page's
// type (ViewerHistoryChange).
void TMechFrm::FwdBtnClick(QAction *Sender)
{
  const int index = Viewer->HistoryIndex();
  if (Sender == BackBtn && index + 1 >= Viewer->HistoryCount()) {
    ShowIndexPage();
  } else {
    // A page gone since it was shown leaves the pane where it is.
    const int entry = Sender == BackBtn ? index + 1 : index - 1;
    if (const QString file = Viewer->HistoryEntry(entry); !QFileInfo(file).isFile()) {
      ReportMissingFile(file);
      return;
    }
    Viewer->SetHistoryIndex(entry);
  }
}

void TMechFrm::CopyInfoText1Click()
{
  Viewer->CopySelectionToClipboard();
}

void TMechFrm::ViewerMouseUp()
{
  CopyBtn->setEnabled(!Viewer->SelectedText().isEmpty());
}

void TMechFrm::FontBtnClick()
{
  const int size = Viewer->DefaultFontSize();
  for (int i = 0; i < 3; ++i) {
    FontItems[i]->setChecked(size == FontSizes[i]);
  }
  FontItems[3]->setChecked(size < FontSizes[0] || size > FontSizes[2]);
}

void TMechFrm::N8point1Click(QAction *Sender)
{
  const int item = int(std::find(FontItems.begin(), FontItems.end(), Sender) - FontItems.begin());
  if (item < 3) {
    Viewer->SetDefaultFont(Viewer->DefaultFontName(), FontSizes[item]);
  } else {
    // The stored name may be a font that only stands for another here: the dialog offers the
    // one the pages are drawn in, and the stored name stays unless another font is chosen.
    const QFont drawn(QFontInfo(QFont(Viewer->DefaultFontName())).family(), Viewer->DefaultFontSize());
    if (const std::optional<QFont> font = Prompts().ChooseFont(drawn)) {
      const bool sameFont = font->family() == drawn.family();
      Viewer->SetDefaultFont(sameFont ? Viewer->DefaultFontName() : font->family(), font->pointSize());
    }
  }
  if (Viewer->CurrentFile().isEmpty())
    TopicIndex->ShowIndex();
  else
    Viewer->Reload();
}

void TMechFrm::ViewerRightClick(const QPoint &Pos)
{
  const QImage picture = Viewer->ImageAt(Pos);
  if (picture.isNull())
    return;
  PicImage = picture;
  PicPopUp->popup(Viewer->viewport()->mapToGlobal(Pos));
}

void TMechFrm::CopyImage1Click()
{
  QApplication::clipboard()->setImage(PicImage);
}

// The test covers the 3D view: the left panel less the scroll bar while a scene shows.
void TMechFrm::Test1Click()
{
  const QRect panel(LeftPanel->mapToGlobal(QPoint(0, 0)), LeftPanel->size());
  const QRect bounds = TopicTestBounds(panel, FAnimation.MechType(), GLHsb->isVisible() ? GLHsb->height() : 0,
                                       GLHsb->y() < GLViewer->y());
  RunTopicTest(this, Prompts(), TestFileName, 0, bounds, Viewer->DefaultFontName(), Viewer->DefaultFontSize());
}
