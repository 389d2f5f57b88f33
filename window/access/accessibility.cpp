// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <functional>

#include "captions.h"
#include "design/formlayout.h"
#include "design/texts.h"
#include "registerlogic.h"
#include "widgets/bevelpanel.h"
#include "widgets/captiontext.h"
#include "widgets/focusring.h"
#include "widgets/updown.h"

namespace quendrix {

namespace {

// What the window shows as the value of register `reg`.
QString valueText(const QWidget *control, QChar reg)
{
    const QString label = QString::fromStdString(valueLabelName(char(reg.unicode())));
    return captionOf(control->window()->findChild<QWidget *>(label));
}

// "A = 9, C = 9": the values of the registers named in `registers`, as the
// window shows them now.
QString valuesNow(const QWidget *control, const QString &registers)
{
    QStringList values;
    for (const QChar reg : registers)
        values << QStringLiteral("%1 = %2").arg(reg).arg(valueText(control, reg));
    return values.join(QLatin1String(", "));
}

int valueShown(const QWidget *control, QChar reg)
{
    return valueText(control, reg).toInt();
}

int shiftCount(const QWidget *control)
{
    return control->window()->findChild<UpDown *>()->position();
}

// An operation: the values, after which operation gives C, where it is not
// this one, so that C is never heard as this one's result.
QString describeOperation(const QWidget *radio)
{
    const QString values = valuesNow(radio, QStringLiteral("ABC"));
    if (static_cast<const QAbstractButton *>(radio)->isChecked())
        return values;
    for (const auto *other : radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (other->isChecked())
            //: Description of an operation that is not the chosen one. %1: the chosen one ("C = A or B"),
            //: %2: the values ("A = 3, B = 5, C = 7").
            return ScreenReader::tr("Gewählt ist %1. %2").arg(other->accessibleName(), values);
    //: Description of an operation while none is chosen. %1: the values ("A = 3, B = 5, C = 0").
    return ScreenReader::tr("Keine Verknüpfung gewählt. %1").arg(values);
}

// A shift: what it starts from, and what it would make B.
QString describeShift(const QWidget *button, int which)
{
    const int a = valueShown(button, u'A'), n = shiftCount(button);
    //: Description of a shift button: the values it starts from, then what it would make B. Keep the
    //: notation "A = %1, n = %2, B = %3, C = %4" and "B = %5".
    return ScreenReader::tr("A = %1, n = %2, B = %3, C = %4. Ergibt B = %5")
        .arg(a)
        .arg(n)
        .arg(valueShown(button, u'B'))
        .arg(valueShown(button, u'C'))
        .arg(shifted(which, Byte(a), Byte(n)));
}

// A visibility switch: what it now shows or hides.
QString describeSwitch(const QWidget *box, const QString &shows)
{
    //: Description of a visibility switch that is on. %1: what it shows ("Zeile A").
    return static_cast<const QAbstractButton *>(box)->isChecked() ? ScreenReader::tr("eingeblendet: %1").arg(shows)
                                                                  //: Description of a visibility switch that is
                                                                  //: off. %1: what it hides ("Zeile A").
                                                                  : ScreenReader::tr("ausgeblendet: %1").arg(shows);
}

// What a control's description says, worked out whenever it is asked for.
using Describer = std::function<QString(const QWidget *)>;

// A description after the control's words in a second language, where it
// has them (its tooltip), as Qt describes a control with no description.
QString afterTip(const QWidget *control, const QString &description)
{
    const QString tip = control->toolTip();
    if (tip.isEmpty() || description.isEmpty())
        return tip + description;
    return tip + QLatin1String(". ") + description;
}

// A control whose name is a lead-in followed by its caption as it is now:
// "A, Position 3, Stellenwert 8: 1", "Wert von A: 9", "B = A shl 2". The
// lead-in is worked out when asked, in the language the window speaks then.
// Its description holds the values that matter there, C among them, so that
// a screen reader's "where am I" tells the result without leaving the control.
using LeadIn = std::function<QString()>;
class CaptionNamed : public QAccessibleWidget {
public:
    CaptionNamed(QWidget *widget, QAccessible::Role role, LeadIn leadIn, Describer describe = {})
        : QAccessibleWidget(widget, role), m_leadIn(std::move(leadIn)), m_describe(std::move(describe))
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return (m_leadIn ? m_leadIn() : QString()) + captionOf(widget());
        if (t == QAccessible::Description && m_describe)
            return afterTip(widget(), m_describe(widget()));
        return QAccessibleWidget::text(t);
    }

private:
    LeadIn m_leadIn;
    Describer m_describe;
};

// A button our own interface stands in for, pressed (or toggled, where it
// is checkable) as Qt's would be.
template <typename Base>
class Pressable : public Base {
public:
    using Base::Base;

