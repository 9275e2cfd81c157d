#include "app/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/UserText.h"
#include "session/SettingsFile.h"

namespace korvex {

namespace {

// Every language the program has a name for; those whose translation is
// built in (cmake/Translations.cmake lists them) are the ones shipped.
constexpr Language kKnownLanguages[] = {
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pt_BR", "Português (Brasil)"},
    {"pl", "Polski"},
    {"ru", "Русский"},
    {"uk", "Українська"},
    {"tr", "Türkçe"},
    {"zh_CN", "简体中文"},
    {"zh_TW", "繁體中文"},
    {"ja", "日本語"},
    {"ko", "한국어"},
};

QString qmFile(const QString& code) {
    return QStringLiteral(":/i18n/korvex_%1.qm").arg(code);
}

const std::vector<Language>& builtIn() {
    static const std::vector<Language> list = [] {
        std::vector<Language> l;
        for (const Language& known : kKnownLanguages)
            if (QFile::exists(qmFile(QLatin1String(known.code)))) l.push_back(known);
        return l;
    }();
    return list;
}

bool shipped(const QString& code) {
    for (const Language& l : builtIn())
        if (code == QLatin1String(l.code)) return true;
    return false;
}

// Accented forms of the ASCII letters, all in Latin-1 and Latin Extended-A,
// which the window's fonts carry.
constexpr char16_t kAccentedLower[] = u"àbçďéfĝĥîĵķľmñöpqŕšţüvŵxýž";
constexpr char16_t kAccentedUpper[] = u"ÀBÇĎÉFĜĤÎĴĶĽMÑÖPQŔŠŢÜVŴXÝŽ";
// What a line is lengthened with: word-like, so it is as wide as text.
constexpr char16_t kFiller[] = u"ľöŕéñ îþšüñ ďöľöŕ šîţ àñéţ ";

QString pseudoLine(const QString& line) {
    QString out;
    qsizetype visible = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'%' && i + 1 < line.size()) {
            // %1 .. %99, %n, %L1: copied whole.
            qsizetype end = i + 1;
            if (line[end] == u'L') ++end;
            if (end < line.size() && line[end] == u'n') {
                ++end;
            } else {
                while (end < line.size() && line[end].isDigit() && end - i < 4) ++end;
            }
            if (end > i + 1 && (line[end - 1].isDigit() || line[end - 1] == u'n')) {
                out += line.mid(i, end - i);
                visible += 2;
                i = end - 1;
                continue;
            }
        }
        if (c == u'<') {
            // Markup is no text.
            const qsizetype close = line.indexOf(u'>', i);
            if (close > i) {
                out += line.mid(i, close - i + 1);
                i = close;
                continue;
            }
        }
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            out += QChar(kAccentedLower[u - u'a']);
        else if (u >= u'A' && u <= u'Z')
            out += QChar(kAccentedUpper[u - u'A']);
        else
            out += c;
        if (c != u'&') ++visible;
    }
    if (visible == 0) return line;
    // 40 % more, of which the two brackets are a part.
    const qsizetype added = std::max<qsizetype>(2, static_cast<qsizetype>(std::ceil(visible * 0.4)));
    const QString filler = QString::fromUtf16(kFiller);
    QString tail;
    for (qsizetype i = 0; i < added - 2; ++i) tail += filler[i % filler.size()];
    if (!tail.isEmpty()) tail[0] = u' ';
    return QLatin1Char('[') + out + tail + QLatin1Char(']');
}

class PseudoTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        (void)context, (void)disambiguation, (void)n;
        if (!sourceText || !*sourceText) return {};
        return pseudoText(QString::fromUtf8(sourceText));
    }
};

// What is installed now, in the order it was.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> list;
    return list;
}

bool add(std::unique_ptr<QTranslator> t) {
    if (!QCoreApplication::installTranslator(t.get())) return false;
    installed().push_back(std::move(t));
    return true;
}

bool addFile(const QString& name, const QString& folder) {
    auto t = std::make_unique<QTranslator>();
    return t->load(name, folder) && add(std::move(t));
}

}  // namespace

std::span<const Language> shippedLanguages() {
    return builtIn();
}

QString matchLanguage(const QStringList& uiLanguages) {
    for (const QString& entry : uiLanguages) {
        const QLocale l(entry);
        switch (l.language()) {
            case QLocale::C:
                continue;  // no language this program knows ("xx")
            case QLocale::English:
                return {};
            case QLocale::Chinese:
                // Taiwan, Hong Kong and Macau write traditional characters.
                return l.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh_TW")
                                                                       : QStringLiteral("zh_CN");
            case QLocale::Portuguese:
                return QStringLiteral("pt_BR");
            default:
                break;
        }
        const QString code = QLocale::languageToCode(l.language());
        if (shipped(code)) return code;
    }
    return {};
}

QString resolveLanguage(const QString& setting, const QStringList& uiLanguages) {
    if (setting == QLatin1String(kEnglish)) return {};
    if (setting == QLatin1String(kPseudoLanguage) || shipped(setting)) return setting;
    return matchLanguage(uiLanguages);
}

void removeLanguage() {
    for (auto& t : installed()) QCoreApplication::removeTranslator(t.get());
    installed().clear();
    setUserTextLookup({});
}

bool installLanguage(const QString& language) {
    const bool pseudo = language == QLatin1String(kPseudoLanguage);
    if (!language.isEmpty() && !pseudo && !shipped(language)) return false;
    removeLanguage();
    // English has its plural forms ("1 key", "2 keys") from a file too.
    addFile(QStringLiteral("korvex_en"), QStringLiteral(":/i18n"));
    if (language.isEmpty()) return true;
    if (pseudo) {
        add(std::make_unique<PseudoTranslator>());
    } else {
        if (!addFile(QStringLiteral("korvex_") + language, QStringLiteral(":/i18n"))) return false;
        // Qt's dialogs (OK, Cancel, the file chooser) where the system has them.
        addFile(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    setUserTextLookup([](const char* context, const char* text, const char* comment, int n) {
        return QCoreApplication::translate(context, text, comment, n).toStdString();
    });
    return true;
}

QString pseudoText(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList out;
    for (const QString& line : lines) out << pseudoLine(line);
    return out.join(QLatin1Char('\n'));
}

}  // namespace korvex
