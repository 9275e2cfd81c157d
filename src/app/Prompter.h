#pragma once
// Every modal question the windows ask goes through here, so tests can
// answer in advance and never block on a dialog.

#include <QColor>
#include <QString>
#include <optional>

#include "ui/EditorPrompts.h"

class QWidget;

namespace korvex {

class Prompter : public EditorPrompts {
public:
    // OK/Cancel box; true for OK.
    virtual bool askOkCancel(QWidget* parent, const QString& title, const QString& text) = 0;
    // The colour picker; none when cancelled.
    virtual std::optional<QColor> pickColour(QWidget* parent, QColor initial) = 0;
    // The About box.
    virtual void about(QWidget* parent) = 0;
};

// The real dialogs.
class QtPrompter final : public Prompter {
public:
    bool askOkCancel(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QColor> pickColour(QWidget* parent, QColor initial) override;
    void about(QWidget* parent) override;
    std::optional<QString> pickFile(QWidget* parent, const QString& title,
                                    const QStringList& filters) override;
    std::optional<QString> pickFolder(QWidget* parent, const QString& title) override;
};

}  // namespace korvex
