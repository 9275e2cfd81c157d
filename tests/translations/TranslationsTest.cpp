// The translations against the code: lupdate finds no text in the sources
// that the committed .ts files lack (nor one they keep that the code lost),
// every shipped language is complete and keeps its source's places, and the
// program picks and loads the language the way the desktop asks.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "app/Translations.h"
#include "platform/Launch.h"
#include "platform/UserText.h"
#include "profiles/ProfileStore.h"
#include "session/Session.h"

namespace korvex {
namespace {

struct Message {
    QString context, source, comment;
    bool numerus = false;
    bool finished = false;
    QStringList forms;  // one for a plain text, one per plural form
    auto key() const { return std::tie(context, source, comment); }
};

struct TsFile {
    QString language;
    std::vector<Message> messages;
};

TsFile readTs(const QString& path) {
    TsFile ts;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader x(&f);
    QString context;
    Message m;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        const auto name = x.name();
        if (name == u"TS") {
            ts.language = x.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = x.readElementText();
        } else if (name == u"message") {
            m = Message{context, {}, {}, x.attributes().value(QLatin1String("numerus")) == u"yes"};
        } else if (name == u"source") {
            m.source = x.readElementText();
        } else if (name == u"comment") {
            m.comment = x.readElementText();
        } else if (name == u"translation") {
            m.finished = x.attributes().value(QLatin1String("type")).isEmpty();
            if (!m.numerus) {
                m.forms << x.readElementText();
                ts.messages.push_back(m);
            } else {
                while (x.readNextStartElement()) m.forms << x.readElementText();
                ts.messages.push_back(m);
            }
        }
    }
    EXPECT_FALSE(x.hasError()) << path.toStdString() << ": " << x.errorString().toStdString();
    return ts;
}

QStringList committedFiles() {
    return QDir(QStringLiteral(KORVEX_TS_DIR))
        .entryList({QStringLiteral("korvex_*.ts")}, QDir::Files, QDir::Name);
}

QString describe(const Message& m) {
    return m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\"") +
           (m.comment.isEmpty() ? QString() : QStringLiteral(" (") + m.comment + QStringLiteral(")"));
}

// lupdate over the sources, as `update_translations` runs it, into copies of
// the committed files: a copy that comes out different names what differs.
TEST(Translations, LupdateFindsNothingNewOrGone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList args{QStringLiteral("-silent"), QStringLiteral("@" KORVEX_LUPDATE_SOURCES)};
    args << QString::fromUtf8(KORVEX_LUPDATE_OPTIONS).split(QLatin1Char('|'));
    args << QStringLiteral("-I") << QStringLiteral(KORVEX_SOURCE_DIR "/src") << QStringLiteral("-ts");
    const QStringList files = committedFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEX_TS_DIR "/") + name, dir.filePath(name)));
        args << dir.filePath(name);
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(KORVEX_LUPDATE), args);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    for (const QString& name : files) {
        QFile committed(QStringLiteral(KORVEX_TS_DIR "/") + name), fresh(dir.filePath(name));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly) && fresh.open(QIODevice::ReadOnly));
        if (committed.readAll() == fresh.readAll()) continue;
        std::set<std::tuple<QString, QString, QString>> before, after;
        std::map<std::tuple<QString, QString, QString>, Message> all;
        for (const Message& m : readTs(committed.fileName()).messages)
            before.insert(m.key()), all[m.key()] = m;
        for (const Message& m : readTs(fresh.fileName()).messages) after.insert(m.key()), all[m.key()] = m;
        QStringList lines;
        for (const auto& k : after)
            if (!before.count(k)) lines << QStringLiteral("  new: ") + describe(all[k]);
        for (const auto& k : before)
            if (!after.count(k)) lines << QStringLiteral("  gone: ") + describe(all[k]);
        ADD_FAILURE() << name.toStdString()
                      << " is not what lupdate makes of the sources; run "
                         "`cmake --build build/default --target update_translations` and translate:\n"
                      << lines.join(QLatin1Char('\n')).toStdString();
    }
}

// The places a text fills in (%1, %2, %n), sorted.
QStringList placesOf(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%(L?[1-9]|n)"));
    QStringList found;
    for (auto it = place.globalMatch(text); it.hasNext();) found << it.next().captured(0).remove(u'L');
    found.sort();
    found.removeDuplicates();
    return found;
}

