#include "controlfactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "fonts.h"
#include "headerpanel.h"
#include "updown.h"

namespace quendrix {

QColor colourValue(Colour colour)
{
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
        return QApplication::palette().color(QPalette::Button);
    case Colour::None:
        break;
    }
    return {};
}

namespace {

// Centre x of a bit column, shared by the rows' cells and the headers above.
double columnCentre(int p)
{
    return cellLeft(p) + kCellSize / 2.0;
}

QWidget *createMemo(const ControlEntry &entry, QWidget *parent)
{
    auto *memo = new QTextEdit(parent);
    memo->setAcceptRichText(false);
    memo->setPlainText(entry.caption);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    // Centre every paragraph, including any the user types later.
    QTextCursor all(memo->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    return memo;
}

QWidget *createWidget(const ControlEntry &entry, QWidget *parent)
{
    switch (entry.kind) {
    case Kind::Panel: {
        auto *panel = new BevelPanel(parent);
        panel->setCaption(entry.caption);
        return panel;
    }
    case Kind::Header: {
        auto *header = new HeaderPanel(parent);
        header->setCaption(entry.caption);
        header->setColumns(&columnCentre);
        return header;
    }
    case Kind::Label: {
        auto *label = new QLabel(entry.caption, parent);
        label->setAlignment(entry.align);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case Kind::Button:
        return new QPushButton(entry.caption, parent);
    case Kind::Radio:
        return new QRadioButton(parent);
    case Kind::Check: {
        auto *box = new QCheckBox(parent);
        box->setChecked(true);
        return box;
    }
    case Kind::Memo:
        return createMemo(entry, parent);
    case Kind::UpDown:
        return new UpDown(parent);
    }
    return nullptr;
}

void applyColour(QWidget *w, const ControlEntry &entry)
{
    if (entry.colour == Colour::None)
        return;
    QPalette pal = w->palette();
    pal.setColor(entry.kind == Kind::Memo ? QPalette::Base : QPalette::Window, colourValue(entry.colour));
    w->setPalette(pal);
}

} // namespace

QWidget *createControl(const ControlEntry &entry, QWidget *parent)
{
    QWidget *w = createWidget(entry, parent);
    w->setObjectName(entry.name);
    w->setGeometry(entry.geometry);
    applyColour(w, entry);
    if (entry.face != Face::Inherit)
        w->setFont(faceFont(entry.face));
    if (entry.hand)
        w->setCursor(Qt::PointingHandCursor);
    if (entry.tab < 0)
        w->setFocusPolicy(Qt::NoFocus);
    if (!entry.shown)
        w->setVisible(false);
    return w;
}

} // namespace quendrix
