#include "widgetcontrols.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>

#include "accessibility.h"
#include "bevelpanel.h"
#include "updown.h"

namespace quendrix {

namespace {

QString qstr(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

QWidget *WidgetControls::find(std::string_view name) const
{
    QWidget *w = m_widgets.value(qstr(name));
    Q_ASSERT_X(w, "WidgetControls", "the logic named a control the form does not have");
    return w;
}

QString WidgetControls::captionOf(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *panel = qobject_cast<const BevelPanel *>(w))
        return panel->caption();
    return {};
}

void WidgetControls::setCaptionOf(QWidget *w, const QString &text)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *panel = qobject_cast<BevelPanel *>(w))
        panel->setCaption(text);
    refreshAccessibleName(w, text);
}

std::string WidgetControls::caption(std::string_view control) const
{
    return captionOf(find(control)).toStdString();
}

void WidgetControls::setCaption(std::string_view control, std::string_view text)
{
    if (QWidget *w = find(control))
        setCaptionOf(w, qstr(text));
}

bool WidgetControls::checked(std::string_view control) const
{
    auto *button = qobject_cast<QAbstractButton *>(find(control));
    return button && button->isChecked();
}

void WidgetControls::setChecked(std::string_view control, bool on)
{
    auto *button = qobject_cast<QAbstractButton *>(find(control));
    if (!button)
        return;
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
    auto *upDown = qobject_cast<UpDown *>(find(control));
    return upDown ? upDown->position() : 0;
}

void WidgetControls::setPosition(std::string_view control, int position)
{
    if (auto *upDown = qobject_cast<UpDown *>(find(control)))
        upDown->setPosition(position);
}

bool WidgetControls::visible(std::string_view control) const
{
    // The control's own flag, as the form describes it: a panel inside a
    // hidden window still counts as shown.
    const QWidget *w = find(control);
    return w && !w->isHidden();
}

void WidgetControls::setVisible(std::string_view control, bool on)
{
    if (QWidget *w = find(control))
        w->setVisible(on);
}

} // namespace quendrix
