/*
 * Main window of the question editor. It builds actions, menus, the toolbar, the question list on
 * the left and a stacked right area that holds the edit panel or the preview pane, then calls
 * FormCreate to load settings, open the start file and show the first question. Menu, toolbar,
 * list and key handlers all run through Commands(), a TCommandRunner built from the current
 * prompts and PlainErrorText. FEditMode decides whether a change of list row loads a question and
 * whether Delete on the list removes one. Window position and skin are read from the registry at
 * startup and written back by the destructor.
 */
#include "editor/QEditMain.h"

#include "editor/PictureBox.h"
#include "editor/QEditMainHelpers.h"
#include "editor/uQEAbout.h"
#include "platform/html/HelpRouter.h"
#include "platform/spell/SpellChecker.h"
#include "platform/spell/SpellHighlighter.h"
#include "platform/system/DataPaths.h"
#include "platform/system/IniFile.h"
#include "platform/system/NamedMutex.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/Registry.h"
#include "platform/ui/Commands.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Skins.h"
#include "platform/ui/WindowFrame.h"
#include "questionpane/QuestionPane.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char *const DefaultCaption = "Vorlen Question Editor";
const char *const MutexName = "VorlenOnTinkerwerkQuestionEditor";

const char *const TabCaptions[TabCount] = {"Question text", "Answer A", "Answer B", "Answer C", "Answer D", "Answer E"};

}  // namespace

// FPrompts reads FOwnPrompts.get(), which depends on FOwnPrompts being initialised first; C++
// initialises members in declaration order.
TEditFrm::TEditFrm(TPrompts *prompts, const QString &startFile)
    : FOwnPrompts(prompts ? nullptr : std::make_unique<TMessagePrompts>(this)),
      FPrompts(prompts ? prompts : FOwnPrompts.get()),
      FWindowFrame(std::make_unique<TWindowFrame>(this, Commands().Report())),
      FSpellChecker(std::make_unique<TSpellChecker>())
{
  setWindowTitle("Gearloft - Question Editor");
  resize(958, 722);
  // CreateActions must run first because the menus, toolbars and panels built after it add these
  // actions.
  CreateActions();
  CreateMenus();
  CreateToolbar();
  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->addWidget(CreateLeftPanel());
  RightArea = new QStackedWidget(Splitter1);
  // The edit panel is page 0 of RightArea and the preview pane is page 1.
  RightArea->addWidget(CreateEditPanel());
  Viewer = new TQuestionPane(RightArea, Commands().Report());
  Viewer->SetDefaultFont("Arial", 12);
  RightArea->addWidget(Viewer);
  // Printouts find their pictures as the preview does.
  DummyViewer = new TQuestionPane(this, Commands().Report());
  DummyViewer->SetDefaultFont("Times New Roman", 12);
  DummyViewer->SetPreFontName("Courier New");
  DummyViewer->hide();
  Splitter1->addWidget(RightArea);
  // Only the right side stretches. The initial sizes 144 + 814 add up to the 958-pixel window
  // width set above.
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({144, 814});
  setCentralWidget(Splitter1);
  CreateStatusBar();
  connect(Viewer, &THtmlPane::HotSpotClick, this, Commands().Slot(this, &TEditFrm::ViewerHotSpotClick));
  HelpRouter1 = new THelpRouter(this, Commands().Report());
  // FormCreate runs last because it uses the widgets, menus and help router created above.
  FormCreate(startFile);
}

TEditFrm::~TEditFrm()
{
  // Settings are saved first, while the window frame still reports its position.
  SaveSettings();
  ClearQuestions();
}

TCommandRunner TEditFrm::Commands()
{
  return {Prompts(), PlainErrorText};
}

QString TEditFrm::BaseCaption()
{
  // The caption comes from an ini file in the program folder, with DefaultCaption used when the
  // key is absent.
  return TIniFile(ProgramDir() + " tinkw.ini").ReadString("qedit", "caption", DefaultCaption);
}

