// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/narration.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include "access/accessibility.h"
#include "captions.h"
#include "design/formlayout.h"
#include "design/texts.h"
#include "widgets/captiontext.h"
#include "widgets/updown.h"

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
    //: Said after a shift that left register %1 at %2 ("B bleibt 8").
    return before.values[r] == after.values[r] ? ScreenReader::tr("%1 bleibt %2").arg(reg).arg(after.values[r])
                                               : QStringLiteral("%1 = %2").arg(reg).arg(after.values[r]);
}

QString sentence(const QString &lead, const QStringList &values)
{
    if (values.isEmpty())
        return lead;
    return lead.isEmpty() ? values.join(QLatin1String(", "))
                          : lead + QLatin1String(". ") + values.join(QLatin1String(", "));
}

} // namespace

Scene sceneOf(const QWidget *form)
{
    Scene scene;
    for (int r = 0; r < 3; ++r)
        scene.values[r] = captionOf(form->findChild<QWidget *>(QString::fromStdString(valueLabelName(kRegisters[r]))));
    scene.n = QString::number(form->findChild<UpDown *>()->position());
    const auto *note = form->findChild<QTextEdit *>(QString::fromUtf16(names::Info));
    scene.note = !note->isHidden();
    scene.noteText = note->toPlainText().split(u'\n', Qt::SkipEmptyParts).join(u' ');
    return scene;
}

QString effectOf(const Acted &acted, const Scene &before, const Scene &after)
{
    if (!acted.entry)
        return {};
    switch (acted.entry->role) {
    // A bit cell: its new bit, then the registers that changed.
    case Role::Cell:
        return sentence(acted.caption, changedValues(before, after));
    // An operation: its name, which of them it is, then C. Where the focus
    // came to it, the screen reader has just read its name, state and
    // description (the values, C among them); only its place is left to
    // say. Its "ausgewählt" the screen reader says itself, from the state.
    case Role::Operation: {
        const QString place =
            //: Said as an operation is chosen: its place among the operations ("2 von 4").
            ScreenReader::tr("%1 von %2").arg(acted.entry->index + 1).arg(entriesOf(Role::Operation).size());
        if (acted.focusMoved)
            return place;
        return sentence(acted.name + ", " + place, {valueOf(2, before, after)});
    }
    // A shift: B, then C if it followed.
    case Role::Shift: {
        QStringList values{valueOf(1, before, after)};
        if (before.values[2] != after.values[2])
            values << valueOf(2, before, after);
        return sentence({}, values);
    }
    // The up-down says its own value while it has the focus.
    case Role::ShiftCount:
        return acted.hasFocus ? QString() : QStringLiteral("n = %1").arg(after.n);
    case Role::Reset:
        //: Said after "Reset".
        return ScreenReader::tr("Alles auf Anfang: A, B und C sind 0, keine Verknüpfung gewählt, n ist 0");
    case Role::Switch:
        //: Said as a visibility switch is turned on. %1: what it shows ("Zeile A").
        return acted.checked ? ScreenReader::tr("%1 eingeblendet").arg(acted.entry->shows)
                             //: Said as a visibility switch is turned off. %1: what it hides ("Zeile A").
                             : ScreenReader::tr("%1 ausgeblendet").arg(acted.entry->shows);
    case Role::NoteOpener:
    case Role::NoteOk:
        //: Said as the note opens. %1: its text.
        return after.note ? ScreenReader::tr("Notiz geöffnet: %1").arg(after.noteText)
                          //: Said as the note closes.
                          : ScreenReader::tr("Notiz geschlossen");
    default:
        return {};
    }
}

Narrator::Narrator(QWidget *form) : QObject(form), m_form(form) {}

void Narrator::narrated(QWidget *control, const std::function<void()> &action)
{
    if (m_narrating) {
        action();
        return;
    }
    m_narrating = true;
    const Scene before = sceneOf(m_form);
    const bool hadFocus = control->hasFocus();
    action();
    const Scene after = sceneOf(m_form);
    m_narrating = false;
    // Said once the event is over, so the screen reader has first heard
    // where the focus went, and the announcement need not say it again.
    QTimer::singleShot(0, this, [this, control, before, after, hadFocus] {
        const auto *button = qobject_cast<const QAbstractButton *>(control);
        const Acted acted{.entry = findEntry(control->objectName()),
                          .caption = captionOf(control),
                          .name = control->accessibleName(),
                          .checked = button && button->isChecked(),
                          .hasFocus = control->hasFocus(),
                          .focusMoved = !hadFocus && control->hasFocus()};
        const QString effect = effectOf(acted, before, after);
        if (!effect.isEmpty())
            announce(m_form, effect);
    });
}

} // namespace quendrix
