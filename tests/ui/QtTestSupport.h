#pragma once
// Qt for tests: one QApplication on the offscreen platform, and a prompter
// whose answers are set before the question comes.

#include <QApplication>
#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "app/Geometry.h"
#include "app/Prompter.h"
#include "app/Translations.h"

namespace korvex::uitest {

// The centre of a main-window region, found through the window's region table.
inline QPoint regionCentre(hit::Region r) {
    const Point c = regionRecord(r).rect.centre();
    return {c.x, c.y};
}

inline void ensureQApplication() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "korvex_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // English, with its plural forms, as the program starts without another language.
    installLanguage(QString());
}

class ScriptedPrompter final : public Prompter {
public:
    QStringList asked;                            // "title: text" of every OK/Cancel question
    QStringList informed;                         // "title: text" of every notice, warnings among them
    QStringList warned;                           // "title: text" of every notice shown as a warning
    std::vector<bool> informedOverVisibleWindow;  // per notice: its window was on screen
    std::deque<bool> okAnswers;
    std::deque<std::optional<QColor>> colours;
    int abouts = 0;
    // Chooser answers in order; an empty deque or std::nullopt is a cancel.
    std::deque<std::optional<QString>> files;
    std::deque<std::optional<QString>> folders;
    QStringList choosers;  // "title | filters" of every chooser shown
    // Every file chooser shown: "open|save title: folder | file | filter".
    QStringList fileQuestions;
    std::deque<std::optional<QString>> fileAnswers;  // none: cancelled

    // Answers to the Apply/Discard/Cancel question; none left is a Cancel.
    std::deque<Prompter::PendingChoice> pendingAnswers;
    Prompter::PendingChoice askApplyDiscard(QWidget*, const QString& title, const QString& text) override {
        asked << title + QStringLiteral(": ") + text;
        if (pendingAnswers.empty()) return Prompter::PendingChoice::Cancel;
        const auto a = pendingAnswers.front();
        pendingAnswers.pop_front();
        return a;
    }
    // Answers to the Save/Discard/Cancel question; none left is a Cancel.
    std::deque<Prompter::KeepChoice> keepAnswers;
    Prompter::KeepChoice askSaveDiscard(QWidget*, const QString& title, const QString& text) override {
        asked << title + QStringLiteral(": ") + text;
        if (keepAnswers.empty()) return Prompter::KeepChoice::Cancel;
        const auto a = keepAnswers.front();
        keepAnswers.pop_front();
        return a;
    }
    bool askOkCancel(QWidget*, const QString& title, const QString& text) override {
        asked << title + QStringLiteral(": ") + text;
        if (okAnswers.empty()) return false;
        const bool a = okAnswers.front();
        okAnswers.pop_front();
        return a;
    }
    void inform(QWidget* parent, const QString& title, const QString& text) override {
        informed << title + QStringLiteral(": ") + text;
        informedOverVisibleWindow.push_back(parent && parent->isVisible());
    }
    void warn(QWidget* parent, const QString& title, const QString& text) override {
        warned << title + QStringLiteral(": ") + text;
        inform(parent, title, text);
    }
    std::optional<QColor> pickColour(QWidget*, QColor) override {
        if (colours.empty()) return std::nullopt;
        auto c = colours.front();
        colours.pop_front();
        return c;
    }
    void about(QWidget*) override { ++abouts; }
    std::optional<QString> pickFile(QWidget*, const QString& title, const QStringList& filters) override {
        choosers << title + QStringLiteral(" | ") + filters.join(QStringLiteral(";;"));
        return next(files);
    }
    std::optional<QString> pickFolder(QWidget*, const QString& title) override {
        choosers << title;
        return next(folders);
    }
    // Answers to choices in turn; the first choice when none is queued.
    std::deque<std::optional<int>> choices;
    QStringList choiceQuestions;
    std::optional<int> choose(QWidget*, const QString& title, const QStringList& options) override {
        choiceQuestions << title + QStringLiteral(" | ") + options.join(QStringLiteral(";;"));
        if (choices.empty()) return 0;
        auto c = choices.front();
        choices.pop_front();
        return c;
    }

    std::optional<QString> chooseOpenFile(QWidget*, const QString& title, const QString& folder,
                                          const QString& fileName, const QString& filter) override {
        return chooseFile(QStringLiteral("open"), title, folder, fileName, filter);
    }
    std::optional<QString> chooseSaveFile(QWidget*, const QString& title, const QString& folder,
                                          const QString& fileName, const QString& filter) override {
        return chooseFile(QStringLiteral("save"), title, folder, fileName, filter);
    }

private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& answers) {
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> chooseFile(const QString& kind, const QString& title, const QString& folder,
                                      const QString& fileName, const QString& filter) {
        fileQuestions << kind + QLatin1Char(' ') + title + QStringLiteral(": ") + folder +
                             QStringLiteral(" | ") + fileName + QStringLiteral(" | ") + filter;
        if (fileAnswers.empty()) return std::nullopt;
        auto a = fileAnswers.front();
        fileAnswers.pop_front();
        return a;
    }
};

}  // namespace korvex::uitest
