/*
 * Works out whether a target is to be started, opened or refused, and starts nothing itself.
 * planLaunch hands a .desktop path to planDesktopEntry and sorts other paths by whether they exist
 * and can be executed. An entry's text goes through parseDesktopEntry, which undoes the string
 * escapes, and its Exec value then through splitExecLine, which undoes the quoting; the order
 * matters because one escaping is nested in the other. findExecutable turns program names into
 * paths. No state is kept between calls, and a failed check ends the decision with a Launch of
 * kind Refused.
 */
#include "platform/Launch.h"

#include <sys/stat.h>
#include <unistd.h>
#include <initializer_list>

#include <cstdlib>
#include <optional>

#include "platform/AtomicFile.h"

namespace korvex {

namespace fs = std::filesystem;

namespace {

// A launcher is a few lines; anything much larger is not one.
constexpr std::size_t kMaxEntryBytes = 256 * 1024;

// The fallback stands in for an unset variable; one that is set but empty stays empty.
std::string envOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v ? v : fallback;
}

// The result is a view into the caller's characters, so those must outlive it. A '\r' is dropped
// at the end, which lets files with CRLF line ends parse like others.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The escapes of a string value. Others (\" \$ \` of Exec's quoting) stay for
// the next step, which is why a literal backslash in a quoted Exec argument
// takes four in the file.
std::string unescapeValue(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (v[i] != '\\' || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        switch (v[i + 1]) {
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                out += v.substr(i, 2);
                break;
        }
        // Steps over the escape's second character. Without this, the second backslash of a pair
        // could be read again as the start of another escape.
        ++i;
    }
    return out;
}

bool isExecutableFile(const fs::path& p) {
    // The regular-file test is needed because folders usually carry the execute bit too and would
    // pass access() alone. stat follows symbolic links, so a link to a program counts.
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

bool isFolder(const fs::path& p) {
    // With the error code the test does not throw; a path that cannot be examined counts as no
    // folder.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// The terminals tried when the user named none in $TERMINAL, with what each
// needs before the command it is to run: Debian's alternative first, then
// the launcher the freedesktop terminal proposal names, then the usual ones.
struct Terminal {
    const char* name;
    const char* beforeCommand;  // empty: the command follows the terminal's name
};
constexpr Terminal kTerminals[] = {
    {"x-terminal-emulator", "-e"},
    {"xdg-terminal-exec", ""},
    {"gnome-terminal", "--"},
    {"konsole", "-e"},
    {"xfce4-terminal", "-x"},
    {"kitty", ""},
    {"alacritty", "-e"},
    {"foot", ""},
    {"xterm", "-e"},
};

std::optional<std::vector<std::string>> findTerminal(const LaunchEnvironment& env) {
    // The whole value is looked up as one program name. When it is not found, the search goes on
    // with the table instead of failing.
    if (!env.terminal.empty())
        if (fs::path t = findExecutable(env.terminal, env.path); !t.empty())
            return std::vector<std::string>{t.string(), "-e"};
    for (const Terminal& t : kTerminals) {
        const fs::path found = findExecutable(t.name, env.path);
        if (found.empty()) continue;
        std::vector<std::string> argv{found.string()};
        // An empty beforeCommand must add nothing: an empty string in argv would reach the
        // terminal as an argument of its own.
        if (*t.beforeCommand) argv.emplace_back(t.beforeCommand);
        return argv;
    }
    return std::nullopt;
}

constexpr const char* kDoesNotExist = KORVEX_TR_NOOP("Launch", "%1 does not exist.");

// A refusal is one line: values quoted from the launcher may hold control
// characters (a "\n" escape decodes to a line break), shown escaped instead.
std::string oneLineValue(const std::string& value) {
    std::string out;
    for (const char c : value) {
        // Bytes of 0x80 and above may be negative as char; unsigned, they pass the test below and
        // UTF-8 text stays readable. The shifts for the hex digits need the unsigned value as
        // well.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            out += c;
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            // Byte 0x1b, for example, becomes \x1b: 0x1b >> 4 is 1, and 0x1b & 15 is 11, the digit
            // b.
            out += c == '\n'   ? std::string("\\n")
                   : c == '\t' ? std::string("\\t")
                               : std::string{'\\', 'x', hex[u >> 4], hex[u & 15]};
        }
    }
    return out;
}

// `why`, a text marked in the context "Launch", with the values for its places.
Launch refused(const char* why, std::initializer_list<std::string> values = {}) {
    // The kind is left at its default, Refused, so setting the message is enough.
    Launch l;
    l.message = Text::marked("Launch", why);
    for (const std::string& v : values) l.message.arg(oneLineValue(v));
    return l;
}

Launch planDesktopEntry(const fs::path& file, const LaunchEnvironment& env) {
    const std::string shown = file.filename().string();
    // Asks for one byte more than the limit, so that the size check below can tell a file of
    // exactly 262144 bytes, which is accepted, from a larger one.
    ReadFileResult bytes = readFileBounded(file, kMaxEntryBytes + 1);
    if (!bytes.ok) {
        if (bytes.missing) return refused(kDoesNotExist, {file.string()});
        Launch l;
        l.message = bytes.error;
        return l;
    }
    if (bytes.bytes.size() > kMaxEntryBytes)
        return refused(KORVEX_TR_NOOP("Launch", "%1 is too large to be a launcher."), {shown});
    const DesktopEntry entry = parseDesktopEntry(
        std::string_view(reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size()));
    if (!entry.error.empty())
        return refused(KORVEX_TR_NOOP("Launch", "%1 is not a launcher: %2."), {shown, entry.error});

    const std::string type = entry.value("Type");
    // A link needs no program, so it is settled before TryExec and Exec are looked at. A missing
    // Type falls through and is treated as an application.
    if (type == "Link") {
        Launch l;
        l.kind = Launch::Kind::Open;
        l.target = entry.value("URL");
        if (l.target.empty())
            return refused(KORVEX_TR_NOOP("Launch", "%1 is a link without an address (URL)."), {shown});
        return l;
    }
    if (!type.empty() && type != "Application")
        return refused(KORVEX_TR_NOOP("Launch", "%1 is a launcher of type %2, which starts nothing."),
                       {shown, type});

    if (const std::string tryExec = entry.value("TryExec");
        !tryExec.empty() && findExecutable(tryExec, env.path).empty())
        return refused(
            KORVEX_TR_NOOP("Launch", "%1 cannot start: the program it needs (TryExec=%2) is not installed."),
            {shown, tryExec});
    const std::string exec = entry.value("Exec");
    if (trim(exec).empty())
        return refused(KORVEX_TR_NOOP("Launch", "%1 has no Exec line: it names nothing to start."), {shown});
    ExecLine line = splitExecLine(exec, entry, file.string());
    if (!line.error.empty())
        return refused(KORVEX_TR_NOOP("Launch", "%1: its Exec line %2."), {shown, line.error});
    // A line can split without error and still give no argument: an Exec of just %U expands to
    // nothing.
    if (line.argv.empty())
        return refused(KORVEX_TR_NOOP("Launch", "%1 has no program in its Exec line."), {shown});
    const fs::path program = findExecutable(line.argv[0], env.path);
    if (program.empty())
        return refused(KORVEX_TR_NOOP("Launch", "%1 cannot start: its program %2 was not found."),
                       {shown, line.argv[0]});
    // The full path goes in before the terminal's words are put in front, while the program is
    // still at index 0.
    line.argv[0] = program.string();

    Launch l;
    l.kind = Launch::Kind::Start;
    if (entry.value("Terminal") == "true") {
        auto terminal = findTerminal(env);
        if (!terminal)
            return refused(KORVEX_TR_NOOP("Launch",
                                          "%1 runs in a terminal (Terminal=true), and none was found: set "
                                          "TERMINAL to yours, or install xterm."),
                           {shown});
        // The terminal leads and the entry's command follows, giving for example /usr/bin/xterm -e
        // /usr/bin/top.
        l.argv = std::move(*terminal);
    }
    l.argv.insert(l.argv.end(), line.argv.begin(), line.argv.end());
    if (const std::string path = entry.value("Path"); !path.empty()) {
        if (!isFolder(path))
            return refused(KORVEX_TR_NOOP("Launch", "%1 cannot start: its folder (Path=%2) does not exist."),
                           {shown, path});
        l.folder = path;
    } else {
        // Without a Path the program runs in the home folder, or in the launcher's own folder when
        // home is unset or is no folder.
        l.folder = !env.home.empty() && isFolder(env.home) ? fs::path(env.home) : file.parent_path();
    }
    return l;
}

}  // namespace

LaunchEnvironment LaunchEnvironment::current() {
    return {envOr("PATH", "/usr/local/bin:/usr/bin:/bin"), envOr("TERMINAL", ""), envOr("HOME", "")};
}

std::string DesktopEntry::value(const std::string& key) const {
    const auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

DesktopEntry parseDesktopEntry(std::string_view text) {
    DesktopEntry entry;
    bool seenGroup = false;
    bool inEntry = false;
    bool found = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        // The last line may lack a line break. In that case end + 1 would wrap to 0, nothing would
        // be removed and the loop would never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        // Just the first group header can open the entry. If another group comes first, a later
        // [Desktop Entry] is ignored and the error below is set.
        if (line.front() == '[') {
            // The entry's own group comes first; actions and extensions follow it.
            inEntry = !seenGroup && line == "[Desktop Entry]";
            found = found || inEntry;
            seenGroup = true;
            continue;
        }
        if (!inEntry) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string key(trim(line.substr(0, eq)));
        // Localised values ("Name[de]") are not used.
        if (key.empty() || key.find('[') != std::string::npos) continue;
        // emplace leaves an existing key alone, so the first of two equal keys wins. Trimming
        // comes before unescaping, so a space written as \s at either end of the value survives.
        entry.values.emplace(key, unescapeValue(trim(line.substr(eq + 1))));
    }
    if (!found) entry.error = "it does not begin with a [Desktop Entry] group";
    return entry;
}

ExecLine splitExecLine(std::string_view exec, const DesktopEntry& entry, const std::string& location) {
    ExecLine out;
    const std::string icon = entry.value("Icon");
    // A word is text and field codes; a code standing alone, unquoted, may
    // become no argument or two.
    std::string word;
    bool inWord = false;
    bool quotedWord = false;
    char loneCode = 0;  // the code, while the word is exactly one code
    // Counts the characters and codes added to the current word; a code that expands to nothing
    // still counts.
    int pieces = 0;

    auto expand = [&](char code) -> std::string {
        switch (code) {
            case 'i':
                return icon;
            case 'c':
                return entry.value("Name");
            case 'k':
                return location;
            default:
                return {};  // files, addresses, and the deprecated codes
        }
    };
    // Ends the current word. A lone %f adds no argument and a lone %i adds two, while "%f" in
    // quotes adds one empty argument and --file=%f adds --file=. A bare pair of quotes also gives
    // an empty argument, since the opening quote sets inWord.
    auto endWord = [&] {
        if (!inWord) return;
        if (pieces == 1 && loneCode && !quotedWord) {
            if (loneCode == 'i') {
                if (!icon.empty()) out.argv.insert(out.argv.end(), {"--icon", icon});
            } else if (loneCode == 'c' || loneCode == 'k') {
                out.argv.push_back(expand(loneCode));
            }
        } else {
            out.argv.push_back(word);
        }
        word.clear();
        inWord = quotedWord = false;
        loneCode = 0;
        pieces = 0;
    };
    auto text = [&](char c) {
        inWord = true;
        word += c;
        ++pieces;
        // A plain character next to a code means the word is no longer that code alone.
        loneCode = 0;
    };

    bool quoted = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        // Tested ahead of the quote state, so codes expand inside quotes too.
        if (c == '%') {
            if (i + 1 == exec.size()) {
                out.error = "ends in a lone %";
                // Arguments split so far stay in argv, so a caller has to check error first, as
                // planDesktopEntry does.
                return out;
            }
            const char code = exec[++i];
            if (code == '%') {
                text('%');
                continue;
            }
            if (std::string_view("fFuUickdDnNvm").find(code) == std::string_view::npos) {
                out.error = std::string("has the unknown field code %") + code;
                return out;
            }
            inWord = true;
            word += expand(code);
            // pieces must be read before it is incremented: in %c%k the first code sets loneCode,
            // the second clears it, and the word becomes name and location joined.
            loneCode = pieces == 0 ? code : 0;
            ++pieces;
            continue;
        }
        if (quoted) {
            if (c == '"') {
                // Closing the quote does not end the word: "a b"c is the single argument a bc.
                quoted = false;
            } else if (c == '\\' && i + 1 < exec.size() &&
                       std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos) {
                text(exec[++i]);
            } else {
                text(c);
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n') {
            endWord();
        } else if (c == '"') {
            quoted = true;
            quotedWord = true;
            inWord = true;
        } else if (c == '\\' && i + 1 < exec.size()) {
            text(exec[++i]);
        } else {
            text(c);
        }
    }
    if (quoted) {
        out.error = "has a quote that is never closed";
        return out;
    }
    // The last word has no blank after it to end it.
    endWord();
    return out;
}

fs::path findExecutable(const std::string& name, const std::string& searchPath) {
    if (name.empty()) return {};
    // A name with a slash is taken as a path and never searched for.
    if (name.find('/') != std::string::npos) return isExecutableFile(name) ? fs::path(name) : fs::path();
    std::string_view rest = searchPath;
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        // An empty entry means the current folder, which a launcher must not depend on.
        if (!dir.empty()) {
            const fs::path candidate = fs::path(dir) / name;
            if (isExecutableFile(candidate)) return candidate;
        }
        // Checked after the folder was tried, so the last entry counts. For /usr/bin::/bin the
        // loop tries /usr/bin, skips the empty entry and tries /bin.
        if (colon == std::string_view::npos) return {};
        rest.remove_prefix(colon + 1);
    }
}

Launch planLaunch(const fs::path& folder, const fs::path& file, const LaunchEnvironment& env) {
    const fs::path full = file.is_absolute() ? file : folder / file;
    // Comes before the checks for existence and the execute bit: planDesktopEntry reports a
    // missing file itself, and a launcher marked executable must still be read as an entry.
    if (full.extension() == ".desktop") return planDesktopEntry(full, env);
    std::error_code ec;
    if (!fs::exists(full, ec)) return refused(kDoesNotExist, {full.string()});
    Launch l;
    // A folder fails this test and goes to the opener below.
    if (isExecutableFile(full)) {
        l.kind = Launch::Kind::Start;
        l.argv = {full.string()};
        l.folder = folder;
        l.openIfStartFails = true;
        return l;
    }
    l.kind = Launch::Kind::Open;
    l.target = full.string();
    return l;
}

}  // namespace korvex