    QStringList actionNames() const override
    {
        QStringList names{QAccessibleActionInterface::pressAction()};
        if (button()->isCheckable())
            names << QAccessibleActionInterface::toggleAction();
        return names + Base::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == QAccessibleActionInterface::pressAction() || action == QAccessibleActionInterface::toggleAction())
            button()->click();
        else
            Base::doAction(action);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = Base::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        return s;
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(this->widget()); }
};

// A control named by the label beside it (Qt keeps that name), described
// by what it acts on as it is now: an operation, a visibility switch.
class LabelNamed : public Pressable<QAccessibleWidget> {
public:
    LabelNamed(QWidget *widget, QAccessible::Role role, Describer describe)
        : Pressable(widget, role), m_describe(std::move(describe))
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return afterTip(widget(), m_describe(widget()));
        return QAccessibleWidget::text(t);
    }

private:
    Describer m_describe;
};

// Something a screen reader should pass over. A label that only names the
// bare radio button or check box beside it is one: that control carries the
// name, and a screen reader would otherwise read it a second time as loose
// text.
class Unheard : public QAccessibleWidget {
public:
    explicit Unheard(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// A column header: its words as a reader hears them, and no children, so a
// screen reader's flat review reads the header itself, not just its exponent.
class HeaderAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

// A bit cell of A or B: a push button, pressed as any other.
using CellButton = Pressable<CaptionNamed>;

// The up-down as a spin box without text: its value is n, and assistive
// tools can step it as the arrows do.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(UpDown *upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            //: Description of the up-down for n: its value %1, from %2 to %3.
            return afterTip(widget(), ScreenReader::tr("n = %1, von %2 bis %3")
                                          .arg(upDown()->position())
                                          .arg(upDown()->minimum())
                                          .arg(upDown()->maximum()));
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return upDown()->position(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumStepSize() const override { return 1; }
    // Moving to a value is a series of arrow presses, so the window hears of
    // each one just as if the user had pressed them.
    void setCurrentValue(const QVariant &value) override
    {
        const int target = std::clamp(value.toInt(), upDown()->minimum(), upDown()->maximum());
        while (upDown()->position() != target)
            upDown()->step(target > upDown()->position() ? UpDown::Button::Up : UpDown::Button::Down);
    }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == increaseAction())
            upDown()->step(UpDown::Button::Up);
        else if (action == decreaseAction())
            upDown()->step(UpDown::Button::Down);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    UpDown *upDown() const { return static_cast<UpDown *>(widget()); }
};

// Where announcements come from: a status bar holding one notification. A
// notification that becomes showing is spoken whatever has the focus, and
// inside a status bar without the word "notification" before it.
constexpr char kStatusBar[] = "quendrixStatus";

// What a screen reader is given for each control, by what the layout table
// says it is; nothing where Qt's own interface says all there is.
QAccessibleInterface *interfaceFor(const ControlEntry &entry, QWidget *widget)
{
    const QChar reg = QChar::fromLatin1(entry.reg);
    switch (entry.role) {
    case Role::Cell: {
        const LeadIn leadIn = [reg, index = entry.index] {
            //: A bit cell's name, before its bit (0 or 1): register %1 (A, B or C), bit position %2 (0 to 7),
            //: place value %3 (1 to 128). Ends with ": ".
            return ScreenReader::tr("%1, Position %2, Stellenwert %3: ").arg(reg).arg(index).arg(1 << index);
        };
        if (entry.kind != Kind::Button)
            return new CaptionNamed(widget, QAccessible::StaticText, leadIn);
        const QString registers = QString(reg) + QLatin1Char('C');
        return new CellButton(widget, QAccessible::Button, leadIn,
                              [registers](const QWidget *w) { return valuesNow(w, registers); });
    }
    case Role::Value:
        return new CaptionNamed(widget, QAccessible::StaticText, [reg] {
            //: The name of register %1's decimal value, before it ("Wert von A: 130"). Ends with ": ".
            return ScreenReader::tr("Wert von %1: ").arg(reg);
        });
    case Role::NamingLabel:
        return new Unheard(widget);
    case Role::Operation:
        return new LabelNamed(widget, QAccessible::RadioButton, describeOperation);
    case Role::Switch:
        return new LabelNamed(widget, QAccessible::CheckBox, [name = entry.name](const QWidget *w) {
            return describeSwitch(w, layoutEntry(name).shows); // in the language spoken now
        });
    case Role::Shift:
        return new Pressable<CaptionNamed>(widget, QAccessible::Button, LeadIn(),
                                           [which = entry.index](const QWidget *w) { return describeShift(w, which); });
    case Role::ShiftCount:
        return new UpDownAccessible(static_cast<UpDown *>(widget));
    case Role::Header:
        return new HeaderAccessible(widget, QAccessible::StaticText);
    case Role::Group:
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    case Role::Plain:
        if (entry.kind == Kind::Panel)
            return new QAccessibleWidget(widget,
                                         entry.caption.isEmpty() ? QAccessible::Grouping : QAccessible::StaticText);
        return nullptr;
    default:
        return nullptr;
    }
}

QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QString name = widget->objectName();
    if (name == QLatin1String(kStatusBar))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (name == QLatin1String(kNoticeName))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (name == QLatin1String(FocusRing::kObjectName))
        return new Unheard(widget); // the mark is what the focus already says
    const ControlEntry *entry = findEntry(name);
    return entry ? interfaceFor(*entry, widget) : nullptr;
}

