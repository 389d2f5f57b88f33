// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/captiontext.h"

#include <QAbstractButton>
#include <QLabel>

#include "widgets/bevelpanel.h"

namespace quendrix {

QString captionOf(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *panel = qobject_cast<const BevelPanel *>(control))
        return panel->caption();
    return {};
}

void setCaptionOf(QWidget *control, const QString &text)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *panel = qobject_cast<BevelPanel *>(control))
        panel->setCaption(text);
}

} // namespace quendrix
