// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/commandline.h"

#include <QString>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "buildconfig.h"
#include "design/language.h"

namespace quendrix {

namespace {

//: The whole of --help. Lines of at most 79 characters; the options, their values in capitals and
//: the operators (not, or, and, xor, shl, shr) as they are.
const char *const kUsage = QT_TRANSLATE_NOOP(
    "CommandLine", "Aufruf: quendrix [--language SPRACHE] [--also SPRACHE] [Qt-Optionen]\n"
                   "Ein Fenster zum Üben von 8-Bit-Binärzahlen und bitweisen Operationen\n"
                   "(not, or, and, xor, shl, shr).\n"
                   "\n"
                   "  -h, --help          diese Hilfe zeigen\n"
                   "  -v, --version       die Version zeigen\n"
                   "  --high-contrast     in hohem Kontrast zeigen (sonst, wo der Desktop\n"
                   "                      darum bittet: GNOME, KDE, Windows)\n"
                   "  --language SPRACHE  in einer anderen Sprache als Deutsch zeigen:\n"
                   "                      %1\n"
                   "  --also SPRACHE      jeden Text dazu in dieser Sprache geben: als Tipp\n"
                   "                      und dem Bildschirmleser nach dem Namen\n"
                   "\n"
                   "Im Fenster: Tab wechselt zwischen den Bedienelementen, Leertaste oder\n"
                   "Eingabetaste drückt das gewählte, die Pfeiltasten gehen durch die Bits\n"
                   "von A und B und wählen die Verknüpfung und n; Escape schließt die Notiz.\n"
                   "Strg+Plus und Strg+Minus (oder Strg und das Mausrad) vergrößern und\n"
                   "verkleinern das ganze Fenster in Stufen von 50 bis 300 %, soweit es auf\n"
                   "den Bildschirm passt; Strg+0 stellt die Größe vom Start wieder her.\n"
                   "\n"
                   "quendrix ist freie Software: Sie dürfen es unter den Bedingungen der GNU\n"
                   "General Public License, Version 3 oder später (GPL-3.0-or-later),\n"
                   "weitergeben und verändern. Es kommt OHNE JEDE GEWÄHRLEISTUNG. Qt wird\n"
                   "unter der GNU Lesser General Public License, Version 3, genutzt.\n"
                   "\n"
                   "Dazu versteht quendrix die Optionen jedes Qt-Programms, etwa\n"
                   "-platform NAME, -style NAME, -display ANZEIGE oder -qwindowgeometry GEOMETRIE.\n");

constexpr std::string_view kQtWithValue[] = {"platform",
                                             "platformpluginpath",
                                             "platformtheme",
                                             "plugin",
                                             "qwindowgeometry",
                                             "qwindowicon",
                                             "qwindowtitle",
                                             "session",
                                             "display",
                                             "geometry",
                                             "name",
                                             "title",
                                             "visual",
                                             "ncols",
                                             "cmap",
                                             "style",
                                             "stylesheet",
                                             "qmljsdebugger"};
// The only ones Qt also takes as -option=value; -platform=NAME and the like
// it would pass over, starting on its default platform.
constexpr std::string_view kQtInline[] = {"style", "stylesheet"};
// These take no value, so the argument after one is still examined. An option in neither list
// reaches the callback and is refused there unless the program knows it.
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "dograb", "nograb", "sync", "testability"};

// The array's length is deduced as N, so a list can grow without a count to keep in step. Only an
// exact match counts, case included.
template <std::size_t N>
bool among(std::string_view option, const std::string_view (&list)[N])
{
    for (std::string_view known : list)
        if (option == known)
            return true;
    return false;
}

// The program's words on a terminal, in the language asked for: its own
// catalogue is read before Qt starts (there is no application to install
// it in yet), and kept for Qt's fatal messages after.
QTranslator &terminalTranslator()
{
    static QTranslator translator;
    return translator;
}

// Writes `text` to `stream` as UTF-8; whether all of it got there.
bool put(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size());
}