// An invisible status bar in the corner of the form, and its notice.
void addAnnouncer(QWidget *form)
{
    if (form->findChild<QWidget *>(QLatin1String(kStatusBar)))
        return;
    auto *bar = new QWidget(form);
    bar->setObjectName(kStatusBar);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setGeometry(0, 0, 0, 0); // nothing on screen, so nothing in a flat review
    auto *notice = new QWidget(bar);
    notice->setObjectName(kNoticeName);
    notice->setGeometry(0, 0, 0, 0);
    notice->hide();
}

} // namespace

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void nameControls(QWidget *form)
{
    addAnnouncer(form);
    auto control = [form](const QString &name) { return form->findChild<QWidget *>(name); };
    for (const ControlEntry &entry : formLayout()) {
        QWidget *w = control(entry.name);
        // A bare radio button or check box is named by the label beside it.
        // Not made its buddy: a screen reader would read the name twice,
        // once as the name and once as the label it is "labelled by".
        if (!entry.namedBy.isEmpty())
            w->setAccessibleName(captionOf(control(entry.namedBy)));
        if (!entry.said.isEmpty())
            w->setAccessibleName(entry.said);
        // Each group is named as it is headed on screen.
        if (!entry.heading.isEmpty()) {
            QString heading = captionOf(control(entry.heading));
            if (heading.endsWith(u':'))
                heading.chop(1);
            //: The name of a register's row. %1: its letter, A, B or C.
            w->setAccessibleName(heading.size() == 1 ? ScreenReader::tr("Register %1").arg(heading) : heading);
        }
        // The headers as they read; the place values end in "2 hoch p", the
        // exponent being a label of its own on screen.
        if (entry.role == Role::Header) {
            QString words = static_cast<BevelPanel *>(w)->caption().simplified();
            for (const ControlEntry &child : formLayout())
                if (child.parent == entry.name)
                    //: The headers as heard: the place values' header ends in 2 to the power of p. %1: the
                    //: header's words up to the 2, %2: the p.
                    words = ScreenReader::tr("%1 hoch %2").arg(words, child.caption);
            w->setAccessibleName(words);
        }
    }
}

void announce(QWidget *form, const QString &message)
{
    auto *notice = form->findChild<QWidget *>(QLatin1String(kNoticeName));
    if (!notice)
        return;
    // Showing it again is what makes it heard again.
    notice->hide();
    notice->setAccessibleName(message);
    notice->show();
}

} // namespace quendrix
