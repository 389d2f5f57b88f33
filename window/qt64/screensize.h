// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QScreen;

namespace quendrix {

// The geometry of `screen` in device-independent pixels. GNOME's mutter, in
// its physical layout (GNOME's usual one up to 46), gives a scaled output's
// logical size as its mode size (2560 x 1600 at scale 2 instead of 1280 x
// 800), and Qt 6.4 takes that for the screen's size
// (ClientFault::ScaledOutputTwiceItsSize); where an output shows that sign,
// its mode divided by its scale is the screen, as Qt 6.8 does it itself.
// Elsewhere, and with a Qt without the fault, Qt's geometry as it is.
[[nodiscard]] QRect screenGeometry(const QScreen *screen);

} // namespace quendrix
