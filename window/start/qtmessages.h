// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's messages pass through as in any Qt program, but for the notices the
// program chose to drop (start/app.h, isChosenNotice). When Qt cannot start
// at all it ends with a fatal message and a core dump; instead, after its
// message, one line says what to do, and the program ends with status 1.
#pragma once

#include <QByteArray>

namespace quendrix {

// `platform`: the platform asked for on the command line or in
// QT_QPA_PLATFORM, empty for Qt's default.
void handleQtMessages(const QByteArray &platform);

} // namespace quendrix
