// Every window in every shipped language and in the pseudo language (each
// text 40 % longer, accented): each text the skinned windows draw is measured
// with its font's metrics against the room its layout gives it, and none may
// run over it or be cut short; the windows made of Qt's widgets give every
// label and button the room it asks for. In the pseudo language every word a
// window draws must have come through a translation.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <cstdio>
#include <fstream>

#include "WindowRig.h"
#include "app/AutoProfileWatch.h"
#include "app/AutoProfilesDlg.h"
#include "app/CConfigureDlg.h"
#include "app/CMacroRecordDlg.h"
#include "app/MacroManagerGeometry.h"
#include "app/MainWindowTray.h"
#include "app/Prompter.h"
#include "app/Translations.h"
#include "keys/KeyEditorLayout.h"
#include "session/SettingsFile.h"
#include "ui/CKeyMap.h"
#include "ui/Picture.h"
#include "ui/TextFit.h"

namespace korvex {
namespace {

struct Drawn {
    QString window;
    QString text;
    TextRoom room;
    TextFit fit;
    QString tip;  // what the window shows under the pointer over the text, when it is shortened
};

// The words of a pseudo-language text that came through no translation:
// what is left outside its brackets (a translation may hold another's,
// [Ďéšķţöp: [ñöñé föüñď]]; a message of the core's inside one stays English).
QString untranslated(QString text) {
    static const QRegularExpression innermost(QStringLiteral("\\[[^\\[\\]]*\\]"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    return text.contains(word) ? text : QString();
}

QStringList languagesToCheck() {
    QStringList all{QString(), QLatin1String(kPseudoLanguage)};
    for (const Language& l : shippedLanguages()) all << QLatin1String(l.code);
    return all;
}

class TranslationFitTest : public ::testing::Test, protected uitest::WindowRig {
protected:
    static void SetUpTestSuite() { uitest::ensureQApplication(); }

    void SetUp() override {
        makeFolders();
        openWindow();
        setTextFitObserver([this](const QString& text, const TextRoom& room, const TextFit& fit) {
            drawn.push_back({window, text, room, fit});
        });
    }

    void TearDown() override {
        setTextFitObserver({});
        installLanguage(QString());
        configure.reset();
        manager.reset();
        editor.reset();
        closeWindow();
    }

    // The editor windows, made in the language in effect: their widgets take
    // their texts when they are made, as in the program.
    void makeEditors() {
        configure.reset();
        manager.reset();
        editor.reset();
        const AppPaths paths = appPaths();
        editor = std::make_unique<CKeyMap>(*session, prompter, dlg->pngFolder() + QStringLiteral("Custom/"),
                                           dlg.get());
        manager = std::make_unique<CMacroRecordDlg>(
            *session, clock, QString::fromStdString((paths.pngFolder() / "MacroManagement").string()),
            prompter, dlg.get());
        configure = std::make_unique<CConfigureDlg>(
            *session, QString::fromStdString((paths.pngFolder() / "Config").string()),
            QString::fromStdString(root().string()), prompter, dlg.get());
    }

    // Every state of every skinned window, each frame drawn once.
    void renderEverything() {
        makeEditors();
        MainWindowModel& m = dlg->model();
        auto main = [&](const char* state) {
            render(*dlg, QStringLiteral("main window, ") + QLatin1String(state),
                   [&] { return dlg->renderFrame(); });
        };
        main("as it opens");
        // An effect of every kind of panel: with direction and speed, static, DIY (Keymap and DIY).
        for (int row : {2, 0, 11}) {
            m.chooseEffect(row);
            main("an effect chosen");
        }
        m.press(hit::EffectBox);
        main("effect list open");
        m.closePopups();
        m.press(hit::ResponseBox);
        main("response list open");
        m.closePopups();
        m.setHelpMenuOpen(true);
        main("help menu open");
        m.setHelpMenuOpen(false);
        session->setGameMode(true);  // an edit not applied yet: the status line's longest form
        main("changes not applied");

        editor->open(0);
        for (int page = 0; page < 4; ++page) {
            const Rect tab = keyeditor::kRegions[static_cast<std::size_t>(keyeditor::TabSingle + page)].rect;
            QTest::mouseClick(editor.get(), Qt::LeftButton, {}, QPoint(tab.centre().x, tab.centre().y));
            render(*editor, QStringLiteral("key editor, page %1").arg(page + 1),
                   [&] { return editor->renderFrame(); });
        }
        editor->hide();

        manager->initDialog(dlg->frameGeometry());
        manager->show();
        render(*manager, QStringLiteral("macro manager"), [&] { return manager->renderFrame(); });
        // A new macro, recording: the button says Stop Recording, the note what reaches it.
        auto clickRegion = [&](int r) {
            const Point c = macrowin::kRegions[static_cast<std::size_t>(r)].rect.centre();
            QTest::mouseClick(manager.get(), Qt::LeftButton, {}, QPoint(c.x, c.y));
        };
        clickRegion(macrowin::region::New);
        clickRegion(macrowin::region::Record);
        render(*manager, QStringLiteral("macro manager, recording"), [&] { return manager->renderFrame(); });
        clickRegion(macrowin::region::Record);
        manager->hide();

        configure->initDialog(dlg->frameGeometry());
        configure->show();
        render(*configure, QStringLiteral("profile manager"), [&] { return configure->renderFrame(); });
        configure->hide();
    }

    // One frame of `w`; what it shows under the pointer over each text it shortened.
    void render(QWidget& w, const QString& name, const std::function<QImage()>& frame) {
        window = name;
        const std::size_t first = drawn.size();
        const QImage shot = frame();
        // KORVEX_SAVE_SHOTS=DIR keeps each frame to look at (the tests take none by default).
        if (const QString dir = qEnvironmentVariable("KORVEX_SAVE_SHOTS"); !dir.isEmpty())
            shot.save(QStringLiteral("%1/%2 %3.png")
                          .arg(dir, language.isEmpty() ? QStringLiteral("en") : language, name));
        for (std::size_t i = first; i < drawn.size(); ++i) {
            Drawn& d = drawn[i];
            if (!d.fit.elided) continue;
            const QPoint at = d.fit.used.center();
            QHelpEvent help(QEvent::ToolTip, at, w.mapToGlobal(at));
            QCoreApplication::sendEvent(&w, &help);
            d.tip = QToolTip::text();
            QToolTip::hideText();
        }
    }

    // The Qt widgets of a window made in the current language have the room they ask for.
    static void expectWidgetsFit(QWidget& w, const QString& language) {
        w.show();
        QCoreApplication::processEvents();
        for (QWidget* child : w.findChildren<QWidget*>()) {
            if (!child->isVisibleTo(&w)) continue;
            QString text;
            bool fits = true;
            if (auto* label = qobject_cast<QLabel*>(child)) {
                text = label->text();
                fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                         : label->sizeHint().width() <= label->width();
            } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
                text = button->text();
                fits = button->sizeHint().width() <= button->width();
            } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
                text = combo->currentText();
                fits = combo->sizeHint().width() <= combo->width();
            }
            EXPECT_TRUE(fits) << language.toStdString() << ": " << w.objectName().toStdString() << ": \""
                              << text.toStdString() << "\" does not fit its " << child->width() << " x "
                              << child->height();
            // In the pseudo language, a word outside the brackets came through no translation.
            if (language == QLatin1String(kPseudoLanguage) && !untranslated(text).isEmpty()) {
                ADD_FAILURE() << w.objectName().toStdString() << ": \"" << text.toStdString()
                              << "\" is not translated";
            }
        }
        w.hide();
    }

    std::unique_ptr<CKeyMap> editor;
    std::unique_ptr<CMacroRecordDlg> manager;
    std::unique_ptr<CConfigureDlg> configure;
    QString window;
    QString language;
    std::vector<Drawn> drawn;
};

// The boxes drawn in a window that its texts sit in or beside (a panel, a
// field, a check box): a text keeps clear of each one's edges, inside it or
// outside it, so that none touches or runs over a line of the picture.
std::vector<QRect> framesOf(const QString& window) {
    auto q = [](const Rect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); };
    std::vector<QRect> frames;
    if (window.startsWith(QLatin1String("key editor"))) {
        for (int t = keyeditor::TabSingle; t <= keyeditor::TabAdvance; ++t)
            frames.push_back(q(keyeditor::kRegions[static_cast<std::size_t>(t)].rect));
    }
    if (window == QLatin1String("key editor, page 4")) {
        for (int r = 0; r < keyeditor::kAdvanceRowCount; ++r) {
            const int y = keyeditor::advanceRowTop(r);
            frames.push_back(
                {keyeditor::kPathFieldX, y, keyeditor::kPathField.width, keyeditor::kPathField.height});
            frames.push_back(q(keyeditor::advanceRow(r).radio));
        }
    } else if (window.startsWith(QLatin1String("macro manager"))) {
        frames.push_back(q(macrowin::kOptionsPanel));
        for (int r : {macrowin::region::RecordDelay, macrowin::region::Loops})
            frames.push_back(q(macrowin::kRegions[static_cast<std::size_t>(r)].rect));
        frames.push_back(q(macrowin::kLoopField.rect()));
    }
    return frames;
}

// Whether `used` keeps clear of `frame`'s edges: three pixels between them,
// inside it or outside it.
bool keepsClear(const QRect& used, const QRect& frame) {
    return frame.adjusted(3, 3, -3, -3).contains(used) || !frame.adjusted(-3, -3, 3, 3).intersects(used);
}

TEST_F(TranslationFitTest, EveryTextOfEverySkinnedWindowFitsItsRoomInEveryLanguage) {
    // A word the window draws that came through no translation: letters
    // outside the pseudo language's brackets.
    for (const QString& l : languagesToCheck()) {
        language = l;
        SCOPED_TRACE(language.isEmpty() ? "English" : language.toStdString());
        ASSERT_TRUE(installLanguage(language));
        drawn.clear();
        renderEverything();
        ASSERT_GT(drawn.size(), 60u) << "the windows drew hardly any text";
        int shortened = 0;
        for (const Drawn& d : drawn) {
            const std::string where = d.window.toStdString() + ": \"" + d.text.toStdString() + "\"";
            // Measured anew: every line within the box, all lines within its height.
            const QFontMetrics m(LabelFont(d.fit.height));
            for (const QString& line : d.fit.lines)
                EXPECT_LE(m.horizontalAdvance(line), d.room.box.width()) << where;
            EXPECT_LE(d.fit.height * d.fit.lines.size(), d.room.box.height()) << where;
            EXPECT_TRUE(d.room.box.contains(d.fit.used)) << where;
            EXPECT_GE(d.fit.height, d.room.floor > 0 ? d.room.floor : TextFloor(d.room.height)) << where;
            for (const QRect& frame : framesOf(d.window))
                EXPECT_TRUE(keepsClear(d.fit.used, frame))
                    << where << " drawn over " << d.fit.used.left() << ".." << d.fit.used.right() << " x "
                    << d.fit.used.top() << ".." << d.fit.used.bottom() << " touches the box " << frame.left()
                    << ".." << frame.right() << " x " << frame.top() << ".." << frame.bottom();
            if (language != QLatin1String(kPseudoLanguage)) {
                // Nothing cut short: the lines drawn hold the whole text.
                EXPECT_FALSE(d.fit.elided)
                    << where << " is cut to \"" << d.fit.lines.join(u'|').toStdString() << "\"";
            } else {
                // 40 % more than the English does not fit every button: what
                // is cut short shows whole under the pointer.
                if (d.fit.elided && d.tip != d.text)
                    ADD_FAILURE() << where << " is cut short without its tooltip";
                shortened += d.fit.elided;
                if (d.text.contains(QLatin1String("korvex.example"))) continue;  // the homepage's host
                EXPECT_TRUE(untranslated(d.text).isEmpty())
                    << where << " has words no translation went through";
            }
        }
        if (language == QLatin1String(kPseudoLanguage))
            std::printf("pseudo language: %d texts shortened\n", shortened);
    }
}

TEST_F(TranslationFitTest, TheWidgetWindowsAndMessageBoxesGiveEveryTextItsRoom) {
    for (const QString& l : languagesToCheck()) {
        language = l;
        ASSERT_TRUE(installLanguage(language));
        // Made anew in each language: a widget takes its text when it is made.
        AutoProfileWatch watch(*session);
        AutoProfilesDlg automatic(*session, watch, dlg.get());
        expectWidgetsFit(automatic, language);
        QMessageBox box(
            QMessageBox::Warning, QStringLiteral("Korvex"),
            QCoreApplication::translate("korvex::CZerkalDlg",
                                        "Your settings could not be read from %1:\n%2\n\nThe program "
                                        "shows what the keyboard holds instead and leaves the file as it "
                                        "is.")
                .arg(QStringLiteral("/home/user/.local/share/korvex/keymap.bin"),
                     QStringLiteral("it is 12 bytes long")),
            QMessageBox::Ok, dlg.get());
        box.setObjectName(QStringLiteral("messageBox"));
        expectWidgetsFit(box, language);
        // The About box is as wide as its title bar needs.
        const std::unique_ptr<QMessageBox> about = QtPrompter::makeAboutBox(dlg.get());
        about->show();
        QCoreApplication::processEvents();
        EXPECT_GE(about->width(), QtPrompter::titleBarWidth(about->windowTitle()))
            << language.toStdString() << ": \"" << about->windowTitle().toStdString() << "\"";
        about->hide();
    }
}

// The Language menu keeps the choice for the next start and says so; a
// settings.json that cannot be read is left as it is, and the box says why.
TEST_F(TranslationFitTest, TheLanguageMenuKeepsTheChoiceForTheNextStart) {
    const std::filesystem::path settings = session->files().settings;
    auto menuOf = [&](QMenu& top) {
        addLanguageMenu(&top, dlg.get(), prompter, settings);
        return top.actions().value(0)->menu();
    };
    auto pick = [&](const QString& text) {
        QMenu top;
        QMenu* languages = menuOf(top);
        for (QAction* a : languages->actions())
            if (a->text() == text) return a->trigger();
        ADD_FAILURE() << "no " << text.toStdString() << " in the Language menu";
    };
    auto checked = [&] {
        QMenu top;
        QStringList on;
        for (QAction* a : menuOf(top)->actions())
            if (a->isChecked()) on << a->text();
        return on;
    };
    EXPECT_EQ(checked(), QStringList{QStringLiteral("As the desktop")});
    pick(QStringLiteral("Deutsch"));
    EXPECT_EQ(QString::fromStdString(languageSetting(settings)), QStringLiteral("de"));
    EXPECT_EQ(checked(), QStringList{QStringLiteral("Deutsch")});
    ASSERT_FALSE(prompter.informed.isEmpty());
    EXPECT_TRUE(prompter.informed.back().contains(QStringLiteral("next time")))
        << prompter.informed.back().toStdString();
    pick(QStringLiteral("English"));
    EXPECT_EQ(languageSetting(settings), "en");
    pick(QStringLiteral("As the desktop"));
    EXPECT_EQ(languageSetting(settings), "");
    // A file that holds no settings is not written over.
    { std::ofstream(settings) << "not json"; }
    pick(QStringLiteral("日本語"));
    std::ifstream in(settings);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not json");
    EXPECT_TRUE(prompter.informed.back().contains(QStringLiteral("not")))
        << prompter.informed.back().toStdString();
}

}  // namespace
}  // namespace korvex
