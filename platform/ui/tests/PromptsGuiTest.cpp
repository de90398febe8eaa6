#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include "platform/system/ProgramCaption.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// What a box looked like; it is answered with Answer as soon as it shows.
struct TSeenBox {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
};

TSeenBox SeeBox(QMessageBox::StandardButton Answer, const std::function<void()> &Show)
{
  TSeenBox seen;
  QTimer::singleShot(0, [&seen, Answer] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
      box->button(Answer)->click();
    }
  });
  Show();
  return seen;
}

// Each kind of box carries the program's caption, its icon and its buttons, and a lone CR in
// the text breaks the line.
TEST(MessagePrompts, EachBoxHasTheCaptionItsIconAndItsButtons)
{
  SetProgramCaption("Whirlane Rides");
  TMessagePrompts prompts(nullptr);
  using B = QMessageBox;
  const struct {
    const char *Kind;
    std::function<void()> Show;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
  } rows[] = {
      {"information", [&] { prompts.Information("one\rtwo"); }, B::Information, B::Ok},
      {"error", [&] { prompts.Error("one\rtwo"); }, B::Critical, B::Ok},
      {"plain", [&] { prompts.Plain("one\rtwo"); }, B::NoIcon, B::Ok},
      {"confirm", [&] { prompts.Confirm("one\rtwo"); }, B::Question, B::Yes | B::No},
      {"three buttons", [&] { prompts.YesNoCancel("one\rtwo"); }, B::Information, B::Yes | B::No | B::Cancel},
  };
  for (const auto &row : rows) {
    const TSeenBox seen = SeeBox(row.Buttons.testFlag(B::Ok) ? B::Ok : B::No, row.Show);
    EXPECT_EQ(seen.Caption, "Whirlane Rides") << row.Kind;
    EXPECT_EQ(seen.Text, "one\ntwo") << row.Kind;
    EXPECT_EQ(seen.Icon, row.Icon) << row.Kind;
    EXPECT_EQ(seen.Buttons, row.Buttons) << row.Kind;
  }
  SetProgramCaption(QString());
}

TEST(MessagePrompts, QuestionsGiveTheButtonClicked)
{
  TMessagePrompts prompts(nullptr);
  using B = QMessageBox;
  bool yes = false;
  SeeBox(B::Yes, [&] { yes = prompts.Confirm("Exit program"); });
  EXPECT_TRUE(yes);
  const std::pair<QMessageBox::StandardButton, TPromptAnswer> rows[] = {
      {B::Yes, TPromptAnswer::Yes}, {B::No, TPromptAnswer::No}, {B::Cancel, TPromptAnswer::Cancel}};
  for (const auto &[button, want] : rows) {
    TPromptAnswer got{};
    SeeBox(button, [&] { got = prompts.YesNoCancel("Save?"); });
    EXPECT_EQ(got, want) << int(button);
  }
}

// A command that throws shows its message, as the program words it, in the error box and the
// program goes on; one that does not shows nothing.
TEST(RunCommand, AnEscapedExceptionGoesToTheErrorBoxWorded)
{
  struct TRecorded : TMessagePrompts {
    TRecorded() : TMessagePrompts(nullptr) {}
    void Error(const QString &text) override { Errors << text; }
    QStringList Errors;
  } prompts;
  bool ran = false;
  RunCommand(prompts, UnexpectedErrorText, [&ran] { ran = true; });
  EXPECT_TRUE(ran);
  RunCommand(prompts, PlainErrorText, [] { throw std::runtime_error("Disk full"); });
  RunCommand(prompts, UnexpectedErrorText, [] { throw std::runtime_error("Disk full"); });
  EXPECT_EQ(prompts.Errors, QStringList({"Disk full", "Disk full\r\nAn unexpected error has occured.\r\n"
                                                      "If the problem persists, please report it to\r\nVorlen"}));
}

}  // namespace
