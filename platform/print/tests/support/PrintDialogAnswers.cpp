/*
 * Scripts answers to Qt's print dialog. Each answer is queued on a zero-delay timer before the
 * dialog's own modal loop starts, so it runs once the dialog is showing. The properties answers
 * queue a second callback before clicking the dialog's properties button, and that callback runs
 * inside the properties dialog's own loop.
 */
#include "platform/print/tests/support/PrintDialogAnswers.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Finds the properties dialog as a visible child dialog holding the page size combo box; null when
// none is shown.
QDialog *PropertiesOf(QDialog &dialog)
{
  for (auto *child : dialog.findChildren<QDialog *>())
    if (child->isVisible() && child->findChild<QComboBox *>("pageSizeCombo"))
      return child;
  return nullptr;
}

// Opens the print dialog's properties and answers them with Answer once they show.
void InProperties(QDialog &dialog, const std::function<void(QDialog &properties)> &answer)
{
  QTimer::singleShot(0, &dialog, [&dialog, answer] {
    if (QDialog *properties = PropertiesOf(dialog))
      answer(*properties);
  });
  // If the click opens the properties modally, it returns only after the queued answer has closed
  // them.
  if (auto *button = dialog.findChild<QPushButton *>("properties"))
    button->click();
}

int AnswerAsItOpens(QDialog &dialog, const std::function<void()> &answer)
{
  QTimer::singleShot(0, &dialog, answer);
  return dialog.exec();
}

}  // namespace

int AcceptAsItOpens(QDialog &Dialog)
{
  return AnswerAsItOpens(Dialog, [&Dialog] { Dialog.accept(); });
}

int AcceptWithPaper(QDialog &Dialog, QPageSize::PageSizeId Paper)
{
  return AnswerAsItOpens(Dialog, [&Dialog, Paper] {
    InProperties(Dialog, [Paper](QDialog &properties) {
      auto *sizes = properties.findChild<QComboBox *>("pageSizeCombo");
      sizes->setCurrentIndex(sizes->findText(QPageSize::name(Paper)));
      properties.accept();
    });
    // Accepting the print dialog after the properties have closed keeps the paper chosen there.
    Dialog.accept();
  });
}

QString PaperShownInProperties(QDialog &Dialog)
{
  QString shown;
  AnswerAsItOpens(Dialog, [&Dialog, &shown] {
    InProperties(Dialog, [&shown](QDialog &properties) {
      shown = properties.findChild<QComboBox *>("pageSizeCombo")->currentText();
      properties.reject();
    });
    Dialog.reject();
  });
  return shown;
}