// The exit status once a text has gone to standard output: 0 only if all of
// it got there (a full disk, a closed pipe and /dev/full say otherwise).
int written(bool put)
{
    if (std::fflush(stdout) == 0 && put && !std::ferror(stdout))
        return 0;
    //: Said when --help or --version could not be written. %1: the system's reason.
    quendrix::put(
        stderr, terminalText(QT_TRANSLATE_NOOP("CommandLine", "quendrix: die Ausgabe ließ sich nicht schreiben: %1\n"))
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return 1;
}

constexpr std::string_view kHighContrast = "--high-contrast";
constexpr std::string_view kLanguage = "--language";
constexpr std::string_view kAlso = "--also";
constexpr std::string_view kWithValue[] = {kLanguage, kAlso};

// The arguments that are not Qt's, in order, each with the value that
// follows it where it takes one (--language CODE, --also=CODE): Qt
// takes its options with one dash or two, and a value after a space or,
// for some, after "=".
template <typename Each>
std::optional<int> forOwnArguments(int argc, char *argv[], Each each)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view option = arg.substr(arg.starts_with("--") ? 2 : arg.starts_with("-") ? 1 : 0);
        const std::size_t equals = option.find('=');
        const bool inlineValue = equals != std::string_view::npos;
        option = option.substr(0, equals);
        if (arg.starts_with("-") && among(option, kQtWithValue) && (!inlineValue || among(option, kQtInline))) {
            if (!inlineValue)
                ++i;
            continue;
        }
        if (arg.starts_with("-") && among(option, kQtFlags))
            continue;
        std::optional<std::string_view> value;
        std::string_view own = arg;
        for (std::string_view valued : kWithValue)
            if (arg.starts_with(valued) && (arg.size() == valued.size() || arg[valued.size()] == '=')) {
                own = valued;
                if (arg.size() > valued.size())
                    value = arg.substr(valued.size() + 1);
                else if (i + 1 < argc)
                    value = argv[++i];
            }
        if (const std::optional<int> status = each(own, value))
            return status;
    }
    return std::nullopt;
}

} // namespace

QString terminalText(const char *source)
{
    const QString translated = terminalTranslator().translate("CommandLine", source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

std::optional<int> handleCommandLine(int argc, char *argv[])
{
    // The language first, so that every word after it is in that language.
    const std::string language = requestedLanguage(argc, argv);
    const Language *chosen = findLanguage(language);
    if (chosen && language != "de")
        (void)terminalTranslator().load(QStringLiteral("quendrix_") + QString::fromLatin1(chosen->code),
                                        QStringLiteral(":/i18n"));
    return forOwnArguments(
        argc, argv, [](std::string_view arg, std::optional<std::string_view> value) -> std::optional<int> {
            if (arg == "-h" || arg == "--help")
                return written(put(stdout, terminalText(kUsage).arg(languageCodes())));
            if (arg == "-v" || arg == "--version")
                return written(std::printf("quendrix %s\n", QUENDRIX_VERSION) >= 0);
            if (arg == kHighContrast)
                return std::nullopt;
            if (arg == kLanguage || arg == kAlso) {
                if (value && findLanguage(*value))
                    return std::nullopt;
                //: Said for --language or --also with a code it does not know (%1), or with none; %2: the codes
                //: it knows.
                put(stderr,
                    terminalText(QT_TRANSLATE_NOOP("CommandLine", "quendrix: unbekannte Sprache \"%1\"; es gibt %2\n"))
                        .arg(QString::fromUtf8(value.value_or("").data(), qsizetype(value.value_or("").size())),
                             languageCodes()));
                return 2;
            }
            //: Said for an option it does not know (%1).
            const char *unknown =
                QT_TRANSLATE_NOOP("CommandLine", "quendrix: unbekannte Option \"%1\"; quendrix --help "
                                                 "zeigt, was es gibt\n");
            //: Said for an argument that is no option (%1), such as a file name.
            const char *unexpected =
                QT_TRANSLATE_NOOP("CommandLine", "quendrix: unerwartetes Argument \"%1\"; quendrix "
                                                 "--help zeigt, was es gibt\n");
            put(stderr, terminalText(arg.starts_with("-") ? unknown : unexpected)
                            .arg(QString::fromUtf8(arg.data(), qsizetype(arg.size()))));
            return 2;
        });
}

bool asksHighContrast(int argc, char *argv[])
{
    bool asked = false;
    forOwnArguments(argc, argv, [&asked](std::string_view arg, std::optional<std::string_view>) -> std::optional<int> {
        asked = asked || arg == kHighContrast;
        return std::nullopt;
    });
    return asked;
}

namespace {

// The value of the last `option` given, or `none`.
std::string lastValueOf(int argc, char *argv[], std::string_view option, std::string none)
{
    forOwnArguments(argc, argv, [&](std::string_view arg, std::optional<std::string_view> value) -> std::optional<int> {
        if (arg == option && value)
            none = std::string(*value);
        return std::nullopt;
    });
    return none;
}

} // namespace

std::string requestedLanguage(int argc, char *argv[])
{
    return lastValueOf(argc, argv, kLanguage, "de");
}

QByteArray requestedPlatform(int argc, char *argv[])
{
    // As Qt reads it: -platform or --platform, the name after it.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return argv[i + 1];
    return qgetenv("QT_QPA_PLATFORM");
}

std::string secondLanguage(int argc, char *argv[])
{
    return lastValueOf(argc, argv, kAlso, "");
}

} // namespace quendrix
