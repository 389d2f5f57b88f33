// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fontconfig set up on a thread of its own while Qt connects to the display.
#pragma once

#include <QByteArray>
#include <thread>

namespace quendrix {

// Qt's first font waits for fontconfig to read its settings and every font
// cache. Connecting to the display takes longer, most of it waiting, and
// needs no font. So fontconfig is set up beside it: from before the
// QApplication is made until just after (docs/testing.md has what it saves).
// Nothing is done where Qt finds fonts without fontconfig (Windows, a
// browser).
class FontsAhead {
public:
    // Before the QApplication is made.
    FontsAhead();
    ~FontsAhead();
    FontsAhead(const FontsAhead &) = delete;
    FontsAhead &operator=(const FontsAhead &) = delete;

    // Once the QApplication stands, before any text is laid out.
    void join();

private:
    std::thread m_setUp;
    QByteArray m_startupId;
    bool m_tookStartupId = false;
};

} // namespace quendrix
