// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "narration.h"

#include <QAbstractButton>
#include <QHash>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include "captiontext.h"
#include "updown.h"

namespace quendrix {

namespace {

constexpr char kRegisters[] = "ABC";

// "A = 32, C = 32": each register whose value the action changed.
QStringList changedValues(const Scene &before, const Scene &after)
{
    QStringList said;
    for (int r = 0; r < 3; ++r)
        if (before.values[r] != after.values[r])
            said << QStringLiteral("%1 = %2").arg(QChar::fromLatin1(kRegisters[r])).arg(after.values[r]);
    return said;
}

// "B = 8", or "B bleibt 8" where the action left it as it was.
QString valueOf(int r, const Scene &before, const Scene &after)
{
    const QChar reg = QChar::fromLatin1(kRegisters[r]);
    return before.values[r] == after.values[r] ? QStringLiteral("%1 bleibt %2").arg(reg).arg(after.values[r])
                                                : QStringLiteral("%1 = %2").arg(reg).arg(after.values[r]);
}

QString sentence(const QString &lead, const QStringList &values)
{
    if (values.isEmpty())
        return lead;
    return lead.isEmpty() ? values.join(QLatin1String(", ")) : lead + QLatin1String(". ") + values.join(QLatin1String(", "));
}

QString rowsSwitched(const QString &box, bool shown)
{
    return rowsSwitchedBy(box) + (shown ? " eingeblendet" : " ausgeblendet");
}

QString noteText(const QWidget *form)
{
    const auto *note = form->findChild<QTextEdit *>(QLatin1String("Info"));
    return note->toPlainText().split(u'\n', Qt::SkipEmptyParts).join(u' ');
}

} // namespace

QString rowsSwitchedBy(const QString &box)
{
    static const QHash<QString, QString> what = {{"ACheck", "Zeile A"},
                                                  {"BCheck", "Zeile B und die Shift-Operationen"},
                                                  {"CCheck", "Zeile C und die logischen Verknüpfungen"}};
    return what.value(box);
}

Scene sceneOf(const QWidget *form)
{
    Scene scene;
    for (int r = 0; r < 3; ++r) {
        const QString reg(QChar::fromLatin1(kRegisters[r]));
        scene.values[r] = captionOf(form->findChild<QWidget *>(reg + "Label"));
    }
    scene.n = QString::number(form->findChild<UpDown *>(QLatin1String("Shift"))->position());
    scene.note = !form->findChild<QWidget *>(QLatin1String("Info"))->isHidden();
    return scene;
}

QString effectOf(const QWidget *control, const Scene &before, const Scene &after, bool focusMoved)
{
    const QString name = control->objectName();
    const QWidget *form = control->window();

    // A bit cell: its new bit, then the registers that changed.
    if (name.size() == 2 && (name[0] == u'A' || name[0] == u'B') && name[1].isDigit())
        return sentence(captionOf(control), changedValues(before, after));
    // An operation: its name, which of the four it is, then C. Where the
    // focus came to it, the screen reader has just read its name, state and
    // description (the values, C among them); only its place is left to say.
    if (name.startsWith(QLatin1String("Ops"))) {
        const QString place = QStringLiteral("%1 von 4").arg(name.back().digitValue() + 1);
        if (focusMoved)
            return place;
        // The screen reader says "ausgewählt" itself, from the state change.
        return sentence(control->accessibleName() + ", " + place, {valueOf(2, before, after)});
    }
    // A shift: B, then C if it followed.
    if (name.startsWith(QLatin1String("Shift")) && name.size() == 6) {
        QStringList values{valueOf(1, before, after)};
        if (before.values[2] != after.values[2])
            values << valueOf(2, before, after);
        return sentence({}, values);
    }
    // The up-down says its own value while it has the focus.
    if (qobject_cast<const UpDown *>(control))
        return control->hasFocus() ? QString() : QStringLiteral("n = %1").arg(after.n);
    if (name == QLatin1String("resButton"))
        return QStringLiteral("Alles auf Anfang: A, B und C sind 0, keine Verknüpfung gewählt, n ist 0");
    if (name.endsWith(QLatin1String("Check")))
        return rowsSwitched(name, static_cast<const QAbstractButton *>(control)->isChecked());
    if (name == QLatin1String("Feedback") || name == QLatin1String("ok"))
        return after.note ? "Notiz geöffnet: " + noteText(form) : QStringLiteral("Notiz geschlossen");
    return {};
}

} // namespace quendrix
