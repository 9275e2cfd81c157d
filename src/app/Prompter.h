#pragma once
// Every modal question the program's windows ask goes through here, so tests
// can answer in advance and never block on a dialog.

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "ui/EditorPrompts.h"

class QFileDialog;
class QMessageBox;
class QWidget;

namespace korvex {

class Prompter : public EditorPrompts {
public:
    // OK/Cancel box; true for OK.
    virtual bool askOkCancel(QWidget* parent, const QString& title, const QString& text) = 0;
    // Apply / Discard / Cancel, for edits not applied yet when the program ends.
    enum class PendingChoice { Apply, Discard, Cancel };
    virtual PendingChoice askApplyDiscard(QWidget* parent, const QString& title, const QString& text) = 0;
    // Save / Discard / Cancel, for edits no profile keeps when a profile is loaded over them.
    enum class KeepChoice { Save, Discard, Cancel };
    virtual KeepChoice askSaveDiscard(QWidget* parent, const QString& title, const QString& text) = 0;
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
    KeepChoice askSaveDiscard(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text) override;
    void warn(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QColor> pickColour(QWidget* parent, QColor initial) override;
    void about(QWidget* parent) override;
    std::optional<QString> pickFile(QWidget* parent, const QString& title,
                                    const QStringList& filters) override;
    std::optional<QString> pickFolder(QWidget* parent, const QString& title) override;
    std::optional<int> choose(QWidget* parent, const QString& title, const QStringList& choices) override;
    std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title, const QString& folder,
                                          const QString& fileName, const QString& filter) override;
    std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title, const QString& folder,
                                          const QString& fileName, const QString& filter) override;

    // The About box as about() shows it, wide enough for its title.
    static std::unique_ptr<QMessageBox> makeAboutBox(QWidget* parent);
    // The width a window needs for a title bar that shows `title` whole.
    static int titleBarWidth(const QString& title);

    // How the two choosers are set up, for a look without running them.
    enum class FileChoice { Open, Save };
    static void prepareFileDialog(QFileDialog& dialog, FileChoice choice, const QString& folder,
                                  const QString& fileName, const QString& filter);
};

// Nobody is there to answer (a screenshot, a benchmark): every question is
// declined, the close button's outcome is taken (edits not applied are
// dropped), and each question and notice is told to `tell`, if any, as
// "title: text", with "(declined)" or "(discarded)" after a question.
class UnattendedPrompter final : public Prompter {
public:
    explicit UnattendedPrompter(std::function<void(const QString&)> tell = {}) : m_tell(std::move(tell)) {}
    bool askOkCancel(QWidget*, const QString& title, const QString& text) override {
        say(title, text, QStringLiteral(" (declined)"));
        return false;
    }
    PendingChoice askApplyDiscard(QWidget*, const QString& title, const QString& text) override {
        say(title, text, QStringLiteral(" (discarded)"));
        return PendingChoice::Discard;
    }
    KeepChoice askSaveDiscard(QWidget*, const QString& title, const QString& text) override {
        say(title, text, QStringLiteral(" (cancelled)"));
        return KeepChoice::Cancel;
    }
    void inform(QWidget*, const QString& title, const QString& text) override { say(title, text, {}); }
    std::optional<QColor> pickColour(QWidget*, QColor) override { return std::nullopt; }
    void about(QWidget*) override {}
    std::optional<QString> pickFile(QWidget*, const QString&, const QStringList&) override {
        return std::nullopt;
    }
    std::optional<QString> pickFolder(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseOpenFile(QWidget*, const QString&, const QString&, const QString&,
                                          const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseSaveFile(QWidget*, const QString&, const QString&, const QString&,
                                          const QString&) override {
        return std::nullopt;
    }

private:
    void say(const QString& title, const QString& text, const QString& outcome) {
        if (m_tell) m_tell(title + QStringLiteral(": ") + text + outcome);
    }
    std::function<void(const QString&)> m_tell;
};

}  // namespace korvex
