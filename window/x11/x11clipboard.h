// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the owner of an X11 selection answers at all. Qt asks an owner
// for its data and waits up to five seconds for each of two answers, with
// the window frozen meanwhile; an owner that has hung costs ten. This asks
// once, on a connection of its own, and waits a short time only.
#pragma once

#include <QClipboard>

namespace quendrix {

// False only on X11, for a selection whose owner is another program that
// does not answer within `timeoutMs`. An empty selection, one this program
// owns and any other platform count as answering.
[[nodiscard]] bool selectionAnswers(QClipboard::Mode mode, int timeoutMs);

} // namespace quendrix
