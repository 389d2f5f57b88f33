// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "accessibility.h"
#include "app.h"
#include "controlfactory.h"
#include "focusring.h"
#include "fonts.h"
#include "formgeometry.h"
#include "keyboard.h"
#include "narration.h"
#include "notefocus.h"
#include "placement.h"
#include "updown.h"
#include "zoom.h"

namespace quendrix {

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName("Form1");
    setWindowTitle("Quendrix");
    // A row of bits reads left to right in every language and with -reverse.
    setLayoutDirection(Qt::LeftToRight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colourValue(Colour::Gray));
    setPalette(pal);
    setAutoFillBackground(true);
    m_zoom = new Zoom(this, kWindowOuterSize, [this] { applyLayout(); }, [this] { m_placement->refit(); });
    m_placement = new Placement(this, [this] { return m_zoom->outerSize(); });
    buildControls();
    applyLayout();
    resize(kWindowOuterSize);
    chainTabOrder();
    nameControls(this);
    // Bound only once everything stands, so nothing runs while building.
    bindRegisterEvents();
    bindWindowEvents();
    m_zoom->watchWheel(findChildren<QWidget *>() << this);
}

void TForm1::buildControls()
{
    m_controls.add(this);
    for (const ControlEntry &entry : formLayout())
        m_controls.add(createControl(entry, get(entry.parent)));
    ACheck = get<QCheckBox>(u"ACheck");
    BCheck = get<QCheckBox>(u"BCheck");
    CCheck = get<QCheckBox>(u"CCheck");
    Panel1 = get(u"Panel1");
    Panel3 = get(u"Panel3");
    Panel4 = get(u"Panel4");
    Panel5 = get(u"Panel5");
    Panel6 = get(u"Panel6");
    Info = get(u"Info");
    ok = get(u"ok");
}

// Every size and font from the table, at the window's zoom.
void TForm1::applyLayout()
{
    const double zoom = m_zoom->factor();
    setZoomOf(this, zoom);
    setFont(formFont(zoom));
    for (const ControlEntry &entry : formLayout())
        applyGeometry(entry, get(entry.name), zoom);
}

