// SPDX-FileCopyrightText: 2027 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the window speaks. German is its own, the source of every
// translation, and the language it starts in whatever the system's locale
// says; another is only ever chosen on purpose (--language, the page's
// ?lang=, a menu entry's action). The notation the lesson teaches (not, or,
// and, xor, shl, shr; A, B, C and n; 0 and 1; the decimal values in Western
// digits) is the same in all of them.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace quendrix {

struct Language {
    const char *code;   // ISO 639-1
    const char *own;    // the language's name in itself, for a chooser
    bool rightToLeft;   // its texts read from the right
    bool needsWideFace; // the design's faces lack its letters
};

// German first, then the others in the order they are offered.
[[nodiscard]] const std::vector<Language> &languages();
// The language with this code, or nullptr.
[[nodiscard]] const Language *findLanguage(std::string_view code);
// "de, en, uk, tr, ar, ru, pl": the codes, for a message.
[[nodiscard]] QString languageCodes();

// The language the window speaks now; German until another is chosen.
[[nodiscard]] const Language &currentLanguage();

// Speaks `code` from now on: the window's own texts and Qt's (a text box's
// menu, role names), from the translations built into the program and,
// for Qt's, the system's where it has them. A window made afterwards speaks
// it. Returns false, changing nothing, for a code not among languages().
bool useLanguage(std::string_view code);

// `text`, words of the current language, as a paragraph of its own
// direction: in a right-to-left language one that opens with notation
// ("A sichtbar") still reads, and aligns, from the right.
[[nodiscard]] QString inReadingDirection(const QString &text);

} // namespace quendrix
