// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/tform1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "access/accessibility.h"
#include "access/keyboard.h"
#include "access/narration.h"
#include "access/notefocus.h"
#include "design/fonts.h"
#include "design/highcontrast.h"
#include "design/texts.h"
#include "desktop/identity.h"
#include "desktop/placement.h"
#include "desktop/zoom.h"
#include "form/controlfactory.h"
#include "form/formgeometry.h"
#include "qt64/caughtup.h"
#include "widgets/captiontext.h"
#include "widgets/focusring.h"
#include "widgets/infonote.h"
#include "widgets/updown.h"

#include "design/language.h"

#ifdef Q_OS_WASM
#include "browser/pagehost.h"
#endif

namespace quendrix {

namespace {

// The one place that knows which host the window stands in.
WindowHost *hostFor(QWidget *window)
{
#ifdef Q_OS_WASM
    return new web::PageHost(window);
#else
    return new Placement(window);
#endif
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName("Form1");
    setWindowTitle("Quendrix");
    // A row of bits reads left to right in every language and with -reverse.
    setLayoutDirection(Qt::LeftToRight);
    setBackground();
    setAutoFillBackground(true);
    m_host = hostFor(this);
    m_zoom = new Zoom(this, *m_host, kWindowOuterSize, [this] { applyLayout(); });
    closeWhenCaughtUp(this);
    m_narrator = new Narrator(this);
    buildControls();
    applyLayout();
    resize(kWindowOuterSize);
    chainTabOrder();
    nameControls(this);
    // Bound only once everything stands, so nothing runs while building.
    bindRegisterEvents();
    bindWindowEvents();
    m_zoom->watchWheel(findChildren<QWidget *>() << this);
    // In a language whose letters the built-in face lacks (Arabic), the
    // captions take them from a face that comes later (a page's): laid out
    // anew, at their sizes, once it is there.
    connect(m_host, &WindowHost::facesAdded, this, [this] {
        if (!currentLanguage().needsWideFace)
            return;
        applyLayout();
        for (QWidget *w : findChildren<QWidget *>())
            w->update();
    });
    m_host->windowBuilt();
}

void TForm1::buildControls()
{
    m_controls.add(this);
    for (const ControlEntry &entry : formLayout())
        m_controls.add(createControl(entry, get(entry.parent)));
    ACheck = get<QCheckBox>(names::ACheck);
    BCheck = get<QCheckBox>(names::BCheck);
    CCheck = get<QCheckBox>(names::CCheck);
    Panel1 = get(names::Panel1);
    Panel3 = get(names::Panel3);
    Panel4 = get(names::Panel4);
    Panel5 = get(names::Panel5);
    Panel6 = get(names::Panel6);
    Info = get(names::Info);
    ok = get(names::ok);
}

// Every size and font from the table, at the window's zoom.
void TForm1::applyLayout()
{
    const double zoom = m_zoom->factor();
    setZoomOf(this, zoom);
    setFont(formFont(zoom));
    for (const ControlEntry &entry : formLayout())
        applyGeometry(entry, get(entry.name), zoom);
    underlineChoice();
}

// In high contrast the chosen operation's name is underlined: the choice
// shows by more than the radio button's dot. A zoom step sets the fonts
// anew, without it, so it is set again after each.
void TForm1::underlineChoice()
{
    for (const ControlEntry *operation : entriesOf(Role::Operation)) {
        QWidget *label = get(operation->namedBy);
        QFont font = label->font();
        const bool underline = highContrast() && get<QAbstractButton>(operation->name)->isChecked();
        if (font.underline() == underline)
            continue;
        font.setUnderline(underline);
        label->setFont(font);
    }
}

void TForm1::setBackground()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colourValue(Colour::Gray));
    setPalette(pal);
}

// High contrast turned on or off while the window stands: every colour of
// the table again, in the new scheme; the edges and marks that differ in
// high contrast are drawn anew with them.
bool TForm1::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange) {
        setBackground();
        for (const ControlEntry &entry : formLayout())
            applyColour(get(entry.name), entry);
        underlineChoice();
        update();
    }
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return handled;
}

