#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>

#include "bevelpanel.h"
#include "captions.h"
#include "updown.h"
#include "widgetcontrols.h"

namespace quendrix {

namespace {

// Where a control's name is its caption behind a fixed lead-in, the lead-in
// rides on the widget, so the name follows every caption the logic writes.
constexpr char kNamePrefix[] = "quendrixNamePrefix";

void setPrefixed(QWidget *w, const QString &prefix)
{
    w->setProperty(kNamePrefix, prefix);
    refreshAccessibleName(w, WidgetControls::captionOf(w));
}

// A bare radio button or check box is named by the label beside it, which
// also becomes its buddy so the relation is exposed.
void nameByLabel(const WidgetControls &controls, const char *control, const char *label)
{
    auto *l = qobject_cast<QLabel *>(controls.widget(QString::fromLatin1(label)));
    QWidget *c = controls.widget(QString::fromLatin1(control));
    l->setBuddy(c);
    c->setAccessibleName(l->text());
}

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(BevelPanel *panel)
        : QAccessibleWidget(panel, panel->caption().isEmpty() ? QAccessible::Grouping : QAccessible::StaticText)
    {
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

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("quendrix::UpDown"))
        return new UpDownAccessible(static_cast<UpDown *>(object));
    if (className == QLatin1String("quendrix::BevelPanel"))
        return new PanelAccessible(static_cast<BevelPanel *>(object));
    return nullptr;
}

} // namespace

void refreshAccessibleName(QWidget *widget, const QString &caption)
{
    const QVariant prefix = widget->property(kNamePrefix);
    if (prefix.isValid())
        widget->setAccessibleName(prefix.toString() + caption);
}

void nameControls(const WidgetControls &controls)
{
    for (const char reg : {'A', 'B', 'C'}) {
        const QString r(QChar::fromLatin1(reg));
        for (int p = 0; p < 8; ++p)
            setPrefixed(controls.widget(QString::fromStdString(cellName(reg, p))),
                        QStringLiteral("%1, Position %2, Stellenwert %3: ").arg(r).arg(p).arg(1 << p));
        setPrefixed(controls.widget(QString(r + "Label")), QStringLiteral("Wert von %1: ").arg(r));
    }
    const char *pairs[][2] = {{"Ops0", "Label12"}, {"Ops1", "Label13"}, {"Ops2", "Label14"},
                              {"Ops3", "Label15"}, {"ACheck", "Label9"}, {"BCheck", "Label11"},
                              {"CCheck", "Label10"}};
    for (const auto &[control, label] : pairs)
        nameByLabel(controls, control, label);

    controls.widget(u"Shift")->setAccessibleName("Stellenzahl n");
    for (const char *header : {"Panel2", "Panel7"}) {
        auto *panel = qobject_cast<BevelPanel *>(controls.widget(QString::fromLatin1(header)));
        panel->setAccessibleName(panel->caption().simplified());
    }
    // Each group is named as it is headed on screen.
    const char *groups[][2] = {{"Panel1", "Label3"}, {"Panel3", "Label5"}, {"Panel4", "Label7"},
                               {"Panel5", "Label6"}, {"Panel6", "Label16"}};
    for (const auto &[panel, heading] : groups) {
        QString name = WidgetControls::captionOf(controls.widget(QString::fromLatin1(heading)));
        if (name.endsWith(u':'))
            name.chop(1);
        controls.widget(QString::fromLatin1(panel))->setAccessibleName(name.size() == 1 ? "Register " + name : name);
    }
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quendrix