TEST(Translations, EveryShippedLanguageIsCompleteAndKeepsItsPlaces) {
    for (const QString& name : committedFiles()) {
        const TsFile ts = readTs(QStringLiteral(KORVEX_TS_DIR "/") + name);
        // English carries its plural forms only; the source texts are English.
        const bool english = ts.language == u"en";
        SCOPED_TRACE(name.toStdString());
        for (const Message& m : ts.messages) {
            if (english && !m.numerus) continue;
            EXPECT_TRUE(m.finished) << "unfinished: " << describe(m).toStdString();
            for (const QString& form : m.forms) {
                EXPECT_FALSE(form.trimmed().isEmpty()) << "empty: " << describe(m).toStdString();
                QStringList want = placesOf(m.source);
                // A plural form for one may say "one" instead of %n.
                if (m.numerus && !form.contains(QStringLiteral("%n"))) want.removeAll(QStringLiteral("%n"));
                EXPECT_EQ(placesOf(form), want) << describe(m).toStdString() << " -> " << form.toStdString();
                // A text that ends a line ends it in every language: boxes rely on it.
                EXPECT_EQ(form.endsWith(u'\n'), m.source.endsWith(u'\n')) << describe(m).toStdString();
            }
        }
    }
}

TEST(Translations, EveryShippedLanguageHasItsFile) {
    QStringList expected{QStringLiteral("korvex_en.ts")};
    for (const Language& l : shippedLanguages())
        expected << QStringLiteral("korvex_%1.ts").arg(QLatin1String(l.code));
    expected.sort();
    EXPECT_EQ(committedFiles(), expected);
}

TEST(Translations, TheDesktopsLanguageIsMatchedToAShippedOne) {
    const bool german = std::any_of(shippedLanguages().begin(), shippedLanguages().end(),
                                    [](const Language& l) { return QLatin1String(l.code) == u"de"; });
    const QString de = german ? QStringLiteral("de") : QString();
    struct Case {
        QStringList uiLanguages;
        QString expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{QStringLiteral("xx")}, {}},                              // no such language: English
        {{QStringLiteral("en-US"), QStringLiteral("de-DE")}, {}},  // English first wins
        {{QStringLiteral("xx"), QStringLiteral("de-AT")}, de},     // the first known one
        {{QStringLiteral("de-DE"), QStringLiteral("de")}, de},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchLanguage(c.uiLanguages), c.expected) << c.uiLanguages.join(u',').toStdString();
    // A choice in the menu goes before the desktop's; "en" is English whatever the desktop says.
    EXPECT_EQ(resolveLanguage(QStringLiteral("en"), {QStringLiteral("de-DE")}), QString());
    EXPECT_EQ(resolveLanguage(QStringLiteral("pseudo"), {QStringLiteral("de-DE")}), QStringLiteral("pseudo"));
    EXPECT_EQ(resolveLanguage(QStringLiteral("tlh"), {QStringLiteral("de-DE")}),
              de);  // not shipped: the desktop's
}

TEST(Translations, PseudoTextIsLongerAccentedAndKeepsWhatIsNoText) {
    struct Case {
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"Save", "[Šàvé]"},
        {"Apply", "[Àppľý]"},
        {"%1 ms", "[%1 mš]"},
        {"%n key(s)", "[%n ķéý(š) ö]"},
        {"About Zerkal(&A)...", "[Àböüţ Žéŕķàľ(&À)... öŕéñ ]"},
        {"Two\nlines", "[Ţŵö]\n[ľîñéš]"},
        {"<b>Bold</b>", "[<b>Böľď</b>]"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString out = pseudoText(QString::fromUtf8(c.source));
        EXPECT_EQ(out, QString::fromUtf8(c.expected)) << c.source;
        EXPECT_EQ(placesOf(out), placesOf(QString::fromUtf8(c.source))) << c.source;
    }
    // Every line at least 40 % longer.
    const QString text = QStringLiteral("Keys are recorded while this window has the focus.");
    EXPECT_GE(pseudoText(text).size(), text.size() * 14 / 10);
}

