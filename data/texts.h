// SPDX-FileCopyrightText: 2027 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the files around the program, for translators: the menu
// entry, the software centres' description, the Windows shortcut and the
// page's manifest. Not compiled; lupdate reads it (window/CMakeLists.txt),
// and data/localize.py writes each file with every language's texts.
#include <QtGlobal>

//: The menu entry's generic name, under "Quendrix" (freedesktop GenericName). At most 40 characters.
QT_TRANSLATE_NOOP("Data", "Binärzahlen und Bitoperationen")
//: The menu entry's tooltip (freedesktop Comment). One line.
QT_TRANSLATE_NOOP("Data", "8-Bit-Binärzahlen bitweise setzen, verknüpfen und verschieben")
//: Search words for the menu entry (freedesktop Keywords): separated by semicolons, ending with one. Keep
//: the operators; add the words a pupil or teacher of your language would type.
QT_TRANSLATE_NOOP("Data", "binär;Bit;Dualzahl;Informatik;and;or;xor;not;shl;shr;")
//: The software centre's one-line summary (AppStream summary). At most 60 characters, no full stop.
QT_TRANSLATE_NOOP("Data", "8-Bit-Binärzahlen und bitweise Operationen üben")
//: The software centre's description, first paragraph (AppStream). Keep the operators.
QT_TRANSLATE_NOOP("Data",
                  "Quendrix zeigt drei 8-Bit-Register A, B und C als Reihen von Bitfeldern mit ihrem Dezimalwert. "
                  "A und B werden Bit für Bit gesetzt, C folgt einer der Verknüpfungen not, or, and oder xor, "
                  "und vier Shift-Operationen schreiben nach B.")
//: The software centre's description, second paragraph (AppStream).
QT_TRANSLATE_NOOP("Data",
                  "Für den Unterricht gemacht: exakt, sofort, auch mit der Tastatur und mit einem Bildschirmleser "
                  "bedienbar.")
//: The software centre's description, third paragraph (AppStream): the languages. %1: their names, each in
//: its own language.
QT_TRANSLATE_NOOP("Data", "Das Fenster spricht Deutsch und auf Wunsch %1.")
//: Who made it (AppStream developer name).
QT_TRANSLATE_NOOP("Data", "Quendrix-Entwickler")
