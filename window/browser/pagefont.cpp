// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window draws only with Liberation Sans, built in. A note may hold any
// script, though, and for those the page fetches a face with wide coverage
// once the window shows, so the first picture waits for none of it. Until it
// arrives, such letters show as boxes; then Qt's font change redraws them.
#include "browser/pagefont.h"

#include <QByteArray>
#include <QFontDatabase>

namespace quendrix::web {

bool addFontFromPage(const emscripten::val &bytes)
{
    QByteArray data(bytes["length"].as<qsizetype>(), Qt::Uninitialized);
    // One copy, straight into the array's memory.
    emscripten::val(emscripten::typed_memory_view(data.size(), reinterpret_cast<unsigned char *>(data.data())))
        .call<void>("set", bytes);
    return QFontDatabase::addApplicationFontFromData(data) != -1;
}

} // namespace quendrix::web
