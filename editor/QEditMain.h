#pragma once

#include "editor/uQEDataMod.h"
#include "questions/MechQuestions.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTextEdit;
class QToolBar;
class THelpRouter;
class TNamedMutex;
class TPictureBox;
class QKeyEvent;
class TCommandRunner;
class TPrompts;
class THtmlPane;
class TQuestionPane;
class TSpellAsker;
class TSpellChecker;
class TSpellSequence;
class TWindowFrame;

// The question editor's main window: the list of the questions of one file, the editing panel
// of the selected question or its preview, and the file, print and spelling commands.
class TEditFrm : public QMainWindow {
  Q_OBJECT

public:
  enum TEditMode : uint8_t { BrowseMode, NewMode, EditingMode };
  enum TFileState : uint8_t { Untitled, UntitledModified, Saved, SavedModified };

  // Prompts and dialogs go through prompts (Qt's boxes when null). startFile, from the command
  // line, replaces the start file "Questions/Test.qz" when not empty; relative to the working
  // folder.
  explicit TEditFrm(TPrompts *prompts = nullptr, const QString &startFile = QString());
  ~TEditFrm() override;

  // The caption's first part: the "qedit"/"caption" value of " tinkw.ini" beside the program,
  // or "Vorlen Question Editor".
  static QString BaseCaption();

  uint8_t EditMode() const { return FEditMode; }
  uint8_t FileState() const { return FFileState; }
  QString FileName() const { return FFileName; }
  QString QuestionsDir() const { return FQuestionsDir; }
  QString ImagesDir() const { return FImagesDir; }
  QString PictureDir() const { return FPictureDir; }
  QString PictureName() const { return FPictureName; }
  const TMechQuestion &WorkQuestion() const { return *FWorkQuestion; }
  int QuestionCount() const;
  // The question of list item index; null outside the list.
  TMechQuestion *Question(int index) const;
  QString QuestionName(int index) const;
  // The spelling dialog of the checks; a TSpellDialog when none is set.
  void SetSpellAsker(TSpellAsker *asker) { FSpellAsker = asker; }
  TSpellChecker &SpellChecker() { return *FSpellChecker; }

  void SaveQuestionFile(const QString &fileName);
  void ExportCheckedQuestions(const QString &fileName);
  // Replaces the list only when the whole file was read; raises EBadFile or EReadError and
  // leaves the list, name and state as they were otherwise.
  void LoadQuestionFile(const QString &fileName);
  void ImportQuestionFile(const QString &fileName);
  void ClearQuestions();
  void MarkModified();
  void CheckAll();
  void UncheckAll();
  bool AnyChecked() const;
  bool AllChecked() const;
  int CheckedCount() const;

  // The HTML of a printout of every question or of the checked ones.
  QString PrintAllQuestionsHTML() const;
  QString PrintCheckedQuestionsHTML() const;
  // The footer of printed page pageNumber.
  static QString PrintFooterHTML(int pageNumber);

