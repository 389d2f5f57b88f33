// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/widgetcontrols.h"

#include <QAbstractButton>
#include <QRadioButton>

#include "widgets/captiontext.h"
#include "widgets/updown.h"

namespace quendrix {

namespace {

QString qstr(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// The logic only names controls of the right kind; anything else is a typo
// that must not pass unnoticed.
template <typename T>
T *WidgetControls::find(std::string_view name) const
{
    auto *w = qobject_cast<T *>(m_widgets.value(qstr(name)));
    if (!w)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), qPrintable(qstr(name)));
    return w;
}

std::string WidgetControls::caption(std::string_view control) const
{
    return captionOf(find(control)).toStdString();
}

void WidgetControls::setCaption(std::string_view control, std::string_view text)
{
    setCaptionOf(find(control), qstr(text));
}

bool WidgetControls::checked(std::string_view control) const
{
    return find<QAbstractButton>(control)->isChecked();
}

void WidgetControls::setChecked(std::string_view control, bool on)
{
    auto *button = find<QAbstractButton>(control);
    // An auto-exclusive radio button refuses to be unchecked while it is the
    // checked one of its group; lift the exclusivity just for this, so the
    // group can really end up with nothing chosen and stays exclusive after.
    auto *radio = qobject_cast<QRadioButton *>(button);
    if (radio && !on && radio->autoExclusive()) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
        return;
    }
    button->setChecked(on);
}

int WidgetControls::position(std::string_view control) const
{
    return find<UpDown>(control)->position();
}

void WidgetControls::setPosition(std::string_view control, int position)
{
    find<UpDown>(control)->setPosition(position);
}

void WidgetControls::setVisible(std::string_view control, bool on)
{
    find(control)->setVisible(on);
}

} // namespace quendrix
