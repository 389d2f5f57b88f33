// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <functional>

#include "bevelpanel.h"
#include "captiontext.h"
#include "focusring.h"
#include "narration.h"
#include "registerlogic.h"
#include "updown.h"

namespace quendrix {

namespace {

// "A = 9, C = 9": the values of the registers named in `registers`, as the
// window shows them now.
QString valuesNow(const QWidget *control, const QString &registers)
{
    QStringList values;
    for (const QChar reg : registers)
        values << QStringLiteral("%1 = %2").arg(reg).arg(
                      captionOf(control->window()->findChild<QWidget *>(reg + QLatin1String("Label"))));
    return values.join(QLatin1String(", "));
}

int valueShown(const QWidget *control, QChar reg)
{
    return captionOf(control->window()->findChild<QWidget *>(reg + QLatin1String("Label"))).toInt();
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
            return QStringLiteral("Gewählt ist %1. %2").arg(other->accessibleName(), values);
    return QStringLiteral("Keine Verknüpfung gewählt. ") + values;
}

// A shift: what it starts from, and what it would make B.
QString describeShift(const QWidget *button)
{
    const int which = button->objectName().back().digitValue();
    const int a = valueShown(button, u'A'), n = shiftCount(button);
    return QStringLiteral("A = %1, n = %2, B = %3, C = %4. Ergibt B = %5")
        .arg(a)
        .arg(n)
        .arg(valueShown(button, u'B'))
        .arg(valueShown(button, u'C'))
        .arg(shifted(which, Byte(a), Byte(n)));
}

// A visibility switch: what it now shows or hides.
QString describeSwitch(const QWidget *box)
{
    return (static_cast<const QAbstractButton *>(box)->isChecked() ? QStringLiteral("eingeblendet: ")
                                                                     : QStringLiteral("ausgeblendet: ")) +
           rowsSwitchedBy(box->objectName());
}

// What a control's description says, worked out whenever it is asked for.
using Describer = std::function<QString(const QWidget *)>;

// A control whose name is a fixed lead-in followed by its caption as it is
// now: "A, Position 3, Stellenwert 8: 1", "Wert von A: 9", "B = A shl 2".
// Its description holds the values that matter there, C among them, so that
// a screen reader's "where am I" tells the result without leaving the control.
class CaptionNamed : public QAccessibleWidget {
public:
    CaptionNamed(QWidget *widget, QAccessible::Role role, QString leadIn, Describer describe = {})
        : QAccessibleWidget(widget, role), m_leadIn(std::move(leadIn)), m_describe(std::move(describe))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return m_leadIn + captionOf(widget());
        if (t == QAccessible::Description && m_describe)
            return m_describe(widget());
        return QAccessibleWidget::text(t);
    }

private:
    QString m_leadIn;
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
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return m_describe(widget());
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
            return QStringLiteral("n = %1, von %2 bis %3").arg(upDown()->position()).arg(upDown()->minimum()).arg(upDown()->maximum());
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

// "A3" -> "A, Position 3, Stellenwert 8: ", for the cells of all three rows.
QString cellLeadIn(const QString &name)
{
    static const QRegularExpression cell(QStringLiteral("^([ABC])([0-7])$"));
    const auto match = cell.match(name);
    if (!match.hasMatch())
        return {};
    const int p = match.captured(2).toInt();
    return QStringLiteral("%1, Position %2, Stellenwert %3: ").arg(match.captured(1)).arg(p).arg(1 << p);
}

// The labels beside the bare radio buttons and check boxes, and what each names.
const QList<std::pair<QString, QString>> kNamedBy = {
    {"Ops0", "Label12"}, {"Ops1", "Label13"}, {"Ops2", "Label14"}, {"Ops3", "Label15"},
    {"ACheck", "Label9"}, {"BCheck", "Label11"}, {"CCheck", "Label10"}};
const QStringList kNamingLabels = [] {
    QStringList labels;
    for (const auto &[control, label] : kNamedBy)
        labels << label;
    return labels;
}();

// Where announcements come from: a status bar holding one notification. A
// notification that becomes showing is spoken whatever has the focus, and
// inside a status bar without the word "notification" before it.
constexpr char kStatusBar[] = "quendrixStatus";
constexpr char kNotice[] = "quendrixNotice";

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QString name = widget->objectName();
    if (name == QLatin1String(kStatusBar))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (name == QLatin1String(kNotice))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (name == QLatin1String(FocusRing::kObjectName))
        return new Unheard(widget); // the mark is what the focus already says
    if (className == QLatin1String("quendrix::UpDown"))
        return new UpDownAccessible(static_cast<UpDown *>(widget));
    if (const QString leadIn = cellLeadIn(name); !leadIn.isEmpty()) {
        const QString registers = name[0] == u'C' ? QStringLiteral("C") : name[0] + QStringLiteral("C");
        if (className == QLatin1String("QPushButton"))
            return new CellButton(widget, QAccessible::Button, leadIn,
                                  [registers](const QWidget *w) { return valuesNow(w, registers); });
        if (className == QLatin1String("quendrix::BevelPanel"))
            return new CaptionNamed(widget, QAccessible::StaticText, leadIn);
    }
    if (className == QLatin1String("QLabel") && name.size() == 6 && name.endsWith(u"Label"))
        return new CaptionNamed(widget, QAccessible::StaticText, QStringLiteral("Wert von %1: ").arg(name[0]));
    if (className == QLatin1String("QLabel") && kNamingLabels.contains(name))
        return new Unheard(widget);
    if (className == QLatin1String("QRadioButton") && name.startsWith(QLatin1String("Ops")))
        return new LabelNamed(widget, QAccessible::RadioButton, describeOperation);
    if (className == QLatin1String("QCheckBox"))
        return new LabelNamed(widget, QAccessible::CheckBox, describeSwitch);
    if (className == QLatin1String("QPushButton") && name.startsWith(QLatin1String("Shift")))
        return new Pressable<CaptionNamed>(widget, QAccessible::Button, QString(), describeShift);
    if (className == QLatin1String("quendrix::HeaderPanel"))
        return new HeaderAccessible(widget, QAccessible::StaticText);
    if (className == QLatin1String("quendrix::BevelPanel")) {
        const bool captioned = !static_cast<BevelPanel *>(widget)->caption().isEmpty();
        return new QAccessibleWidget(widget, captioned ? QAccessible::StaticText : QAccessible::Grouping);
    }
    return nullptr;
}

// A bare radio button or check box is named by the label beside it. Not
// made its buddy: a screen reader would read the name twice, once as the
// name and once as the label it is "labelled by".
void nameByLabel(QWidget *form, const QString &control, const QString &label)
{
    form->findChild<QWidget *>(control)->setAccessibleName(form->findChild<QLabel *>(label)->text());
}

// An invisible status bar in the corner of the form, and its notice.
void addAnnouncer(QWidget *form)
{
    auto *bar = new QWidget(form);
    bar->setObjectName(kStatusBar);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setGeometry(0, 0, 0, 0); // nothing on screen, so nothing in a flat review
    auto *notice = new QWidget(bar);
    notice->setObjectName(kNotice);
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
    for (const auto &[control, label] : kNamedBy)
        nameByLabel(form, control, label);

    form->findChild<QWidget *>("Shift")->setAccessibleName("Stellenzahl n");
    form->findChild<QWidget *>("Info")->setAccessibleName("Notiz");
    // The headers as they read; the place values end in "2 hoch p", the
    // exponent being a label of its own on screen.
    for (const char *header : {"Panel2", "Panel7"}) {
        auto *panel = form->findChild<BevelPanel *>(QString::fromLatin1(header));
        const QString words = panel->caption().simplified();
        panel->setAccessibleName(panel->findChild<QLabel *>() ? words + " hoch " + captionOf(panel->findChild<QLabel *>())
                                                              : words);
    }
    // Each group is named as it is headed on screen.
    const char *groups[][2] = {{"Panel1", "Label3"}, {"Panel3", "Label5"}, {"Panel4", "Label7"},
                               {"Panel5", "Label6"}, {"Panel6", "Label16"}};
    for (const auto &[panel, heading] : groups) {
        QString name = captionOf(form->findChild<QWidget *>(QString::fromLatin1(heading)));
        if (name.endsWith(u':'))
            name.chop(1);
        form->findChild<QWidget *>(QString::fromLatin1(panel))
            ->setAccessibleName(name.size() == 1 ? "Register " + name : name);
    }
}

void announce(QWidget *form, const QString &message)
{
    auto *notice = form->findChild<QWidget *>(QLatin1String(kNotice));
    if (!notice)
        return;
    // Showing it again is what makes it heard again.
    notice->hide();
    notice->setAccessibleName(message);
    notice->show();
}

} // namespace quendrix
