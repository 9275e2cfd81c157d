#include "app/Prompter.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>

#include "ui/BuiltinBitmaps.h"

namespace korvex {

bool QtPrompter::askOkCancel(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

void QtPrompter::inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

std::optional<QColor> QtPrompter::pickColour(QWidget* parent, QColor initial) {
    const QColor c = QColorDialog::getColor(initial, parent);
    if (!c.isValid()) return std::nullopt;
    return c;
}

// QFileDialog uses the desktop's own chooser (the portal) where the platform
// theme offers one, and Qt's otherwise.
std::optional<QString> QtPrompter::pickFile(QWidget* parent, const QString& title,
                                            const QStringList& filters) {
    QString chosen = filters.value(0);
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

void QtPrompter::about(QWidget* parent) {
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("About Zerkal"));
    box.setIconPixmap(QPixmap::fromImage(appIcon()));
    box.setText(QStringLiteral("Zerkal 1.0 版"));
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace korvex