void TEditFrm::CreateActions()
{
  // slot is auto, so one helper accepts any member-function slot. Each action gets its icon from
  // FDataMod, its hint, and a triggered connection run through Commands().
  auto action = [this](const QString &text, const QString &hint, TQEDataMod::TButton image, auto slot) {
    auto *result = new QAction(FDataMod.Button(image), text, this);
    SetHint(result, hint);
    connect(result, &QAction::triggered, this, Commands().Slot(this, slot));
    return result;
  };
  FileOpenBtn = action("Open", "Open a file of questions", TQEDataMod::OpenImage, &TEditFrm::Open1Click);
  FileSaveBtn = action("Save", "Save the current quesion file", TQEDataMod::SaveImage, &TEditFrm::Save1Click);
  NewBtn = action("New", "Add a new question", TQEDataMod::NewImage, &TEditFrm::SetEditStatus);
  EditBtn = action("Edit", "Edit the current question", TQEDataMod::EditImage, &TEditFrm::SetEditStatus);
  UpdateBtn =
      action("Update", "Save changes to the current question", TQEDataMod::UpdateImage, &TEditFrm::SetEditStatus);
  CancelBtn = action("Cancel", "Cancel changes", TQEDataMod::CancelImage, &TEditFrm::SetEditStatus);
  HTMLBtn = action("Preview", "Show preview", TQEDataMod::PreviewImage, &TEditFrm::HTMLBtnClick);
  // Checkable, so the preview button stays down while the preview is shown.
  HTMLBtn->setCheckable(true);
  UpBtn = action("Up", "Move selected question up", TQEDataMod::UpImage, &TEditFrm::UpBtnClick);
  DownBtn = action("Down", "Move selected question down", TQEDataMod::DownImage, &TEditFrm::UpBtnClick);
  DeleteBtn = action("Delete", "Delete selected question", TQEDataMod::DeleteImage, &TEditFrm::DeleteBtnClick);
  AddPicBtn = action("Add picture", "Add a picture", TQEDataMod::AddPicImage, &TEditFrm::AddPicBtnClick);
  ClearPicBtn = action("Remove picture", "Remove the picture", TQEDataMod::ClearPicImage, &TEditFrm::ClearPicBtnClick);
}

void TEditFrm::CreateMenus()
{
  auto item = [this](QMenu *menu, const QString &text, auto slot) {
    QAction *result = menu->addAction(text);
    connect(result, &QAction::triggered, this, Commands().Slot(this, slot));
    return result;
  };
  File1 = menuBar()->addMenu("&File");
  New1 = item(File1, "&New", &TEditFrm::New1Click);
  Open1 = item(File1, "&Open...", &TEditFrm::Open1Click);
  Save1 = item(File1, "&Save", &TEditFrm::Save1Click);
  SaveAs1 = item(File1, "Save &As...", &TEditFrm::SaveAs1Click);
  File1->addSeparator();
  Import1 = item(File1, "Import file..", &TEditFrm::Import1Click);
  Questionfile1 = item(File1, "Export selected questions..", &TEditFrm::Questionfile1Click);
  File1->addSeparator();
  Print1 = File1->addMenu("&Print");
  AllQuestions1 = Print1->addAction("All questions");
  SelectedQuestions1 = Print1->addAction("Selected questions");
  // Both print items call PrintAll1Click; each passes its own action, captured by value, so the
  // handler can tell which was chosen.
  for (QAction *printItem : {AllQuestions1, SelectedQuestions1})
    connect(printItem, &QAction::triggered, this, Commands().Call([this, printItem] { PrintAll1Click(printItem); }));
  // Print1Click runs each time the Print submenu is about to open.
  connect(Print1, &QMenu::aboutToShow, this, Commands().Slot(this, &TEditFrm::Print1Click));
  PrintSetup1 = item(File1, "P&rint Setup...", &TEditFrm::PrintSetup1Click);
  File1->addSeparator();
  // Exit calls close(), the same path as closing the window from its frame.
  Exit1 = item(File1, "E&xit", &QWidget::close);
  Open1->setIcon(FDataMod.Button(TQEDataMod::OpenImage));
  Save1->setIcon(FDataMod.Button(TQEDataMod::SaveImage));
  connect(File1, &QMenu::aboutToShow, this, Commands().Slot(this, &TEditFrm::File1Click));

  Questions1 = menuBar()->addMenu("&Questions");
  CheckAll1 = item(Questions1, "Check all entries", &TEditFrm::CheckAll1Click);
  Clearchecks1 = item(Questions1, "Clear checks", &TEditFrm::Clearchecks1Click);
  Renumber1 = item(Questions1, "Renumber", &TEditFrm::Renumber1Click);
  connect(Questions1, &QMenu::aboutToShow, this, Commands().Slot(this, &TEditFrm::Questions1Click));

  QMenu *options = menuBar()->addMenu("&Options");
  // Auto save is only a checkable item; no slot is connected here.
  Autosave1 = options->addAction("Auto save");
  Autosave1->setCheckable(true);

  Tools1 = menuBar()->addMenu("&Tools");
  Spellcheck1 = item(Tools1, "Spell check all questions", &TEditFrm::Spellcheck1Click);
  Spellcheck2 = item(Tools1, "Spell check current question", &TEditFrm::Spellcheck2Click);
  connect(Tools1, &QMenu::aboutToShow, this, Commands().Slot(this, &TEditFrm::Tools1Click));

  Help1 = menuBar()->addMenu("&Help");
  Contents1 = item(Help1, "&Contents", &TEditFrm::Contents1Click);
  SearchforHelpOn1 = item(Help1, "&Search for Help On...", &TEditFrm::SearchforHelpOn1Click);
  About1 = item(Help1, "&About...", &TEditFrm::About1Click);
}

