#pragma once
// The modal questions an editor window asks: a notice, a file and a folder
// chooser. Behind this seam so tests answer in advance and never block on a
// dialog; the program's Prompter implements it with the desktop's dialogs.
// Called on the window thread only.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace korvex {

class EditorPrompts {
public:
    virtual ~EditorPrompts() = default;
    // A box with one OK button.
    virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
    // The same box for a failure the user must know about: a warning icon
    // instead of the information one.
    virtual void warn(QWidget* parent, const QString& title, const QString& text) {
        inform(parent, title, text);
    }
    // An existing file; none when cancelled. `filters` in the dialog's
    // "Name (*.a *.b)" form, the first one chosen at the start.
    virtual std::optional<QString> pickFile(QWidget* parent, const QString& title,
                                            const QStringList& filters) = 0;
    // An existing folder; none when cancelled.
    virtual std::optional<QString> pickFolder(QWidget* parent, const QString& title) = 0;
    // One of `choices` (its index); none when cancelled. Without an override
    // the first is taken, so a seam that never asks keeps its old answer.
    virtual std::optional<int> choose(QWidget* parent, const QString& title, const QStringList& choices) {
        (void)parent, (void)title, (void)choices;
        return 0;
    }
};

}  // namespace korvex
