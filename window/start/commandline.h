// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program makes of its command line before Qt starts: --help and
// --version answer without needing a display; --high-contrast asks for high
// contrast; --language CODE for a language other than German, --also CODE
// for a second one beside it; Qt's own
// options pass through to Qt; anything else is refused.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace quendrix {

// The exit status if the program is to end here, having printed what it
// had to; nothing if it is to go on and open its window.
[[nodiscard]] std::optional<int> handleCommandLine(int argc, char *argv[]);

// Whether the command line asks for high contrast (--high-contrast).
[[nodiscard]] bool asksHighContrast(int argc, char *argv[]);

// The language the command line asks for (--language CODE or
// --language=CODE, the last one given), "de" where it asks for none; as
// given, which handleCommandLine() has refused where it is unknown.
[[nodiscard]] std::string requestedLanguage(int argc, char *argv[]);

// The platform asked for, as Qt reads it: -platform NAME (or --platform),
// else QT_QPA_PLATFORM; empty for Qt's default.
[[nodiscard]] QByteArray requestedPlatform(int argc, char *argv[]);

// The second language the command line asks for (--also CODE or
// --also=CODE, the last one given), "" where it asks for none.
[[nodiscard]] std::string secondLanguage(int argc, char *argv[]);

// A terminal text (marked QT_TRANSLATE_NOOP("CommandLine", ...)) in the
// language handleCommandLine() found asked for, German before that.
[[nodiscard]] QString terminalText(const char *source);

} // namespace quendrix