  // The menu bar and toolbars, named as the handlers use them.
  QMenu *File1, *Print1, *Questions1, *Tools1, *Help1;
  QAction *New1, *Open1, *Save1, *SaveAs1, *Import1, *Questionfile1, *AllQuestions1, *SelectedQuestions1, *PrintSetup1,
      *Exit1, *CheckAll1, *Clearchecks1, *Renumber1, *Autosave1, *Spellcheck1, *Spellcheck2, *Contents1,
      *SearchforHelpOn1, *About1;
  QToolBar *MainToolbar, *ListToolbar, *PicToolbar;
  QAction *FileOpenBtn, *FileSaveBtn, *NewBtn, *EditBtn, *UpdateBtn, *CancelBtn, *HTMLBtn, *UpBtn, *DownBtn, *DeleteBtn,
      *AddPicBtn, *ClearPicBtn;
  QLabel *EditLabel, *Qlabel, *HintLabel, *PicFileLabel, *PicSizeLabel;
  QListWidget *QListBox;
  QSplitter *Splitter1, *Splitter2;
  QStackedWidget *RightArea;
  QWidget *EditPanel, *TopPanel;
  QGroupBox *AnswerRG;
  QButtonGroup *AnswerGroup;
  TPictureBox *QPic;
  QTabBar *QTab;
  QTextEdit *QEdit;
  TQuestionPane *Viewer;
  // Hidden: lays out the printouts.
  TQuestionPane *DummyViewer;
  // The help window over the folder "Help/QEditHelp".
  THelpRouter *HelpRouter1;

public Q_SLOTS:
  void SetEditStatus();
  void QlistboxClick();
  void HTMLBtnClick();
  void AddPicBtnClick();
  void ClearPicBtnClick();
  void DeleteBtnClick();
  void UpBtnClick();
  void Renumber1Click();
  void CheckAll1Click();
  void Clearchecks1Click();
  void Questions1Click();
  void File1Click();
  void Tools1Click();
  void New1Click();
  void Open1Click();
  // Save and Save As say whether the list was written.
  bool Save1Click();
  bool SaveAs1Click();
  void Import1Click();
  void Questionfile1Click();
  void Print1Click();
  // "All questions" and "Selected questions".
  void PrintAll1Click(QAction *Sender);
  void PrintSetup1Click();
  void Spellcheck1Click();
  void Spellcheck2Click();
  void Contents1Click();
  void SearchforHelpOn1Click();
  void About1Click();

protected:
  bool event(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  bool KeyCommand(QObject *watched, QKeyEvent *key);

private:
  void CreateActions();
  void CreateMenus();
  void CreateToolbar();
  QWidget *CreateLeftPanel();
  QWidget *CreateEditPanel();
  QWidget *CreateTopPanel();
  QWidget *CreateAnswerGroup();
  void CreateStatusBar();
  void FormCreate(const QString &startFile);
  void OpenStartFile(const QString &startFile);

  void StartNewQuestion();
  void StartEditQuestion();
  // False, with the mode and edit left as they are, when no correct answer is chosen.
  bool StoreChecked();
  void StoreNewQuestion();
  void StoreEditedQuestion();
  void StorePendingEdit();
  void AutoSave();
  void SetEditMode(TEditMode mode);
  void ShowSelectedQuestion();
  void UpdateControls();
  void UpdateStatusLabel();
  void UpdateListButtons();
  void UpdateCaption();
  void SetFileName(const QString &fileName);
  void SetFileState(TFileState state);
  void ShowPane(int pane);
  void ShowPicture(const QString &name);
  void AppendQuestion(std::unique_ptr<TMechQuestion> question, const QString &name);
  void SelectQuestion(int index);
  void MoveSelectedQuestion(int step);
  void DeleteSelectedQuestion();
  bool TextKeyStartsEdit(const QKeyEvent *key);
  bool QEditKeyDown(QKeyEvent *key);
  void QTabChange(int index);
  void SelectTab(int index);
  void StoreEdit();
  void ShowTabText(const TMechQuestion *question);
  void SetAnswerChoice(int32_t answer);
  int AnswerChoice() const;
  void ViewerHotSpotClick(const QString &src, bool &handled);
  bool CopyPictureToImages(const QString &source, const QByteArray &bytes, const QString &name);

  bool ConfirmDiscard();
  bool ConfirmExit();
  // Stores a pending edit, then saves: the answer to Yes in a save prompt.
  bool SaveForPrompt();
  bool AnswerSavePrompt(const QString &text);
  bool WriteListTo(const QString &fileName);
  QString AskSaveName(const QString &filter);
  bool ShowReadError(const std::function<void()> &read);
  QString QuestionFileFilter() const;
  std::vector<const TMechQuestion *> Questions(bool checkedOnly) const;
  QString PrintHTML(bool checkedOnly) const;
  void PrintAllQuestions();
  void PrintCheckedQuestions();
  void ShowPrintPreview(const QString &html);

  void SetupSpellChecker();
  void SpellCheckQuestion();
  void SpellCheckAll();
  void CheckTabs(TSpellSequence &sequence, TMechQuestion &question);
  bool RunSpellCheck(const std::function<void(TSpellSequence &)> &check);
  void SetupHelp();
  void LoadSettings();
  void SaveSettings();
  void FitToWorkArea();

  TPrompts &Prompts() { return *FPrompts; }
  // Runs the user's commands; an escaped exception shows its message in the error box.
  TCommandRunner Commands();

  std::unique_ptr<TPrompts> FOwnPrompts;
  TPrompts *FPrompts;
  std::unique_ptr<TWindowFrame> FWindowFrame;
  std::unique_ptr<TNamedMutex> FMutex;
  std::unique_ptr<TSpellChecker> FSpellChecker;
  TSpellAsker *FSpellAsker = nullptr;
  TQEDataMod FDataMod;
  TEditMode FEditMode = BrowseMode;
  std::unique_ptr<TMechQuestion> FWorkQuestion;
  // The question whose edit began, so that Update stores into it whatever the list shows then.
  TMechQuestion *FEditTarget = nullptr;
  QString FImagesDir;
  QString FPictureDir;
  QString FPictureName;
  QString FFileName;
  QString FQuestionsDir;
  QString FBaseCaption;
  TFileState FFileState = Untitled;
  int FCurrentTab = 0;
  bool FTopPanelSized = false;
};