// Another language chosen while the window stands (the page's chooser):
// the window's words in it, and what a screen reader is told; what the
// pupil has set stays, the bits, values and n, the operation, the switches
// and a note they have written in.
void TForm1::retranslate()
{
    // The logic writes the captions of the cells, the values and the shifts
    // (their n): notation, the same in every language.
    auto heldByLogic = [](Role role) { return role == Role::Cell || role == Role::Value || role == Role::Shift; };
    for (const ControlEntry &entry : formLayout()) {
        if (heldByLogic(entry.role) || entry.caption.isEmpty())
            continue;
        if (entry.role == Role::Note) {
            auto *note = get<InfoNote>(entry.name);
            if (!note->document()->isModified())
                note->setPlainText(entry.caption);
            continue;
        }
        setCaptionOf(get(entry.name), entry.caption);
    }
    nameControls(this);
    applyLayout(); // a language may take other faces
    update();
}

namespace {

// What a control is called, as a screen reader is told: for a cell or a
// value its lead-in, without the bit or the number that follows it.
QString wordsFor(const ControlEntry &entry, const QWidget *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
    QString words = iface ? iface->text(QAccessible::Name) : QString();
    if (entry.role == Role::Cell || entry.role == Role::Value) {
        words.chop(captionOf(control).size());
        while (words.endsWith(u' ') || words.endsWith(u':'))
            words.chop(1);
    }
    return words;
}

} // namespace

void TForm1::addSecondLanguage(std::string_view code)
{
    const std::string own = currentLanguage().code;
    if (code == own || !findLanguage(code))
        return;
    auto heard = [this] {
        QHash<QString, QString> words;
        for (const ControlEntry &entry : formLayout())
            if (entry.role != Role::Shift) // notation only
                words.insert(entry.name, wordsFor(entry, get(entry.name)));
        return words;
    };
    const QHash<QString, QString> ownWords = heard();
    useLanguage(code);
    retranslate();
    const QHash<QString, QString> otherWords = heard();
    useLanguage(own);
    retranslate();
    // Where the words are the same (the notation: "C = A or B", "n:"),
    // there is nothing to add.
    for (auto word = otherWords.cbegin(); word != otherWords.cend(); ++word)
        if (!word.value().isEmpty() && word.value() != ownWords.value(word.key()))
            get(word.key())->setToolTip(word.value());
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
        std::stable_sort(children.begin(), children.end(), [](auto *a, auto *b) { return a->tab < b->tab; });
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
    static constexpr Handler aClicks[] = {&RegisterLogic::A0Click, &RegisterLogic::A1Click, &RegisterLogic::A2Click,
                                          &RegisterLogic::A3Click, &RegisterLogic::A4Click, &RegisterLogic::A5Click,
                                          &RegisterLogic::A6Click, &RegisterLogic::A7Click};
    static constexpr Handler bClicks[] = {&RegisterLogic::B0Click, &RegisterLogic::B1Click, &RegisterLogic::B2Click,
                                          &RegisterLogic::B3Click, &RegisterLogic::B4Click, &RegisterLogic::B5Click,
                                          &RegisterLogic::B6Click, &RegisterLogic::B7Click};
    static constexpr Handler shiftClicks[] = {&RegisterLogic::Shift1Click, &RegisterLogic::Shift2Click,
                                              &RegisterLogic::Shift3Click, &RegisterLogic::Shift4Click};

    auto onClick = [this](const QString &name, Handler handler) {
        auto *button = get<QAbstractButton>(name);
        connect(button, &QAbstractButton::clicked, this,
                [this, button, handler] { m_narrator->narrated(button, [this, handler] { (m_logic.*handler)(); }); });
    };
    // The cells of A and B are clicked; those of C only show.
    for (const ControlEntry *cell : entriesOf(Role::Cell))
        if (cell->kind == Kind::Button)
            onClick(cell->name, (cell->reg == 'A' ? aClicks : bClicks)[cell->index]);
    for (const ControlEntry *shift : entriesOf(Role::Shift))
        onClick(shift->name, shiftClicks[shift->index - 1]);
    onClick(onlyEntry(Role::Reset).name, &RegisterLogic::resButtonClick);

    // A radio button's click is its becoming chosen, whether by mouse or by
    // the arrow keys; clicking the chosen one again changes nothing.
    for (const ControlEntry *operation : entriesOf(Role::Operation)) {
        auto *radio = get<QAbstractButton>(operation->name);
        connect(radio, &QAbstractButton::toggled, this, [this, radio](bool checked) {
            if (checked)
                m_narrator->narrated(radio, [this] { m_logic.Ops0Click(); });
            underlineChoice();
        });
    }
    auto *upDown = get<UpDown>(names::Shift);
    connect(upDown, &UpDown::clicked, this,
            [this, upDown] { m_narrator->narrated(upDown, [this] { m_logic.ShiftClick(); }); });
    // A key that cannot move n says so, rather than nothing at all.
    connect(upDown, &UpDown::stuck, this, [this, upDown](UpDown::Button button) {
        //: Said when n, at its largest (%1), is to grow.
        const QString larger = ScreenReader::tr("n bleibt %1: größer geht nicht");
        //: Said when n, at its smallest (%1), is to shrink.
        const QString smaller = ScreenReader::tr("n bleibt %1: kleiner geht nicht");
        announce(this, (button == UpDown::Button::Up ? larger : smaller).arg(upDown->position()));
    });
}