void TEditFrm::CreateToolbar()
{
  MainToolbar = addToolBar("Toolbar");
  MainToolbar->setObjectName("MainToolbar");
  MainToolbar->setMovable(false);
  MainToolbar->setIconSize(QSize(24, 24));
  MainToolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  MainToolbar->addActions({FileOpenBtn, FileSaveBtn});
  MainToolbar->addSeparator();
  MainToolbar->addActions({NewBtn, EditBtn, UpdateBtn, CancelBtn, HTMLBtn});
  MainToolbar->addSeparator();
  // The label shows the current mode and starts as Browse.
  EditLabel = new QLabel("Browse", MainToolbar);
  QFont font = EditLabel->font();
  // The label font is 1.2 times the default, e.g. 9 pt becomes 10.8 pt, and bold.
  font.setPointSizeF(font.pointSizeF() * 1.2);
  font.setBold(true);
  EditLabel->setFont(font);
  EditLabel->setContentsMargins(8, 0, 8, 0);
  MainToolbar->addWidget(EditLabel);
}

QWidget *TEditFrm::CreateLeftPanel()
{
  auto *panel = new QWidget(this);
  panel->setMinimumWidth(144);
  auto *layout = new QVBoxLayout(panel);
  layout->setContentsMargins(2, 2, 0, 2);
  layout->setSpacing(2);
  auto *caption = new QLabel("  Questions", panel);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  layout->addWidget(caption);
  ListToolbar = new QToolBar(panel);
  ListToolbar->setIconSize(QSize(24, 24));
  ListToolbar->addActions({UpBtn, DownBtn, DeleteBtn});
  layout->addWidget(ListToolbar);
  QListBox = new QListWidget(panel);
  layout->addWidget(QListBox, 1);
  connect(QListBox, &QListWidget::itemClicked, this, Commands().Slot(this, &TEditFrm::QlistboxClick));
  // A row change loads a question only in BrowseMode, so moving the row while editing does not
  // load another question; a click calls QlistboxClick in any mode.
  connect(QListBox, &QListWidget::currentRowChanged, this, Commands().Call([this] {
    if (FEditMode == BrowseMode)
      QlistboxClick();
  }));
  // The filter lets Delete on the list remove a question (see KeyCommand).
  QListBox->installEventFilter(this);
  return panel;
}

