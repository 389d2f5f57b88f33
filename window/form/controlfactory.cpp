// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/controlfactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "design/highcontrast.h"
#include "widgets/captiontext.h"
#include "widgets/headerpanel.h"
#include "widgets/infonote.h"
#include "widgets/updown.h"

namespace quendrix {

QColor colourValue(Colour colour)
{
    // High contrast: one background, the system's, for every colour.
    if (highContrast())
        return highContrast()->background;
    switch (colour) {
    case Colour::Gray:
        return QColor(128, 128, 128);
    case Colour::Yellow:
        return QColor(255, 255, 0);
    case Colour::Aqua:
        return QColor(0, 255, 255);
    case Colour::Lime:
        return QColor(0, 255, 0);
    case Colour::Silver:
        return QColor(192, 192, 192);
    case Colour::PaleGreen:
        return QColor(206, 255, 206);
    case Colour::PaleCyan:
        return QColor(193, 255, 255);
    case Colour::BtnFace:
        break;
    }
    return QApplication::palette().color(QPalette::Button);
}

namespace {

// A bare widget of the entry's kind; its caption comes once it has its name.
QWidget *createWidget(const ControlEntry &entry, QWidget *parent)
{
    switch (entry.kind) {
    case Kind::Panel: {
        auto *panel = new BevelPanel(parent);
        panel->setEdged(entry.role == Role::Cell);
        return panel;
    }
    case Kind::Header:
        return new HeaderPanel(parent);
    case Kind::Label: {
        auto *label = new QLabel(parent);
        label->setAlignment(entry.align);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case Kind::Button:
        return new QPushButton(parent);
    case Kind::Radio:
        return new QRadioButton(parent);
    case Kind::Check:
        return new QCheckBox(parent);
    case Kind::Memo:
        return new InfoNote(entry.caption, parent);
    case Kind::UpDown:
        return new UpDown(parent);
    }
    return nullptr;
}

} // namespace

void applyColour(QWidget *w, const ControlEntry &entry)
{
    if (!entry.colour)
        return;
    QPalette pal = w->palette();
    pal.setColor(entry.kind == Kind::Memo ? QPalette::Base : QPalette::Window, colourValue(*entry.colour));
    w->setPalette(pal);
}

QWidget *createControl(const ControlEntry &entry, QWidget *parent)
{
    QWidget *w = createWidget(entry, parent);
    // Named before the caption or state is set: that is what first makes Qt
    // ask for the control's accessible interface, and the accessibility layer
    // finds what a control is by its name.
    w->setObjectName(entry.name);
    if (entry.kind != Kind::Memo)
        setCaptionOf(w, entry.caption);
    if (entry.kind == Kind::Check)
        static_cast<QCheckBox *>(w)->setChecked(true); // every row starts shown
    applyColour(w, entry);
    if (entry.hand)
        w->setCursor(Qt::PointingHandCursor);
    if (entry.tab < 0)
        w->setFocusPolicy(Qt::NoFocus);
    if (!entry.shown)
        w->setVisible(false);
    return w;
}

} // namespace quendrix
