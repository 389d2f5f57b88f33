#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>

#include "bevelpanel.h"
#include "captiontext.h"
#include "updown.h"

namespace quendrix {

namespace {

// A control whose name is a fixed lead-in followed by its caption as it is
// now: "A, Position 3, Stellenwert 8: 1", "Wert von A: 9".
class CaptionNamed : public QAccessibleWidget {
public:
    CaptionNamed(QWidget *widget, QAccessible::Role role, QString leadIn)
        : QAccessibleWidget(widget, role), m_leadIn(std::move(leadIn))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return m_leadIn + captionOf(widget());
        return QAccessibleWidget::text(t);
    }

private:
    QString m_leadIn;
};

// A bit cell of A or B: a push button, pressed as any other.
class CellButton : public CaptionNamed {
public:
    using CaptionNamed::CaptionNamed;

    QStringList actionNames() const override { return QStringList{pressAction()} + CaptionNamed::actionNames(); }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<QAbstractButton *>(widget())->click();
        else
            CaptionNamed::doAction(action);
    }
};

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
    if (className == QLatin1String("quendrix::UpDown"))
        return new UpDownAccessible(static_cast<UpDown *>(widget));
    if (const QString leadIn = cellLeadIn(name); !leadIn.isEmpty()) {
        if (className == QLatin1String("QPushButton"))
            return new CellButton(widget, QAccessible::Button, leadIn);
        if (className == QLatin1String("quendrix::BevelPanel"))
            return new CaptionNamed(widget, QAccessible::StaticText, leadIn);
    }
    if (className == QLatin1String("QLabel") && name.size() == 6 && name.endsWith(u"Label"))
        return new CaptionNamed(widget, QAccessible::StaticText, QStringLiteral("Wert von %1: ").arg(name[0]));
    if (className == QLatin1String("quendrix::BevelPanel") || className == QLatin1String("quendrix::HeaderPanel")) {
        const bool captioned = !static_cast<BevelPanel *>(widget)->caption().isEmpty();
        return new QAccessibleWidget(widget, captioned ? QAccessible::StaticText : QAccessible::Grouping);
    }
    return nullptr;
}

// A bare radio button or check box is named by the label beside it, which
// also becomes its buddy so the relation is exposed.
void nameByLabel(QWidget *form, const char *control, const char *label)
{
    auto *l = form->findChild<QLabel *>(QString::fromLatin1(label));
    auto *c = form->findChild<QWidget *>(QString::fromLatin1(control));
    l->setBuddy(c);
    c->setAccessibleName(l->text());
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

// An invisible status bar in the corner of the form, and its notice.
void addAnnouncer(QWidget *form)
{
    auto *bar = new QWidget(form);
    bar->setObjectName(kStatusBar);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setGeometry(0, 0, 1, 1);
    auto *notice = new QWidget(bar);
    notice->setObjectName(kNotice);
    notice->setGeometry(0, 0, 1, 1);
    notice->hide();
}

void nameControls(QWidget *form)
{
    addAnnouncer(form);
    const char *pairs[][2] = {{"Ops0", "Label12"}, {"Ops1", "Label13"}, {"Ops2", "Label14"},
                              {"Ops3", "Label15"}, {"ACheck", "Label9"}, {"BCheck", "Label11"},
                              {"CCheck", "Label10"}};
    for (const auto &[control, label] : pairs)
        nameByLabel(form, control, label);

    form->findChild<QWidget *>("Shift")->setAccessibleName("Stellenzahl n");
    for (const char *header : {"Panel2", "Panel7"}) {
        auto *panel = form->findChild<BevelPanel *>(QString::fromLatin1(header));
        panel->setAccessibleName(panel->caption().simplified());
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
