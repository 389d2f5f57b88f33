// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window draws only with Liberation Sans, built in. A note may hold any
// script, though, and for those the page fetches a face with wide coverage
// once the window shows, so the first picture waits for none of it. Until it
// arrives (seconds on a slow line), such letters show as boxes; then the
// note lays its text out anew with it.
#include "browser/pagefont.h"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QTextDocument>
#include <QTextEdit>
#include <private/qfontdatabase_p.h>

namespace quendrix::web {

namespace {

std::function<void()> &fontAdded()
{
    static std::function<void()> react;
    return react;
}

} // namespace

void onFontAdded(std::function<void()> react)
{
    fontAdded() = std::move(react);
}

bool addFontFromPage(const emscripten::val &bytes)
{
    QByteArray data(bytes["length"].as<qsizetype>(), Qt::Uninitialized);
    // One copy, straight into the array's memory.
    emscripten::val(emscripten::typed_memory_view(data.size(), reinterpret_cast<unsigned char *>(data.data())))
        .call<void>("set", bytes);
    if (QFontDatabase::addApplicationFontFromData(data) == -1)
        return false;
    // Qt keeps the faces to fall back on as it found them before
    // (QFontDatabasePrivate::addAppFont clears its engines, not that list;
    // so in 6.4 and in later versions' source alike, hence no version
    // check): letters looked up before this face came would never find it.
    QFontDatabasePrivate::instance()->fallbacksCache.clear();
    // And a text box keeps its text laid out with the faces it had.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *box = qobject_cast<QTextEdit *>(widget))
            box->document()->markContentsDirty(0, box->document()->characterCount());
    if (fontAdded())
        fontAdded()();
    return true;
}

} // namespace quendrix::web
