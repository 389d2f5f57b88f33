// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text a button, label or panel shows, whatever its kind: the one place
// that knows which Qt property holds a control's caption.
#pragma once

#include <QString>

class QWidget;

namespace quendrix {

[[nodiscard]] QString captionOf(const QWidget *control);
void setCaptionOf(QWidget *control, const QString &text);

} // namespace quendrix