QWidget *TEditFrm::CreateEditPanel()
{
  EditPanel = new QWidget(this);
  auto *layout = new QVBoxLayout(EditPanel);
  layout->setContentsMargins(0, 0, 0, 0);
  Splitter2 = new QSplitter(Qt::Vertical, EditPanel);
  Splitter2->addWidget(CreateTopPanel());
  auto *bottom = new QWidget(Splitter2);
  auto *bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(4, 0, 4, 4);
  bottomLayout->setSpacing(0);
  QTab = new QTabBar(bottom);
  // One tab for each TabCaptions entry: the question text followed by the answers.
  for (const char *caption : TabCaptions)
    QTab->addTab(caption);
  QTab->setDrawBase(false);
  QEdit = new QTextEdit(bottom);
  // Plain text only; Tab moves focus instead of inserting a tab character.
  QEdit->setAcceptRichText(false);
  QEdit->setTabChangesFocus(true);
  QEdit->installEventFilter(this);
  // The highlighter's parent is the document, so it lives as long as the document does.
  new TSpellHighlighter(*FSpellChecker, QEdit->document());
  bottomLayout->addWidget(QTab);
  bottomLayout->addWidget(QEdit, 1);
  Splitter2->addWidget(bottom);
  layout->addWidget(Splitter2);
  connect(QTab, &QTabBar::currentChanged, this, Commands().Slot(this, &TEditFrm::QTabChange));
  return EditPanel;
}

QWidget *TEditFrm::CreateTopPanel()
{
  TopPanel = new QWidget(this);
  auto *layout = new QHBoxLayout(TopPanel);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(CreateAnswerGroup(), 0, Qt::AlignTop);
  auto *pictureSide = new QWidget(TopPanel);
  auto *pictureLayout = new QVBoxLayout(pictureSide);
  pictureLayout->setContentsMargins(0, 0, 0, 0);
  auto *pictureBar = new QHBoxLayout;
  PicToolbar = new QToolBar(pictureSide);
  PicToolbar->setIconSize(QSize(24, 24));
  PicToolbar->addActions({AddPicBtn, ClearPicBtn});
  PicFileLabel = new QLabel("Filename:", pictureSide);
  PicSizeLabel = new QLabel("Size:", pictureSide);
  pictureBar->addWidget(PicToolbar);
  pictureBar->addWidget(PicFileLabel);
  pictureBar->addSpacing(24);
  pictureBar->addWidget(PicSizeLabel);
  pictureBar->addStretch(1);
  pictureLayout->addLayout(pictureBar);
  auto *scroll = new QScrollArea(pictureSide);
  scroll->setFrameShape(QFrame::NoFrame);
  // Created without a parent; setWidget reparents it into the scroll area.
  QPic = new TPictureBox;
  scroll->setWidget(QPic);
  pictureLayout->addWidget(scroll, 1);
  layout->addWidget(pictureSide, 1);
  return TopPanel;
}

QWidget *TEditFrm::CreateAnswerGroup()
{
  AnswerRG = new QGroupBox(" Correct answer ", TopPanel);
  AnswerGroup = new QButtonGroup(AnswerRG);
  auto *layout = new QVBoxLayout(AnswerRG);
  // Each radio button's id is its answer index, so the group's checked id is the correct answer's
  // index.
  for (int i = 0; i < TMechQuestion::DefaultAnswerCount; ++i) {
    auto *button = new QRadioButton(LetterOf(i), AnswerRG);
    AnswerGroup->addButton(button, i);
    layout->addWidget(button);
  }
  layout->addStretch();
  AnswerRG->setMinimumWidth(130);
  return AnswerRG;
}

void TEditFrm::CreateStatusBar()
{
  Qlabel = new QLabel(this);
  Qlabel->setMinimumWidth(150);
  HintLabel = new QLabel(this);
  statusBar()->addWidget(Qlabel);
  auto *separator = new QFrame(this);
  separator->setFrameShape(QFrame::VLine);
  separator->setFrameShadow(QFrame::Sunken);
  statusBar()->addWidget(separator);
  statusBar()->addWidget(HintLabel, 1);
}

void TEditFrm::FormCreate(const QString &startFile)
{
  // The named mutex is held for as long as the window exists.
  FMutex = std::make_unique<TNamedMutex>(MutexName);
  FBaseCaption = BaseCaption();
  SetupSpellChecker();
  // Settings are loaded before any question file is opened.
  LoadSettings();
  FWorkQuestion = std::make_unique<TMechQuestion>();
  FQuestionsDir = ResolveDataPath(ProgramDir(), "Questions");
  FImagesDir = ResolveDataPath(ProgramDir(), "Questions/Images");
  // Picture browsing starts in the images folder.
  FPictureDir = FImagesDir;
  Viewer->SetServerRoot(FQuestionsDir);
  OpenStartFile(startFile);
  UpdateCaption();
  // With no questions, ShowSelectedQuestion still runs so the edit area shows an empty question.
  if (QuestionCount() > 0)
    SelectQuestion(0);
  else
    ShowSelectedQuestion();
  SetupHelp();
  UpdateControls();
  UpdateListButtons();
}

