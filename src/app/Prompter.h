#pragma once
// Every modal question the program's windows ask goes through here, so tests
// can answer in advance and never block on a dialog.

#include <QColor>
#include <QString>
#include <optional>

#include "ui/EditorPrompts.h"

class QFileDialog;
class QWidget;

namespace korvex {

class Prompter : public EditorPrompts {
public:
    // OK/Cancel box; true for OK.
    virtual bool askOkCancel(QWidget* parent, const QString& title, const QString& text) = 0;
    // Apply / Discard / Cancel, for edits not applied yet when the program ends.
    enum class PendingChoice { Apply, Discard, Cancel };
    virtual PendingChoice askApplyDiscard(QWidget* parent, const QString& title, const QString& text) = 0;
    // The colour picker; none when cancelled.
    virtual std::optional<QColor> pickColour(QWidget* parent, QColor initial) = 0;
    // The About box.
    virtual void about(QWidget* parent) = 0;

    // File choosers; none when cancelled. Both open in `folder` with
    // `fileName` chosen and show `filter` ("bin Files(*.bin)"). The open
    // chooser takes only an existing file; the save chooser also takes a new
    // one and asks before replacing one that exists.
    virtual std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title,
                                                  const QString& folder, const QString& fileName,
                                                  const QString& filter) = 0;
    virtual std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title,
                                                  const QString& folder, const QString& fileName,
                                                  const QString& filter) = 0;
};

// The real dialogs.
class QtPrompter final : public Prompter {
public:
    bool askOkCancel(QWidget* parent, const QString& title, const QString& text) override;
    PendingChoice askApplyDiscard(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    void warn(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QColor> pickColour(QWidget* parent, QColor initial) override;
    void about(QWidget* parent) override;
    std::optional<QString> pickFile(QWidget* parent, const QString& title,
                                    const QStringList& filters) override;
    std::optional<QString> pickFolder(QWidget* parent, const QString& title) override;
    std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title, const QString& folder,
                                          const QString& fileName, const QString& filter) override;
    std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title, const QString& folder,
                                          const QString& fileName, const QString& filter) override;

    // How the two choosers are set up, for a look without running them.
    enum class FileChoice { Open, Save };
    static void prepareFileDialog(QFileDialog& dialog, FileChoice choice, const QString& folder,
                                  const QString& fileName, const QString& filter);
};

}  // namespace korvex
