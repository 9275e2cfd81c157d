/*
 * Shows the program's modal questions as Qt dialogs and turns each outcome into a plain value.
 * Message questions go through runBox, and the open and save choosers through runFileDialog, so
 * each group is set up in one place. Every call blocks until the user answers, while Qt keeps
 * handling events. Closing or escaping a dialog counts as the cautious answer: false, Cancel or an
 * empty optional. The About box and the chooser set-up are separate functions, so they can be
 * examined without being run.
 */
#include "app/Prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>

#include "ui/DarkStyle.h"
#include "ui/MessageIcons.h"

namespace korvex {

namespace {

// A message box in the skin's dark look.
int runBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preferred) {
    // The box lives on the stack and is gone once the answer is returned. That answer is the
    // StandardButton value of the button chosen, which the callers compare directly.
    QMessageBox box(icon, title, text, buttons, parent);
    // The preferred button is the one that Enter presses.
    box.setDefaultButton(preferred);
    box.setStyleSheet(darkDialogStyleSheet());
    return box.exec();
}

}  // namespace

// Escape and closing the box yield Cancel, and so false.
bool QtPrompter::askOkCancel(QWidget* parent, const QString& title, const QString& text) {
    return runBox(parent, QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Ok) == QMessageBox::Ok;
}

// Cancel is the default branch, so nothing is applied or discarded unless its own button was
// pressed.
Prompter::PendingChoice QtPrompter::askApplyDiscard(QWidget* parent, const QString& title,
                                                    const QString& text) {
    switch (runBox(parent, QMessageBox::Question, title, text,
                   QMessageBox::Apply | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Apply)) {
        case QMessageBox::Apply:
            return PendingChoice::Apply;
        case QMessageBox::Discard:
            return PendingChoice::Discard;
        default:
            return PendingChoice::Cancel;  // Escape, or the box closed
    }
}

Prompter::KeepChoice QtPrompter::askSaveDiscard(QWidget* parent, const QString& title, const QString& text) {
    switch (runBox(parent, QMessageBox::Question, title, text,
                   QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
        case QMessageBox::Save:
            return KeepChoice::Save;
        case QMessageBox::Discard:
            return KeepChoice::Discard;
        default:
            return KeepChoice::Cancel;  // Escape, or the box closed
    }
}

// With OK as the only button there is nothing to tell apart, so the result is dropped.
void QtPrompter::inform(QWidget* parent, const QString& title, const QString& text) {
    runBox(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompter::warn(QWidget* parent, const QString& title, const QString& text) {
    runBox(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<QColor> QtPrompter::pickColour(QWidget* parent, QColor initial) {
    const QColor c = QColorDialog::getColor(initial, parent);
    // Qt reports a cancelled picker as an invalid colour; it becomes an empty optional here so
    // that it can't be taken for a choice.
    if (!c.isValid()) return std::nullopt;
    return c;
}

// QFileDialog uses the desktop's own chooser (the portal) where the platform
// theme offers one, and Qt's otherwise.
std::optional<QString> QtPrompter::pickFile(QWidget* parent, const QString& title,
                                            const QStringList& filters) {
    // value(0) gives an empty string for an empty list, where indexing would be out of range. Qt
    // writes the filter the user ends on back into this variable, but only the file is returned.
    QString chosen = filters.value(0);
    // Qt expects several filters in one string, separated by two semicolons.
    const QString file = QFileDialog::getOpenFileName(parent, title, QDir::homePath(),
                                                      filters.join(QStringLiteral(";;")), &chosen);
    if (file.isEmpty()) return std::nullopt;
    return file;
}

std::optional<QString> QtPrompter::pickFolder(QWidget* parent, const QString& title) {
    const QString folder = QFileDialog::getExistingDirectory(parent, title, QDir::homePath());
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

// Returns the position of the picked entry in `choices`, or none when the menu is dismissed.
// Entries are added in list order, so picking the third gives 2.
std::optional<int> QtPrompter::choose(QWidget* parent, const QString& title, const QStringList& choices) {
    // A small menu where the pointer is, as the browse button was just clicked.
    QMenu menu(parent);
    applyDarkMenu(&menu);
    menu.setTitle(title);
    for (const QString& c : choices) menu.addAction(c);
    QAction* picked = menu.exec(QCursor::pos());
    if (!picked) return std::nullopt;
    return int(menu.actions().indexOf(picked));
}

int QtPrompter::titleBarWidth(const QString& title) {
    // Window managers draw titles bold, a little larger than the text of a
    // window, beside an icon and three buttons of about 24 pixels each.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.1);
    // Four widths of 24 cover the icon and the three buttons, and one more is spare room: a title
    // 100 pixels wide gives 100 + 96 + 24 = 220.
    return QFontMetrics(font).horizontalAdvance(title) + 4 * 24 + 24;
}

// Builds the box without showing it; the caller owns it. The window title has to be set before the
// spacer is added, because the spacer's width is measured from it. The spacer goes in a new last
// row across all columns with no height, so it widens the box without moving its contents.
std::unique_ptr<QMessageBox> QtPrompter::makeAboutBox(QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setStyleSheet(darkDialogStyleSheet());
    box->setWindowTitle(QCoreApplication::translate("Prompter", "About Zerkal"));
    box->setIconPixmap(appIconPixmap(64, parent));
    box->setText(QStringLiteral("Zerkal 1.0 版"));
    box->addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    // Wide enough for its title: the box's two short lines alone made it so
    // narrow that the title bar cut "About Zerkal" to "Abo… erkal".
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(
            new QSpacerItem(titleBarWidth(box->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void QtPrompter::about(QWidget* parent) {
    // The temporary box lives until the end of this statement, so it outlasts exec().
    makeAboutBox(parent)->exec();
}

// Sets up a dialog the caller owns and doesn't run it. Open and save differ only in the accept
// mode and the file mode.
void QtPrompter::prepareFileDialog(QFileDialog& dialog, FileChoice choice, const QString& folder,
                                   const QString& fileName, const QString& filter) {
    const bool save = choice == FileChoice::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save may name a file that is not there yet; replacing one is asked about.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilter(filter);
    // Added when the typed name has no suffix: "night" becomes "night.bin".
    dialog.setDefaultSuffix(QStringLiteral("bin"));
    dialog.setDirectory(folder);
    // Without a name the dialog just opens in the folder with nothing chosen.
    if (!fileName.isEmpty()) dialog.selectFile(QDir(folder).filePath(fileName));
}

namespace {

// Shared by both choosers. Both file modes allow a single file, so the first selected path is the
// whole answer; cancelling or an empty selection gives none.
std::optional<QString> runFileDialog(QWidget* parent, const QString& title, QtPrompter::FileChoice choice,
                                     const QString& folder, const QString& fileName, const QString& filter) {
    QFileDialog dialog(parent, title);
    QtPrompter::prepareFileDialog(dialog, choice, folder, fileName, filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

}  // namespace

std::optional<QString> QtPrompter::chooseOpenFile(QWidget* parent, const QString& title,
                                                  const QString& folder, const QString& fileName,
                                                  const QString& filter) {
    return runFileDialog(parent, title, FileChoice::Open, folder, fileName, filter);
}

// The path returned may name a file that doesn't exist yet, so the caller has to be ready to
// create it.
std::optional<QString> QtPrompter::chooseSaveFile(QWidget* parent, const QString& title,
                                                  const QString& folder, const QString& fileName,
                                                  const QString& filter) {
    return runFileDialog(parent, title, FileChoice::Save, folder, fileName, filter);
}

}  // namespace korvex