// Tab follows each parent's tab order, descending into panels where they
// stand, so the whole window reads as one chain.
void TForm1::chainTabOrder()
{
    std::vector<QWidget *> chain;
    auto walk = [&](auto &&self, const QString &parent) -> void {
        std::vector<const ControlEntry *> children;
        for (const ControlEntry &entry : formLayout())
            if (entry.parent == parent && entry.tab >= 0)
                children.push_back(&entry);
        std::stable_sort(children.begin(), children.end(),
                         [](auto *a, auto *b) { return a->tab < b->tab; });
        for (const ControlEntry *entry : children) {
            if (entry->kind == Kind::Panel || entry->kind == Kind::Header)
                self(self, entry->name);
            else
                chain.push_back(control(entry->name));
        }
    };
    walk(walk, objectName());
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::bindRegisterEvents()
{
    using Handler = void (RegisterLogic::*)();
    static constexpr Handler aClicks[] = {
        &RegisterLogic::A0Click, &RegisterLogic::A1Click, &RegisterLogic::A2Click, &RegisterLogic::A3Click,
        &RegisterLogic::A4Click, &RegisterLogic::A5Click, &RegisterLogic::A6Click, &RegisterLogic::A7Click};
    static constexpr Handler bClicks[] = {
        &RegisterLogic::B0Click, &RegisterLogic::B1Click, &RegisterLogic::B2Click, &RegisterLogic::B3Click,
        &RegisterLogic::B4Click, &RegisterLogic::B5Click, &RegisterLogic::B6Click, &RegisterLogic::B7Click};
    static constexpr Handler shiftClicks[] = {&RegisterLogic::Shift1Click, &RegisterLogic::Shift2Click,
                                              &RegisterLogic::Shift3Click, &RegisterLogic::Shift4Click};

    auto onClick = [this](const QString &name, Handler handler) {
        auto *button = get<QAbstractButton>(name);
        connect(button, &QAbstractButton::clicked, this,
                [this, button, handler] { narrated(button, [this, handler] { (m_logic.*handler)(); }); });
    };
    for (int p = 0; p < 8; ++p) {
        onClick(QStringLiteral("A%1").arg(p), aClicks[p]);
        onClick(QStringLiteral("B%1").arg(p), bClicks[p]);
    }
    for (int i = 0; i < 4; ++i)
        onClick(QStringLiteral("Shift%1").arg(i + 1), shiftClicks[i]);
    onClick("resButton", &RegisterLogic::resButtonClick);

    // A radio button's click is its becoming chosen, whether by mouse or by
    // the arrow keys; clicking the chosen one again changes nothing.
    for (int i = 0; i < 4; ++i) {
        auto *radio = get<QAbstractButton>(QStringLiteral("Ops%1").arg(i));
        connect(radio, &QAbstractButton::toggled, this, [this, radio](bool checked) {
            if (checked)
                narrated(radio, [this] { m_logic.Ops0Click(); });
        });
    }
    auto *upDown = get<UpDown>(u"Shift");
    connect(upDown, &UpDown::clicked, this, [this, upDown] { narrated(upDown, [this] { m_logic.ShiftClick(); }); });
    // A key that cannot move n says so, rather than nothing at all.
    connect(upDown, &UpDown::stuck, this, [this, upDown](UpDown::Button button) {
        announce(this, button == UpDown::Button::Up ? QStringLiteral("n bleibt %1: größer geht nicht").arg(upDown->position())
                                                    : QStringLiteral("n bleibt %1: kleiner geht nicht").arg(upDown->position()));
    });
}

void TForm1::bindWindowEvents()
{
    // A check box's click is any change of its state, the reset's included.
    using Handler = void (TForm1::*)();
    const std::pair<QAbstractButton *, Handler> switches[] = {
        {ACheck, &TForm1::ACheckClick}, {BCheck, &TForm1::BCheckClick}, {CCheck, &TForm1::CCheckClick},
        {get<QAbstractButton>(u"Feedback"), &TForm1::FeedbackClick}, {get<QAbstractButton>(u"ok"), &TForm1::okClick}};
    for (const auto &[control, handler] : switches) {
        const auto signal = qobject_cast<QCheckBox *>(control) ? &QAbstractButton::toggled : &QAbstractButton::clicked;
        connect(control, signal, this, [this, control = control, handler = handler] {
            narrated(control, [this, handler] { (this->*handler)(); });
        });
    }
    connect(get<QAbstractButton>(u"Ende"), &QAbstractButton::clicked, this, &TForm1::EndeClick);

    KeyboardTargets keys;
    for (QPushButton *button : findChildren<QPushButton *>())
        keys.pressedByReturn << button;
    for (QCheckBox *box : {ACheck, BCheck, CCheck})
        keys.pressedByReturn << box;
    for (int i = 0; i < 4; ++i)
        keys.group << get<QRadioButton>(QStringLiteral("Ops%1").arg(i));
    for (int p = 0; p < 8; ++p) {
        keys.cells[0][p] = get<QAbstractButton>(QStringLiteral("A%1").arg(p));
        keys.cells[1][p] = get<QAbstractButton>(QStringLiteral("B%1").arg(p));
    }
    keys.cValue = get(u"CLabel");
    new KeyboardRules(this, keys);
    new NoteFocus(this, Info, get<QAbstractButton>(u"ok"), get(u"Feedback"));
    QList<QWidget *> bare{ACheck, BCheck, CCheck};
    for (QRadioButton *radio : std::as_const(keys.group))
        bare << radio;
    new FocusRing(this, bare);
}

// Runs what a user action on `control` does, then has a screen reader say
// what changed. An action within an action (the reset's check boxes) adds
// nothing of its own.
void TForm1::narrated(QWidget *control, const std::function<void()> &action)
{
    if (m_narrating) {
        action();
        return;
    }
    m_narrating = true;
    const Scene before = sceneOf(this);
    const bool hadFocus = control->hasFocus();
    action();
    const Scene after = sceneOf(this);
    m_narrating = false;
    // Said once the event is over, so the screen reader has first heard
    // where the focus went, and the announcement need not say it again.
    QTimer::singleShot(0, this, [this, control, before, after, hadFocus] {
        const QString effect = effectOf(control, before, after, !hadFocus && control->hasFocus());
        if (!effect.isEmpty())
            announce(this, effect);
    });
}

void TForm1::ACheckClick()
{
    Panel1->setVisible(ACheck->isChecked());
}

void TForm1::BCheckClick()
{
    Panel3->setVisible(BCheck->isChecked());
    Panel6->setVisible(BCheck->isChecked());
}

void TForm1::CCheckClick()
{
    Panel4->setVisible(CCheck->isChecked());
    Panel5->setVisible(CCheck->isChecked());
}

// The note and its button each flip from their own state; only these two
// handlers change them, so they always go together.
void TForm1::FeedbackClick()
{
    Info->setVisible(Info->isHidden());
    ok->setVisible(ok->isHidden());
}

void TForm1::okClick()
{
    Info->setVisible(false);
    ok->setVisible(false);
}

void TForm1::EndeClick()
{
    close();
}

// The first time the window is shown it is sized and placed before it is
// mapped, from the frame the platform is expected to draw, and corrected
// once when the real frame is known.
void TForm1::setVisible(bool visible)
{
    if (!visible || m_placed) {
        QWidget::setVisible(visible);
        return;
    }
    m_placed = true;
    create(); // a native window, to ask about its frame
    // On a screen the design does not fit on, smaller from the start.
    if (const int start = m_zoom->startStep(); start != m_zoom->step())
        m_zoom->setStep(start);
    m_placement->beforeFirstShow();
    QWidget::setVisible(true);
    m_placement->afterFirstShow();
}

// Decoding the icon takes milliseconds, so it waits until the window has its
// first picture: the taskbar can wait for it, the pupil should not.
void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_hasIcon)
        return;
    m_hasIcon = true;
    QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
}

} // namespace quendrix
