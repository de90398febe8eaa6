/*
 * Implements each prompt with Qt's modal message boxes and widget-based dialogs, all parented to
 * one window. Boxes carry the program's caption and have their CR line breaks converted first. A
 * cancellation becomes an empty string or an empty optional.
 */
#include "platform/ui/Prompts.h"

#include "platform/system/ProgramCaption.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

// Message texts come with Windows line breaks: CR LF, or a lone CR.
QString BoxText(const QString &text)
{
  // CR LF is replaced before lone CRs, so each CR LF gives one break, not two.
  return QString(text).replace("\r\n", "\n").replace('\r', '\n');
}

QMessageBox::StandardButton ShowBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                    QMessageBox::StandardButtons buttons)
{
  QMessageBox box(icon, ProgramCaption(), BoxText(text), buttons, parent);
  // With only standard buttons, exec returns the button that was pressed.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QFileDialog::Options DialogOptions()
{
  // Selects Qt's own widget dialogs rather than the platform's native ones; the overwrite flag
  // matters only to the save dialog.
  return QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite;
}

}  // namespace

void TMessagePrompts::Information(const QString &text)
{
  ShowBox(FParent, QMessageBox::Information, text, QMessageBox::Ok);
}

void TMessagePrompts::Error(const QString &text)
{
  ShowBox(FParent, QMessageBox::Critical, text, QMessageBox::Ok);
}

void TMessagePrompts::Plain(const QString &text)
{
  ShowBox(FParent, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

bool TMessagePrompts::Confirm(const QString &text)
{
  return ShowBox(FParent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

TPromptAnswer TMessagePrompts::YesNoCancel(const QString &text)
{
  // Anything other than Yes or No, such as closing the box with Escape, counts as Cancel.
  switch (ShowBox(FParent, QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
  case QMessageBox::Yes:
    return TPromptAnswer::Yes;
  case QMessageBox::No:
    return TPromptAnswer::No;
  default:
    return TPromptAnswer::Cancel;
  }
}

QString TMessagePrompts::OpenFileName(const TFileDialogRequest &request)
{
  // getOpenFileName returns an empty string when the dialog is cancelled.
  return QFileDialog::getOpenFileName(FParent, request.Title, request.Folder, request.Filter, nullptr, DialogOptions());
}

QString TMessagePrompts::SaveFileName(const TFileDialogRequest &request)
{
  // A dialog object is used rather than the static helper because only the object takes a default
  // suffix. With suffix qz, a typed name quiz comes back as quiz.qz.
  QFileDialog dialog(FParent, request.Title, request.Folder, request.Filter);
  dialog.setOptions(DialogOptions());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(request.DefaultSuffix);
  // A rejected dialog or an empty selection yields the empty path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().first();
}

int TMessagePrompts::ShowModal(QDialog &dialog)
{
  return dialog.exec();
}

std::optional<QFont> TMessagePrompts::ChooseFont(const QFont &current)
{
  bool ok = false;
  // getFont returns the initial font when cancelled, so only the ok flag tells a choice from a
  // cancel.
  const QFont font = QFontDialog::getFont(&ok, current, FParent);
  return ok ? std::optional(font) : std::nullopt;
}

std::optional<QColor> TMessagePrompts::ChooseColour(const QColor &current)
{
  const QColor colour = QColorDialog::getColor(current, FParent);
  // getColor returns an invalid colour when the dialog is cancelled.
  return colour.isValid() ? std::optional(colour) : std::nullopt;
}

void TMessagePrompts::OpenUrl(const QUrl &address)
{
  // Whether the desktop could open the address is not reported to the caller.
  QDesktopServices::openUrl(address);
}
