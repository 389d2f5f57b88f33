// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/commandline.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "buildconfig.h"

namespace quendrix {

namespace {

// Splits the arguments into Qt's and the program's own, using only argv and C stdio, so it can run
// before a QApplication exists. Both public functions walk argv through forOwnArguments, which
// skips Qt's options along with their values and hands each remaining argument to a callback. A
// status returned by the callback stops the walk and becomes the result; nullopt lets it go on.
// Nothing is stored between calls, so argv can be walked again later for the contrast question
// alone.
constexpr char kUsage[] = "Aufruf: quendrix [Qt-Optionen]\n"
                          "Ein Fenster zum Üben von 8-Bit-Binärzahlen und bitweisen Operationen\n"
                          "(not, or, and, xor, shl, shr).\n"
                          "\n"
                          "  -h, --help          diese Hilfe zeigen\n"
                          "  -v, --version       die Version zeigen\n"
                          "  --high-contrast     in hohem Kontrast zeigen (sonst, wo der Desktop\n"
                          "                      darum bittet: GNOME, KDE, Windows)\n"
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
                          "-platform NAME, -style NAME, -display ANZEIGE oder -qwindowgeometry GEOMETRIE.\n";

// Qt's own options: those that take a value, and those that do not.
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

// The exit status once a text has gone to standard output: 0 only if all of
// it got there (a full disk, a closed pipe and /dev/full say otherwise).
int written(bool put)
{
    // The flush comes first because stdout may be buffered: a successful put can mean only that
    // the text reached the buffer, and a full disk shows up here.
    if (std::fflush(stdout) == 0 && put && !std::ferror(stdout))
        return 0;
    std::fprintf(stderr, "quendrix: die Ausgabe ließ sich nicht schreiben: %s\n", std::strerror(errno));
    return 1;
}

// Shared by both callbacks, so the spelling that is accepted is also the one looked for.
constexpr std::string_view kHighContrast = "--high-contrast";

// The arguments that are not Qt's, in order: Qt takes its options with one
// dash or two, and a value after a space or, for some, after "=".
template <typename Each>
std::optional<int> forOwnArguments(int argc, char *argv[], Each each)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Two dashes are tested before one, since "--style" starts with "-" too. "--style=fusion"
        // becomes "style=fusion" here and "style" once cut at the "=".
        std::string_view option = arg.substr(arg.starts_with("--") ? 2 : arg.starts_with("-") ? 1 : 0);
        const std::size_t equals = option.find('=');
        const bool inlineValue = equals != std::string_view::npos;
        option = option.substr(0, equals);
        // The dash is tested again because a bare word such as "style" would otherwise pass for
        // the option.
        if (arg.starts_with("-") && among(option, kQtWithValue)) {
            // Skips the value unseen, so "-title --help" prints no help. If the value is missing
            // at the end, the loop simply ends.
            if (!inlineValue)
                ++i;
            continue;
        }
        if (arg.starts_with("-") && among(option, kQtFlags))
            continue;
        // The callback gets the argument whole, so "--help=x" is not "--help". The first status
        // wins: "--help --foo" ends with the help, "--foo --help" with 2.
        if (const std::optional<int> status = each(arg))
            return status;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> handleCommandLine(int argc, char *argv[])
{
    return forOwnArguments(argc, argv, [](std::string_view arg) -> std::optional<int> {
        if (arg == "-h" || arg == "--help")
            return written(std::fputs(kUsage, stdout) >= 0);
        if (arg == "-v" || arg == "--version")
            return written(std::printf("quendrix %s\n", QUENDRIX_VERSION) >= 0);
        // Accepted without effect here, only so that it is not refused below; asksHighContrast
        // picks it up.
        if (arg == kHighContrast)
            return std::nullopt;
        // The precision bounds the text by the view's own length, and printf wants it as an int.
        std::fprintf(stderr, "quendrix: %s \"%.*s\"; quendrix --help zeigt, was es gibt\n",
                     arg.starts_with("-") ? "unbekannte Option" : "unerwartetes Argument", int(arg.size()), arg.data());
        return 2;
    });
}

bool asksHighContrast(int argc, char *argv[])
{
    bool asked = false;
    forOwnArguments(argc, argv, [&asked](std::string_view arg) -> std::optional<int> {
        // Once found it stays found, whatever arguments follow.
        asked = asked || arg == kHighContrast;
        return std::nullopt;
    });
    return asked;
}

} // namespace quendrix
