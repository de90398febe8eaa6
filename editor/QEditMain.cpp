#include "editor/QEditMain.h"

#include "editor/PictureBox.h"
#include "editor/QPrintPreview.h"
#include "editor/uQEAbout.h"
#include "platform/html/HelpRouter.h"
#include "platform/print/Printers.h"
#include "platform/spell/SpellChecker.h"
#include "platform/spell/SpellDialog.h"
#include "platform/spell/SpellHighlighter.h"
#include "platform/spell/SpellSequence.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/DataPaths.h"
#include "platform/system/IniFile.h"
#include "platform/system/NamedMutex.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/Registry.h"
#include "platform/system/SafeSave.h"
#include "platform/system/UserName.h"
#include "platform/system/WindowPosition.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Skins.h"
#include "platform/ui/WindowFrame.h"
#include "questions/QuestionPane.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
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
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const DefaultCaption = "Vorlen Question Editor";
const char *const SettingsKey = "Software\\Vorlen\\WhirlaneRides";
const char *const MutexName = "VorlenOnTinkerwerkQuestionEditor";
const char *const NoCorrectAnswerText = "You have not set the correct answer";
constexpr int TabCount = 6;
constexpr int EditPane = 0;
constexpr int PreviewPane = 1;

const char *const TabCaptions[TabCount] = {"Question text", "Answer A", "Answer B", "Answer C", "Answer D", "Answer E"};

// Each item of the list owns its question, so that names and questions move together.
class TQuestionItem : public QListWidgetItem {
public:
  TQuestionItem(std::unique_ptr<TMechQuestion> question, const QString &name)
      : QListWidgetItem(name), Question(std::move(question))
  {
    setFlags(flags() | Qt::ItemIsUserCheckable);
    setCheckState(Qt::Unchecked);
  }

  std::unique_ptr<TMechQuestion> Question;
};

TQuestionItem *ItemOf(QListWidgetItem *item)
{
  return static_cast<TQuestionItem *>(item);
}

QString ListName(int number)
{
  return QStringLiteral("Question ") + QString::number(number);
}

QString LetterOf(int index)
{
  return QString(QChar(u'A' + index));
}