TEST(Translations, TheBuiltInEnglishCarriesItsPluralsAndTheCoreFollowsTheLanguage) {
    int argc = 1;
    char name[] = "translations_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ASSERT_TRUE(installLanguage(QString()));
    EXPECT_EQ(QCoreApplication::translate("korvex::CZerkalDlg", "%n key(s)", "not applied yet", 1),
              QStringLiteral("1 key"));
    EXPECT_EQ(QCoreApplication::translate("korvex::CZerkalDlg", "%n key(s)", "not applied yet", 3),
              QStringLiteral("3 keys"));
    EXPECT_EQ(userText("ProfileManager", "Load profile %1?"), "Load profile %1?");
    EXPECT_FALSE(installLanguage(QStringLiteral("tlh")));  // not shipped: nothing changes
    ASSERT_TRUE(installLanguage(QStringLiteral("pseudo")));
    // The core's marked texts now come out in the window's language too.
    EXPECT_EQ(QString::fromStdString(userText("ProfileManager", "Save")), QStringLiteral("[Šàvé]"));
    EXPECT_EQ(QCoreApplication::translate("korvex::CZerkalDlg", "%n key(s)", "not applied yet", 2),
              QStringLiteral("[2 ķéý(š) ö]"));
    for (const Language& l : shippedLanguages()) {
        ASSERT_TRUE(installLanguage(QLatin1String(l.code))) << l.code;
        // Each file is in the program and changes what the windows say.
        EXPECT_NE(QCoreApplication::translate("korvex::CZerkalDlg", "Firmware Update"),
                  QStringLiteral("Firmware Update"))
            << l.code;
    }
    removeLanguage();
    EXPECT_EQ(userText("ProfileManager", "Save"), "Save");
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

// A message made of messages: the profile store's refusal of a file that is
// no profile names the profile in a text of its own and counts the bytes. The
// window gets it whole in its language, korvexctl in the English it always had.
TEST(Translations, TheCoresMessagesAreTranslatedWholeAndStayEnglishForScripts) {
    int argc = 1;
    char name[] = "translations_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "Configure";
    std::filesystem::create_directories(folder);
    for (const char* file : {"One.bin", "Three.bin"}) {
        std::FILE* f = std::fopen((folder / file).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(file[0] == 'O' ? "x" : "xyz", f);
        std::fclose(f);
    }
    ProfileStore store(folder);
    auto image = std::make_unique<SettingsImage>();
    auto table = std::make_unique<KeyAssignmentTable>();
    const ProfileResult one = store.LoadProfile(*store.find("One"), *image, *table);
    const ProfileResult three = store.LoadProfile(*store.find("Three"), *image, *table);
    ASSERT_FALSE(one.ok);
    const std::string englishOne =
        "The profile \"One\" is not a keyboard profile: it holds 1 byte, and a profile "
        "holds 206920 bytes (10060 in an old one without key assignments).";
    EXPECT_EQ(one.line(), englishOne);
    EXPECT_NE(three.line().find(": it holds 3 bytes, and"), std::string::npos) << three.line();

    ASSERT_TRUE(installLanguage(QStringLiteral("de")));
    EXPECT_EQ(
        one.text().shown(),
        "Das Profil „One“ ist kein Tastaturprofil: Es enthält 1 Byte, ein Profil enthält 206920 Bytes (10060 "
        "bei einem alten ohne Tastenbelegungen).");
    EXPECT_NE(three.text().shown().find("Es enthält 3 Bytes,"), std::string::npos) << three.text().shown();
    EXPECT_EQ(one.line(), englishOne);  // scripts read the same line in any language
    // Every language the program ships has the message, its count in place.
    for (const Language& l : shippedLanguages()) {
        ASSERT_TRUE(installLanguage(QLatin1String(l.code)));
        const std::string shown = three.text().shown();
        EXPECT_NE(shown, three.message.english()) << l.code;
        EXPECT_NE(shown.find('3'), std::string::npos) << l.code << ": " << shown;
        EXPECT_NE(shown.find("Three"), std::string::npos) << l.code << ": " << shown;
    }
    removeLanguage();
    EXPECT_EQ(one.text().shown(), englishOne);

    // A key's program that cannot start, with a name holding a line break: one line in either language.
    const Launch gone = planLaunch(folder, "Gone\nGame.desktop", LaunchEnvironment{});
    ASSERT_EQ(gone.kind, Launch::Kind::Refused);
    const std::string where = (folder / "Gone").string();
    EXPECT_EQ(gone.message.english(), where + "\\nGame.desktop does not exist.");
    ASSERT_TRUE(installLanguage(QStringLiteral("de")));
    EXPECT_EQ(gone.message.shown(), where + "\\nGame.desktop existiert nicht.");
    removeLanguage();

    // What a reset would lose, in the window's words, and as korvexctl words it.
    const struct {
        std::size_t keys;
        std::vector<std::string> settings;
        const char* german;
    } pending[] = {
        {1, {}, "1 Taste"},
        {3, {"effect", "game mode"}, "3 Tasten und 2 Einstellungen (Effekt, Spielmodus)"},
        {0, {"brightness"}, "1 Einstellung (Helligkeit)"},
    };
    for (const auto& c : pending) {
        PendingChanges p;
        p.keys = c.keys;
        p.settings = c.settings;
        EXPECT_EQ(p.text().english(), p.describe());
        ASSERT_TRUE(installLanguage(QStringLiteral("de")));
        EXPECT_EQ(p.text().shown(), c.german);
        removeLanguage();
    }
}

}  // namespace
}  // namespace korvex