bool TEditFrm::event(QEvent *event)
{
  // Status tips from hovered actions go to HintLabel. Returning true keeps QMainWindow from also
  // showing them in the status bar.
  if (event->type() == QEvent::StatusTip) {
    HintLabel->setText(static_cast<QStatusTipEvent *>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TEditFrm::showEvent(QShowEvent *event)
{
  QMainWindow::showEvent(event);
  // The split is set only at the first show, once the splitter has a real height; later shows keep
  // the sizes the user chose.
  if (FTopPanelSized)
    return;
  FTopPanelSized = true;
  const int height = Splitter2->height();
  // The top gets two thirds, rounded: a height of 600 gives 400 and 200, and 100 gives 201 / 3 =
  // 67 and 33.
  const int top = (height * 2 + 1) / 3;
  Splitter2->setSizes({top, height - top});
}

bool TEditFrm::eventFilter(QObject *watched, QEvent *event)
{
  // Events other than key presses go to the base class unchanged.
  if (event->type() != QEvent::KeyPress)
    return QMainWindow::eventFilter(watched, event);
  // The keys on the question and the list give the user's commands too.
  bool handled = false;
  // handled is set only when KeyCommand returns. It stays false otherwise, so the key goes on to
  // the widget.
  Commands().Run([&] { handled = KeyCommand(watched, static_cast<QKeyEvent *>(event)); });
  return handled;
}

bool TEditFrm::KeyCommand(QObject *watched, QKeyEvent *key)
{
  if (watched == QEdit)
    return QEditKeyDown(key);
  // On the list, only Delete in BrowseMode is taken; every other key reaches the list.
  if (watched == QListBox && key->key() == Qt::Key_Delete && FEditMode == BrowseMode) {
    DeleteSelectedQuestion();
    return true;
  }
  return false;
}

void TEditFrm::SetupHelp()
{
  // Both help items are disabled when the help folder is not available.
  HelpRouter1->SetHelpFolder(ResolveDataPath(ProgramDir(), "Help/QEditHelp"));
  const bool available = HelpRouter1->Available();
  Contents1->setEnabled(available);
  SearchforHelpOn1->setEnabled(available);
}

void TEditFrm::Contents1Click()
{
  HelpRouter1->ShowContents();
}

void TEditFrm::SearchforHelpOn1Click()
{
  HelpRouter1->ShowSearch();
}

void TEditFrm::About1Click()
{
  TAboutFrm about(Commands(), this);
  // The dialog is shown modally through Prompts() rather than directly.
  Prompts().ShowModal(about);
}

void TEditFrm::LoadSettings()
{
  TRegistry registry;
  // OpenKey with false does not create the key. When there is no key, the default skin is applied
  // and the window is fitted to the work area.
  if (!registry.OpenKey(ProgramSettingsKey, false)) {
    ApplySkin(DefaultSkinName);
    FitToWorkArea();
    return;
  }
  ApplySkin(registry.ReadString("Skin").value_or(DefaultSkinName));
  // A missing position keeps the constructor's size. A stored position that SetStoredBounds
  // rejects makes the window fit the work area.
  if (const auto position = registry.ReadBinaryData("editorposition");
      position && !FWindowFrame->SetStoredBounds(*position))
    FitToWorkArea();
}

void TEditFrm::SaveSettings()
{
  TRegistry registry;
  // OpenKey with true creates the key if needed; if that fails, nothing is written.
  if (!registry.OpenKey(ProgramSettingsKey, true))
    return;
  registry.WriteBinaryData("editorposition", FWindowFrame->StoredPosition());
  // The skin is chosen in the main program; the editor only fills it in on a first start.
  if (!registry.ValueExists("Skin"))
    registry.WriteString("Skin", CurrentSkin());
}

void TEditFrm::FitToWorkArea()
{
  FWindowFrame->FitToWorkArea();
}