// The edit shows "\n" line breaks; files may hold CR LF.
QString EditText(const QString &stored)
{
  return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The text a tab stands for: Text on tab 0, answer tab - 1 on the others.
QString TabText(const TMechQuestion &question, int tab)
{
  return EditText(tab == 0 ? question.Text : question.GetAnswer(tab - 1));
}

// Writing a tab's text back. Answers typed into tabs that a short record lacks are kept: the
// answer list grows to the editor's five, whose extra entries, being empty, are not offered.
void SetTabText(TMechQuestion &question, int tab, const QString &text)
{
  if (tab == 0) {
    question.Text = text;
    return;
  }
  if (tab - 1 >= question.Answers.size() && !text.isEmpty()) {
    while (question.Answers.size() < TMechQuestion::DefaultAnswerCount)
      question.Answers.append(QString());
  }
  question.SetAnswer(tab - 1, text);
}

QString WithoutFolder(const QString &path)
{
  return QFileInfo(path).fileName();
}

// The name a save really writes: the chosen name with its extension replaced by ".mcq".
QString McqName(const QString &chosen)
{
  const QFileInfo info(chosen);
  const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
  return QDir(info.path()).filePath(base + QStringLiteral(".mcq"));
}

QString CanonicalOrAbsolute(const QString &path)
{
  const QFileInfo info(path);
  return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

}  // namespace

TEditFrm::TEditFrm(TPrompts *prompts, const QString &startFile)
    : FOwnPrompts(prompts ? nullptr : std::make_unique<TMessagePrompts>(this)),
      FPrompts(prompts ? prompts : FOwnPrompts.get()), FWindowFrame(std::make_unique<TWindowFrame>(this)),
      FSpellChecker(std::make_unique<TSpellChecker>())
{
  setWindowTitle("Gearloft - Question Editor");
  resize(958, 722);
  CreateActions();
  CreateMenus();
  CreateToolbar();
  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->addWidget(CreateLeftPanel());
  RightArea = new QStackedWidget(Splitter1);
  RightArea->addWidget(CreateEditPanel());
  Viewer = new TQuestionPane(RightArea);
  Viewer->SetDefaultFont("Arial", 12);
  RightArea->addWidget(Viewer);
  // Printouts find their pictures as the preview does.
  DummyViewer = new TQuestionPane(this);
  DummyViewer->SetDefaultFont("Times New Roman", 12);
  DummyViewer->SetPreFontName("Courier New");
  DummyViewer->hide();
  Splitter1->addWidget(RightArea);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({144, 814});
  setCentralWidget(Splitter1);
  CreateStatusBar();
  connect(Viewer, &THtmlPane::HotSpotClick, this, &TEditFrm::ViewerHotSpotClick);
  HelpRouter1 = new THelpRouter(this);
  FormCreate(startFile);
}

TEditFrm::~TEditFrm()
{
  SaveSettings();
  ClearQuestions();
}

QString TEditFrm::BaseCaption()
{
  return TIniFile(ProgramDir() + " tinkw.ini").ReadString("qedit", "caption", DefaultCaption);
}

void TEditFrm::CreateActions()
{
  auto action = [this](const QString &text, const QString &hint, TQEDataMod::TButton image, auto slot) {
    auto *result = new QAction(FDataMod.Button(image), text, this);
    SetHint(result, hint);
    connect(result, &QAction::triggered, this, slot);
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
    connect(result, &QAction::triggered, this, slot);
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
  for (QAction *printItem : {AllQuestions1, SelectedQuestions1})
    connect(printItem, &QAction::triggered, this, [this, printItem] { PrintAll1Click(printItem); });
  connect(Print1, &QMenu::aboutToShow, this, &TEditFrm::Print1Click);
  PrintSetup1 = item(File1, "P&rint Setup...", &TEditFrm::PrintSetup1Click);
  File1->addSeparator();
  Exit1 = item(File1, "E&xit", &QWidget::close);
  Open1->setIcon(FDataMod.Button(TQEDataMod::OpenImage));
  Save1->setIcon(FDataMod.Button(TQEDataMod::SaveImage));
  connect(File1, &QMenu::aboutToShow, this, &TEditFrm::File1Click);

  Questions1 = menuBar()->addMenu("&Questions");
  CheckAll1 = item(Questions1, "Check all entries", &TEditFrm::CheckAll1Click);
  Clearchecks1 = item(Questions1, "Clear checks", &TEditFrm::Clearchecks1Click);
  Renumber1 = item(Questions1, "Renumber", &TEditFrm::Renumber1Click);
  connect(Questions1, &QMenu::aboutToShow, this, &TEditFrm::Questions1Click);

  QMenu *options = menuBar()->addMenu("&Options");
  Autosave1 = options->addAction("Auto save");
  Autosave1->setCheckable(true);

  Tools1 = menuBar()->addMenu("&Tools");
  Spellcheck1 = item(Tools1, "Spell check all questions", &TEditFrm::Spellcheck1Click);
  Spellcheck2 = item(Tools1, "Spell check current question", &TEditFrm::Spellcheck2Click);
  connect(Tools1, &QMenu::aboutToShow, this, &TEditFrm::Tools1Click);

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
  EditLabel = new QLabel("Browse", MainToolbar);
  QFont font = EditLabel->font();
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
  connect(QListBox, &QListWidget::itemClicked, this, &TEditFrm::QlistboxClick);
  connect(QListBox, &QListWidget::currentRowChanged, this, [this] {
    if (FEditMode == BrowseMode)
      QlistboxClick();
  });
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
  for (const char *caption : TabCaptions)
    QTab->addTab(caption);
  QTab->setDrawBase(false);
  QEdit = new QTextEdit(bottom);
  QEdit->setAcceptRichText(false);
  QEdit->setTabChangesFocus(true);
  QEdit->installEventFilter(this);
  new TSpellHighlighter(*FSpellChecker, QEdit->document());
  bottomLayout->addWidget(QTab);
  bottomLayout->addWidget(QEdit, 1);
  Splitter2->addWidget(bottom);
  layout->addWidget(Splitter2);
  connect(QTab, &QTabBar::currentChanged, this, &TEditFrm::QTabChange);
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
  FMutex = std::make_unique<TNamedMutex>(MutexName);
  FBaseCaption = BaseCaption();
  SetupSpellChecker();
  LoadSettings();
  FWorkQuestion = std::make_unique<TMechQuestion>();
  FQuestionsDir = ResolveDataPath(ProgramDir(), "Questions");
  FImagesDir = ResolveDataPath(ProgramDir(), "Questions/Images");
  FPictureDir = FImagesDir;
  Viewer->SetServerRoot(FQuestionsDir);
  OpenStartFile(startFile);
  UpdateCaption();
  if (QuestionCount() > 0)
    SelectQuestion(0);
  else
    ShowSelectedQuestion();
  SetupHelp();
  UpdateControls();
  UpdateListButtons();
}

// A file named on the command line that is not there is reported, and the editor starts as
// without one. A start file that cannot be read is reported as Open reports it; the editor then
// starts with an empty untitled list.
void TEditFrm::OpenStartFile(const QString &startFile)
{
  ShowPicture(QString());
  // The full path, as the save prompts name it, whatever the working folder becomes.
  QString file = startFile.isEmpty() ? QString() : QFileInfo(startFile).absoluteFilePath();
  if (!file.isEmpty() && !QFileInfo(file).isFile()) {
    Prompts().Information("File not found " + file);
    file.clear();
  }
  if (file.isEmpty())
    file = ResolveDataPath(FQuestionsDir, "Test.qz");
  if (!QFileInfo(file).isFile())
    return;
  if (ShowReadError([&] { LoadQuestionFile(file); }))
    SetFileName(file);
}

int TEditFrm::QuestionCount() const
{
  return QListBox->count();
}

TMechQuestion *TEditFrm::Question(int index) const
{
  QListWidgetItem *item = QListBox->item(index);
  return item ? ItemOf(item)->Question.get() : nullptr;
}

QString TEditFrm::QuestionName(int index) const
{
  QListWidgetItem *item = QListBox->item(index);
  return item ? item->text() : QString();
}

bool TEditFrm::event(QEvent *event)
{
  if (event->type() == QEvent::StatusTip) {
    HintLabel->setText(static_cast<QStatusTipEvent *>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TEditFrm::showEvent(QShowEvent *event)
{
  QMainWindow::showEvent(event);
  if (FTopPanelSized)
    return;
  FTopPanelSized = true;
  const int height = Splitter2->height();
  const int top = (height * 2 + 1) / 3;
  Splitter2->setSizes({top, height - top});
}

bool TEditFrm::eventFilter(QObject *watched, QEvent *event)
{
  if (event->type() != QEvent::KeyPress)
    return QMainWindow::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  if (watched == QEdit)
    return QEditKeyDown(key);
  if (watched == QListBox && key->key() == Qt::Key_Delete && FEditMode == BrowseMode) {
    DeleteSelectedQuestion();
    return true;
  }
  return false;
}

// Only keys that change text start an edit; arrows, Ctrl+C and the like only look.
bool TEditFrm::TextKeyStartsEdit(const QKeyEvent *key)
{
  if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut))
    return true;
  switch (key->key()) {
  case Qt::Key_Backspace:
  case Qt::Key_Delete:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return true;
  default:
    break;
  }
  const Qt::KeyboardModifiers command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  return command == Qt::NoModifier && !key->text().isEmpty() && key->text()[0].isPrint();
}

bool TEditFrm::QEditKeyDown(QKeyEvent *key)
{
  if (FEditMode == BrowseMode) {
    if (TextKeyStartsEdit(key)) {
      if (QuestionCount() == 0)
        StartNewQuestion();
      else if (QListBox->currentRow() >= 0)
        StartEditQuestion();
    }
    return false;
  }
  const bool next = key->key() == Qt::Key_Right && FCurrentTab < TabCount - 1;
  const bool previous = key->key() == Qt::Key_Left && FCurrentTab > 0;
  if (key->modifiers() == Qt::ControlModifier && (next || previous)) {
    QTab->setCurrentIndex(FCurrentTab + (next ? 1 : -1));
    return true;
  }
  return false;
}

void TEditFrm::SetEditStatus()
{
  QObject *button = sender();
  if (button == NewBtn && FEditMode == BrowseMode)
    StartNewQuestion();
  else if (button == EditBtn && FEditMode == BrowseMode)
    StartEditQuestion();
  else if (button == UpdateBtn && FEditMode != BrowseMode)
    StoreChecked();
  else if (button == CancelBtn && FEditMode != BrowseMode) {
    SetEditMode(BrowseMode);
    ShowSelectedQuestion();
  }
}

void TEditFrm::StartNewQuestion()
{
  ShowPane(EditPane);
  FWorkQuestion = std::make_unique<TMechQuestion>();
  FEditTarget = nullptr;
  SelectTab(0);
  QEdit->clear();
  ShowPicture(QString());
  SetAnswerChoice(TMechQuestion::NoCorrectAnswer);
  SetEditMode(NewMode);
  MarkModified();
  QEdit->setFocus();
}

void TEditFrm::StartEditQuestion()
{
  TMechQuestion *selected = Question(QListBox->currentRow());
  if (!selected)
    return;
  ShowPane(EditPane);
  FWorkQuestion->Assign(selected);
  FEditTarget = selected;
  SetEditMode(EditingMode);
  MarkModified();
}

bool TEditFrm::StoreChecked()
{
  if (AnswerChoice() < 0) {
    Prompts().Information(NoCorrectAnswerText);
    return false;
  }
  StorePendingEdit();
  return true;
}

void TEditFrm::StorePendingEdit()
{
  if (FEditMode == NewMode)
    StoreNewQuestion();
  else if (FEditMode == EditingMode)
    StoreEditedQuestion();
}

// A store marks the list changed even though the edit already did: a Save while the question
// was open has set the state back to saved, and the stored question is not in that file.
void TEditFrm::StoreNewQuestion()
{
  StoreEdit();
  FWorkQuestion->CorrectAnswer = AnswerChoice();
  auto question = std::make_unique<TMechQuestion>();
  question->Assign(FWorkQuestion.get());
  AppendQuestion(std::move(question), ListName(QuestionCount() + 1));
  SetEditMode(BrowseMode);
  QListBox->setCurrentRow(QuestionCount() - 1);
  MarkModified();
  AutoSave();
  ShowSelectedQuestion();
}

void TEditFrm::StoreEditedQuestion()
{
  StoreEdit();
  FWorkQuestion->CorrectAnswer = AnswerChoice();
  SetEditMode(BrowseMode);
  for (int i = 0; i < QuestionCount(); ++i) {
    if (Question(i) == FEditTarget) {
      FEditTarget->Assign(FWorkQuestion.get());
      QListBox->setCurrentRow(i);
      MarkModified();
      AutoSave();
    }
  }
  FEditTarget = nullptr;
  ShowSelectedQuestion();
}

void TEditFrm::AutoSave()
{
  if (Autosave1->isChecked() && FFileState == SavedModified)
    WriteListTo(FFileName);
}

void TEditFrm::SetEditMode(TEditMode mode)
{
  FEditMode = mode;
  UpdateControls();
}

void TEditFrm::UpdateControls()
{
  const bool browsing = FEditMode == BrowseMode;
  for (QAction *action : {NewBtn, HTMLBtn, UpBtn, DownBtn, DeleteBtn})
    action->setEnabled(browsing);
  QListBox->setEnabled(browsing);
  EditBtn->setEnabled(browsing && QListBox->currentRow() >= 0);
  for (QAction *action : {UpdateBtn, CancelBtn, AddPicBtn, ClearPicBtn})
    action->setEnabled(!browsing);
  AnswerRG->setEnabled(!browsing);
  QEdit->setReadOnly(browsing);
  if (browsing)
    UpdateListButtons();
  UpdateStatusLabel();
}

void TEditFrm::UpdateStatusLabel()
{
  if (QuestionCount() == 0)
    EditLabel->clear();
  else if (FEditMode == NewMode)
    EditLabel->setText("New question");
  else if (FEditMode == EditingMode)
    EditLabel->setText("Editing question " + QString::number(QListBox->currentRow() + 1));
  else
    EditLabel->setText(HTMLBtn->isChecked() ? "Preview" : "Browse");
}

void TEditFrm::UpdateListButtons()
{
  if (FEditMode != BrowseMode)
    return;
  const int row = QListBox->currentRow();
  UpBtn->setEnabled(row > 0);
  DownBtn->setEnabled(row >= 0 && row < QuestionCount() - 1);
  DeleteBtn->setEnabled(row >= 0);
  EditBtn->setEnabled(row >= 0);
}

void TEditFrm::ShowSelectedQuestion()
{
  const int row = QListBox->currentRow();
  if (const TMechQuestion *question = Question(row)) {
    SelectTab(0);
    QEdit->setPlainText(EditText(question->Text));
    SetAnswerChoice(question->CorrectAnswer);
    ShowPicture(question->Picture);
    Viewer->LoadFromString(question->AsHTML(row + 1));
  } else {
    QEdit->clear();
    SetAnswerChoice(TMechQuestion::NoCorrectAnswer);
    Viewer->clear();
  }
  Qlabel->setText(QString("Question %1 of %2").arg(row + 1).arg(QuestionCount()));
  UpdateStatusLabel();
}

void TEditFrm::QlistboxClick()
{
  ShowSelectedQuestion();
  UpdateListButtons();
}

void TEditFrm::SelectQuestion(int index)
{
  QListBox->setCurrentRow(index);
  QlistboxClick();
}

void TEditFrm::ShowPane(int pane)
{
  RightArea->setCurrentIndex(pane);
  HTMLBtn->setChecked(pane == PreviewPane);
  HTMLBtn->setToolTip(pane == PreviewPane ? "Return to edit page" : "Preview question as HTML");
  HTMLBtn->setStatusTip(HTMLBtn->toolTip());
  UpdateStatusLabel();
}

void TEditFrm::HTMLBtnClick()
{
  if (FEditMode != BrowseMode)
    return;
  ShowPane(HTMLBtn->isChecked() ? PreviewPane : EditPane);
}

void TEditFrm::ViewerHotSpotClick(const QString &src, bool &handled)
{
  handled = true;
  const int choice = AnswerChoice();
  Prompts().Information(
      "Answer " + src + " selected\r\n" +
      (choice < 0 ? QString("Correct answer not set.") : "Correct answer set as " + LetterOf(choice)));
}

void TEditFrm::SelectTab(int index)
{
  const QSignalBlocker blocker(QTab);
  QTab->setCurrentIndex(index);
  FCurrentTab = index;
}

// A tab change stores the tab being left (while editing), then shows the new tab's text.
void TEditFrm::QTabChange(int index)
{
  if (FEditMode != BrowseMode)
    StoreEdit();
  FCurrentTab = index;
  ShowTabText(FEditMode != BrowseMode ? FWorkQuestion.get() : Question(QListBox->currentRow()));
}

void TEditFrm::ShowTabText(const TMechQuestion *question)
{
  if (question)
    QEdit->setPlainText(TabText(*question, FCurrentTab));
}

void TEditFrm::StoreEdit()
{
  SetTabText(*FWorkQuestion, FCurrentTab, QEdit->toPlainText());
}

void TEditFrm::SetAnswerChoice(int32_t answer)
{
  if (QAbstractButton *button = AnswerGroup->button(answer)) {
    button->setChecked(true);
    return;
  }
  AnswerGroup->setExclusive(false);
  for (QAbstractButton *button : AnswerGroup->buttons())
    button->setChecked(false);
  AnswerGroup->setExclusive(true);
}

int TEditFrm::AnswerChoice() const
{
  return AnswerGroup->checkedId();
}

void TEditFrm::ShowPicture(const QString &name)
{
  const QString file = ResolveDataFile(FImagesDir, name);
  const QImage picture = name.isEmpty() || file.isEmpty() ? QImage() : QImage(file);
  QPic->SetPicture(picture);
  FPictureName = picture.isNull() ? QString() : name;
  if (!picture.isNull()) {
    PicFileLabel->setText("Filename: " + name);
    PicSizeLabel->setText(QString("Size: %1 x %2").arg(picture.width()).arg(picture.height()));
    return;
  }
  // The path looked at: a name's folders are dropped, the file is only ever sought in the images folder.
  const QString tried = file.isEmpty() ? FImagesDir : file;
  PicFileLabel->setText(name.isEmpty() ? QString("Filename:") : "File not found " + tried);
  PicSizeLabel->setText("Size:");
}

void TEditFrm::AddPicBtnClick()
{
  if (FEditMode == BrowseMode)
    return;
  // The dialog opens in the images folder even before the first picture is copied there; given
  // a folder that is not there it would put the folder's name in its file-name box.
  if (FPictureDir == FImagesDir)
    QDir().mkpath(FImagesDir);
  const QString chosen = Prompts().OpenFileName(
      {"Add a picture from file",
       FPictureDir,
       "All (*.png *.jpg *.jpeg *.bmp);;Portable Network Graphics (*.png);;JPEG Image File (*.jpg);;"
       "JPEG Image File (*.jpeg);;Bitmaps (*.bmp)",
       {}});
  if (chosen.isEmpty())
    return;
  const QImage picture(chosen);
  if (picture.isNull()) {
    Prompts().Error("Unable to load the picture " + chosen);
    return;
  }
  const QString name = WithoutFolder(chosen);
  FPictureDir = QFileInfo(chosen).absolutePath();
  QPic->SetPicture(picture);
  FPictureName = name;
  PicFileLabel->setText("Filename:" + name);
  FWorkQuestion->Picture = name;
  if (!CopyPictureToImages(chosen, name))
    Prompts().Plain("Unable to copy file to images folder");
}

// Copies the chosen picture into the images folder unless it is already there; a file of the
// same name is replaced only on Yes. False when a copy failed.
bool TEditFrm::CopyPictureToImages(const QString &source, const QString &name)
{
  const QString target = QDir(FImagesDir).filePath(name);
  if (CanonicalOrAbsolute(source) == CanonicalOrAbsolute(target))
    return true;
  if (QFileInfo::exists(target)) {
    if (!Prompts().Confirm("Replace " + target))
      return true;
    QFile::remove(target);
  }
  QDir().mkpath(FImagesDir);
  return QFile::copy(source, target);
}

void TEditFrm::ClearPicBtnClick()
{
  if (FEditMode == BrowseMode)
    return;
  FWorkQuestion->Picture.clear();
  ShowPicture(QString());
}

void TEditFrm::AppendQuestion(std::unique_ptr<TMechQuestion> question, const QString &name)
{
  QListBox->addItem(new TQuestionItem(std::move(question), name));
}

void TEditFrm::DeleteBtnClick()
{
  if (FEditMode == BrowseMode)
    DeleteSelectedQuestion();
}

void TEditFrm::DeleteSelectedQuestion()
{
  const int row = QListBox->currentRow();
  if (row < 0 || !Prompts().Confirm("Delete selected question?"))
    return;
  delete QListBox->takeItem(row);
  // After the last question nothing is selected, not the one before it.
  QListBox->setCurrentRow(row < QuestionCount() ? row : -1);
  QlistboxClick();
  MarkModified();
}

void TEditFrm::UpBtnClick()
{
  if (FEditMode == BrowseMode)
    MoveSelectedQuestion(sender() == DownBtn ? 1 : -1);
}

void TEditFrm::MoveSelectedQuestion(int step)
{
  const int row = QListBox->currentRow();
  const int target = row + step;
  if (row < 0 || target < 0 || target >= QuestionCount())
    return;
  QListWidgetItem *item = QListBox->takeItem(row);
  QListBox->insertItem(target, item);
  QListBox->setCurrentRow(target);
  MarkModified();
  QlistboxClick();
}

void TEditFrm::Renumber1Click()
{
  for (int i = 0; i < QuestionCount(); ++i)
    QListBox->item(i)->setText(ListName(i + 1));
  MarkModified();
}

void TEditFrm::CheckAll1Click()
{
  CheckAll();
}

void TEditFrm::Clearchecks1Click()
{
  UncheckAll();
}

void TEditFrm::Questions1Click()
{
  CheckAll1->setEnabled(!AllChecked());
  Clearchecks1->setEnabled(AnyChecked());
  Renumber1->setEnabled(QuestionCount() > 0);
}

void TEditFrm::CheckAll()
{
  for (int i = 0; i < QuestionCount(); ++i)
    QListBox->item(i)->setCheckState(Qt::Checked);
}

void TEditFrm::UncheckAll()
{
  for (int i = 0; i < QuestionCount(); ++i)
    QListBox->item(i)->setCheckState(Qt::Unchecked);
}

bool TEditFrm::AnyChecked() const
{
  return CheckedCount() > 0;
}

bool TEditFrm::AllChecked() const
{
  return CheckedCount() == QuestionCount();
}

int TEditFrm::CheckedCount() const
{
  int count = 0;
  for (int i = 0; i < QuestionCount(); ++i)
    count += QListBox->item(i)->checkState() == Qt::Checked ? 1 : 0;
  return count;
}

void TEditFrm::ClearQuestions()
{
  QListBox->clear();
}

void TEditFrm::MarkModified()
{
  if (FFileState == Untitled)
    SetFileState(UntitledModified);
  else if (FFileState == Saved)
    SetFileState(SavedModified);
}

void TEditFrm::SetFileName(const QString &fileName)
{
  FFileName = fileName;
  UpdateCaption();
}

void TEditFrm::SetFileState(TFileState state)
{
  FFileState = state;
  UpdateCaption();
}

void TEditFrm::UpdateCaption()
{
  const bool modified = FFileState == UntitledModified || FFileState == SavedModified;
  setWindowTitle(FBaseCaption + (modified ? " - *" : " - ") + WithoutFolder(FFileName));
}

void TEditFrm::File1Click()
{
  const bool hasQuestions = QuestionCount() > 0;
  for (QAction *item : {Save1, SaveAs1})
    item->setEnabled(hasQuestions);
  // An import while a question is open would change the list under the edit.
  Import1->setEnabled(hasQuestions && FEditMode == BrowseMode);
  Questionfile1->setEnabled(AnyChecked());
  Print1->setEnabled(hasQuestions);
}

void TEditFrm::Print1Click()
{
  SelectedQuestions1->setEnabled(AnyChecked());
  AllQuestions1->setEnabled(QuestionCount() > 0);
}

void TEditFrm::PrintAll1Click(QAction *Sender)
{
  if (!PrinterInstalled()) {
    Prompts().Information("No printer installed");
    return;
  }
  if (Sender == SelectedQuestions1)
    PrintCheckedQuestions();
  else
    PrintAllQuestions();
}

void TEditFrm::PrintSetup1Click()
{
  PrinterSetup(this);
}

void TEditFrm::Tools1Click()
{
  // Left enabled while a question is open, so that the check can say why it does not run.
  Spellcheck1->setEnabled(QuestionCount() > 0);
  Spellcheck2->setEnabled(true);
}

QString TEditFrm::QuestionFileFilter() const
{
  return "Question files (*.qz *.mcq);;Mechanisms questions (*.qz);;Ferrox questions (*.mcq)";
}

// Runs a read; an error, which names the file, is shown in an error box. True when the read
// succeeded.
bool TEditFrm::ShowReadError(const std::function<void()> &read)
{
  try {
    read();
    return true;
  } catch (const EBadFile &error) {
    Prompts().Error(QString::fromUtf8(error.what()));
  } catch (const EFileReadError &error) {
    Prompts().Error(QString::fromUtf8(error.what()));
  }
  return false;
}

void TEditFrm::New1Click()
{
  if (!ConfirmDiscard())
    return;
  ClearQuestions();
  SetAnswerChoice(TMechQuestion::NoCorrectAnswer);
  QEdit->clear();
  SetEditMode(BrowseMode);
  SetFileName(QString());
  SetFileState(Untitled);
  FWorkQuestion->Picture.clear();
  ShowPicture(QString());
  ShowSelectedQuestion();
}

void TEditFrm::Open1Click()
{
  if (!ConfirmDiscard())
    return;
  const QString chosen = Prompts().OpenFileName({"Open a question file", FQuestionsDir, QuestionFileFilter(), {}});
  if (chosen.isEmpty())
    return;
  if (!ShowReadError([&] { LoadQuestionFile(chosen); }))
    return;
  SetFileName(chosen);
  SetEditMode(BrowseMode);
  if (QuestionCount() > 0)
    SelectQuestion(0);
  else
    ShowSelectedQuestion();
}

void TEditFrm::Import1Click()
{
  if (FEditMode != BrowseMode)
    return;
  const QString chosen = Prompts().OpenFileName({"Open a question file", FQuestionsDir, QuestionFileFilter(), {}});
  if (chosen.isEmpty() || !ShowReadError([&] { ImportQuestionFile(chosen); }))
    return;
  if (QuestionCount() > 0)
    SelectQuestion(0);
}

bool TEditFrm::Save1Click()
{
  if (FFileState == Saved || FFileState == SavedModified)
    return WriteListTo(FFileName);
  return SaveAs1Click();
}

bool TEditFrm::SaveAs1Click()
{
  const QString target = AskSaveName("Ferrox questions (*.mcq)");
  if (target.isEmpty() || !WriteListTo(target))
    return false;
  SetFileName(target);
  return true;
}

void TEditFrm::Questionfile1Click()
{
  const QString target = AskSaveName("ferrox questions (*.mcq)");
  if (target.isEmpty())
    return;
  try {
    ExportCheckedQuestions(target);
  } catch (const EWriteError &error) {
    Prompts().Error("Cannot create file \"" + target + "\". " + QString::fromUtf8(error.what()));
  }
}

// The ".mcq" name to write, asking about replacing that very file; empty when cancelled.
QString TEditFrm::AskSaveName(const QString &filter)
{
  const QString chosen = Prompts().SaveFileName({"Save question file as", FQuestionsDir, filter, "mcq"});
  if (chosen.isEmpty())
    return {};
  const QString target = McqName(chosen);
  if (QFileInfo::exists(target) && !Prompts().Confirm(target + " already exists.\rDo you want to replace it?"))
    return {};
  return target;
}

bool TEditFrm::WriteListTo(const QString &fileName)
{
  try {
    SaveQuestionFile(fileName);
    return true;
  } catch (const EWriteError &error) {
    Prompts().Error("Cannot create file \"" + fileName + "\". " + QString::fromUtf8(error.what()));
  }
  return false;
}

std::vector<const TMechQuestion *> TEditFrm::Questions(bool checkedOnly) const
{
  std::vector<const TMechQuestion *> result;
  for (int i = 0; i < QuestionCount(); ++i) {
    if (!checkedOnly || QListBox->item(i)->checkState() == Qt::Checked)
      result.push_back(Question(i));
  }
  return result;
}

void TEditFrm::SaveQuestionFile(const QString &fileName)
{
  WriteQuestionFile(fileName, Questions(false));
  SetFileState(Saved);
}

void TEditFrm::ExportCheckedQuestions(const QString &fileName)
{
  WriteQuestionFile(fileName, Questions(true));
}

void TEditFrm::LoadQuestionFile(const QString &fileName)
{
  TQuestionList questions = ReadQuestionFile(fileName, TBadFileWording::Editor);
  ClearQuestions();
  for (auto &question : questions)
    AppendQuestion(std::move(question), ListName(QuestionCount() + 1));
  SetFileState(Saved);
}

void TEditFrm::ImportQuestionFile(const QString &fileName)
{
  TQuestionList questions = ReadQuestionFile(fileName, TBadFileWording::Editor);
  UncheckAll();
  for (auto &question : questions)
    AppendQuestion(std::move(question), ListName(QuestionCount() + 1));
  MarkModified();
}

bool TEditFrm::SaveForPrompt()
{
  if (FEditMode != BrowseMode) {
    // A question without its correct answer could never be answered right in a test.
    if (AnswerChoice() < 0) {
      Prompts().Information(NoCorrectAnswerText);
      return false;
    }
    StorePendingEdit();
  }
  return FFileState == UntitledModified ? SaveAs1Click() : Save1Click();
}

bool TEditFrm::ConfirmDiscard()
{
  if (FFileState == Untitled || FFileState == Saved)
    return true;
  switch (Prompts().YesNoCancel(FFileName + " has changed.\rDo you want to save the changes?")) {
  case TPromptAnswer::No:
    return true;
  case TPromptAnswer::Cancel:
    return false;
  case TPromptAnswer::Yes:
    break;
  }
  return SaveForPrompt();
}

bool TEditFrm::ConfirmExit()
{
  if (FFileState == Untitled || FFileState == Saved)
    return Prompts().Confirm("Close program?");
  switch (Prompts().YesNoCancel(FFileName + " has changed.\rDo you want to save the changes before closing?")) {
  case TPromptAnswer::No:
    return true;
  case TPromptAnswer::Cancel:
    return false;
  case TPromptAnswer::Yes:
    break;
  }
  return SaveForPrompt();
}

void TEditFrm::closeEvent(QCloseEvent *event)
{
  if (ConfirmExit())
    event->accept();
  else
    event->ignore();
}

QString TEditFrm::PrintHTML(bool checkedOnly) const
{
  QString html = "<html><body>";
  int number = 0;
  for (const TMechQuestion *question : Questions(checkedOnly))
    html += "<p><b>Question " + QString::number(++number) + "</b></p>" + question->AsPrintHTML();
  return html + "</body></html>";
}

QString TEditFrm::PrintAllQuestionsHTML() const
{
  return PrintHTML(false);
}

QString TEditFrm::PrintCheckedQuestionsHTML() const
{
  return PrintHTML(true);
}

void TEditFrm::PrintAllQuestions()
{
  ShowPrintPreview(PrintAllQuestionsHTML());
}

void TEditFrm::PrintCheckedQuestions()
{
  ShowPrintPreview(PrintCheckedQuestionsHTML());
}

// The wait cursor covers the layout of the pages, not the preview the user then reads.
void TEditFrm::ShowPrintPreview(const QString &html)
{
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  DummyViewer->SetServerRoot(FQuestionsDir);
  DummyViewer->LoadFromString(html);
  THtmlPrintOptions options;
  options.Margins = QMarginsF(20, 20, 20, 30);
  options.Footer = [](int pageNumber, bool) { return PrintFooterHTML(pageNumber); };
  TQPrntPrevFrm preview(DummyViewer, options, FDataMod);
  preview.setGeometry(geometry().adjusted(50, 50, -50, -50));
  QGuiApplication::restoreOverrideCursor();
  PrintPrompts().ShowModal(preview);
}

QString TEditFrm::PrintFooterHTML(int pageNumber)
{
  QString footer = "<html><head><style>body</style></head><body marginwidth=\"0\"><table border=\"0\" "
                   "cellspacing=\"2\" cellpadding=\"1\" width=\"100%\"><tr><td>#left</td><td "
                   "align=\"right\">#right</td></tr></table></body></html>";
  return footer.replace("#left", "Vorlen Question Editor").replace("#right", "Page " + QString::number(pageNumber));
}

void TEditFrm::SetupSpellChecker()
{
  const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // The British dictionary is Hunspell's en_GB.
  FSpellChecker->LoadDictionary({shared + "/Vorlen/Question editor/spell", ProgramDir() + "spell"}, "en_GB");
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Vorlen/Question editor";
  QDir().mkpath(folder);
  const QString user = folder + "/" + (LogonUserName().isEmpty() ? QString("user") : SafeFileName(LogonUserName()));
  FSpellChecker->SetCustomDictionary(user + ".adu");
  FSpellChecker->SetLearningFile(user + "_sp.adl");
}

// One checking run with one dialog; corrections mark the file changed.
bool TEditFrm::RunSpellCheck(const std::function<void(TSpellSequence &)> &check)
{
  std::unique_ptr<TSpellDialog> dialog;
  TSpellAsker *asker = FSpellAsker;
  if (!asker) {
    dialog = std::make_unique<TSpellDialog>(this);
    asker = dialog.get();
  }
  TSpellSequence sequence(*FSpellChecker, *asker, [this](const QString &message) { Prompts().Error(message); });
  check(sequence);
  if (sequence.Changed())
    MarkModified();
  return sequence.Changed();
}

void TEditFrm::CheckTabs(TSpellSequence &sequence, TMechQuestion &question)
{
  for (int tab = 0; tab < TabCount && !sequence.Cancelled(); ++tab) {
    SelectTab(tab);
    QEdit->setPlainText(TabText(question, tab));
    QEdit->setPlainText(sequence.Check(QEdit->toPlainText()));
    SetTabText(question, tab, QEdit->toPlainText());
  }
}

void TEditFrm::SpellCheckQuestion()
{
  TMechQuestion *selected = Question(QListBox->currentRow());
  if (!selected)
    return;
  ShowPane(EditPane);
  const bool editing = FEditMode != BrowseMode;
  // What was typed into the tab on show is kept before the tabs are filled from the question.
  if (editing)
    StoreEdit();
  TMechQuestion &question = editing ? *FWorkQuestion : *selected;
  const int tab = FCurrentTab;
  const bool changed = RunSpellCheck([&](TSpellSequence &sequence) { CheckTabs(sequence, question); });
  SelectTab(tab);
  ShowTabText(&question);
  if (changed && !editing)
    Viewer->LoadFromString(question.AsHTML(QListBox->currentRow() + 1));
}

void TEditFrm::SpellCheckAll()
{
  if (QuestionCount() == 0)
    return;
  const int selected = QListBox->currentRow();
  ShowPane(EditPane);
  RunSpellCheck([&](TSpellSequence &sequence) {
    for (int i = 0; i < QuestionCount() && !sequence.Cancelled(); ++i) {
      SelectQuestion(i);
      CheckTabs(sequence, *Question(i));
    }
  });
  SelectQuestion(selected);
}

void TEditFrm::Spellcheck1Click()
{
  if (FEditMode != BrowseMode) {
    Prompts().Information("Please switch back to browse mode\r\nbefore checking spelling");
    return;
  }
  SpellCheckAll();
}

void TEditFrm::Spellcheck2Click()
{
  SpellCheckQuestion();
}

void TEditFrm::SetupHelp()
{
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
  TAboutFrm about(this);
  about.exec();
}

void TEditFrm::LoadSettings()
{
  TRegistry registry;
  if (!registry.OpenKey(SettingsKey, false)) {
    ApplySkin(DefaultSkinName);
    FitToWorkArea();
    return;
  }
  ApplySkin(registry.ReadString("Skin").value_or(DefaultSkinName));
  if (const auto position = registry.ReadBinaryData("editorposition");
      position && !FWindowFrame->SetStoredBounds(*position))
    FitToWorkArea();
}

void TEditFrm::SaveSettings()
{
  TRegistry registry;
  if (!registry.OpenKey(SettingsKey, true))
    return;
  registry.WriteBinaryData("editorposition", PositionBytes(FWindowFrame->NormalFrameBounds()));
  // The skin is chosen in the main program; the editor only fills it in on a first start.
  if (!registry.ValueExists("Skin"))
    registry.WriteString("Skin", CurrentSkin());
}

void TEditFrm::FitToWorkArea()
{
  FWindowFrame->FitToWorkArea();
}