void TForm1::bindWindowEvents()
{
    // A check box's click is any change of its state, the reset's included.
    using Handler = void (TForm1::*)();
    const std::pair<QAbstractButton *, Handler> switches[] = {
        {ACheck, &TForm1::ACheckClick},
        {BCheck, &TForm1::BCheckClick},
        {CCheck, &TForm1::CCheckClick},
        {get<QAbstractButton>(names::Feedback), &TForm1::FeedbackClick},
        {get<QAbstractButton>(names::ok), &TForm1::okClick}};
    for (const auto &[control, handler] : switches) {
        const auto signal = qobject_cast<QCheckBox *>(control) ? &QAbstractButton::toggled : &QAbstractButton::clicked;
        connect(control, signal, this, [this, control = control, handler = handler] {
            m_narrator->narrated(control, [this, handler] { (this->*handler)(); });
        });
    }
    connect(get<QAbstractButton>(names::Ende), &QAbstractButton::clicked, this, &TForm1::EndeClick);
    bindKeyboard();
}

// The keyboard's rules, the note's focus and the focus ring, each told
// which controls are theirs by what the table says they are.
void TForm1::bindKeyboard()
{
    KeyboardTargets keys;
    QList<QWidget *> bare;
    for (const ControlEntry &entry : formLayout()) {
        QWidget *w = get(entry.name);
        if (entry.kind == Kind::Button || entry.kind == Kind::Check)
            keys.pressedByReturn << static_cast<QAbstractButton *>(w);
        if (entry.role == Role::Operation)
            keys.group << get<QRadioButton>(entry.name);
        if (entry.role == Role::Cell && entry.kind == Kind::Button)
            keys.cells[entry.reg == 'A' ? 0 : 1][entry.index] = static_cast<QAbstractButton *>(w);
        if (entry.role == Role::Value && entry.reg == 'C')
            keys.cValue = w;
        if (entry.kind == Kind::Radio || entry.kind == Kind::Check)
            bare << w;
    }
    new KeyboardRules(this, keys);
    new NoteFocus(this, Info, get<QAbstractButton>(names::ok), get(names::Feedback));
    connect(get<InfoNote>(names::Info), &InfoNote::told, this,
            [this](const QString &message) { announce(this, message); });
    new FocusRing(this, bare);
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
    m_host->ended();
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
    m_host->beforeCreate();
    create(); // a native window, to ask about its frame
    m_host->expectFrame();
    // On a screen the design does not fit on, smaller from the start.
    if (const int start = m_zoom->startStep(); start != m_zoom->step())
        m_zoom->setStep(start);
    m_host->placeAnew(m_zoom->clientSize());
    QWidget::setVisible(true);
    m_host->afterFirstShow();
}

// Decoding the icon takes milliseconds, so it waits until the window has its
// first picture: the taskbar can wait for it, the pupil should not.
void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_hasIcon || !m_host->showsIcon())
        return;
    m_hasIcon = true;
    QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
}

} // namespace quendrix
