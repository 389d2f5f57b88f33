// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an action changed, in words, for a pupil who hears the window rather
// than sees it: first what the control now is, then the values it changed.
// Read from the window as it shows itself, before and after the action.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace quendrix {

struct ControlEntry;

// What the window shows that an action can change.
struct Scene {
    std::array<QString, 3> values; // A, B, C in decimal
    QString n;                     // the up-down's position
    bool note = false;             // the info note open
    QString noteText;              // its text, one line
};

[[nodiscard]] Scene sceneOf(const QWidget *form);

// The control an action was on, as it is once the action is over.
struct Acted {
    const ControlEntry *entry = nullptr;
    QString caption; // what it shows (a cell's new bit)
    QString name;    // what a screen reader calls it
    bool checked = false;
    bool hasFocus = false;
    bool focusMoved = false; // the focus came to it with the action, so its name was just said
};

// What to say after an action on `acted`; empty where the screen reader says
// all there is itself.
[[nodiscard]] QString effectOf(const Acted &acted, const Scene &before, const Scene &after);

// Runs what a user action on a control does, then has a screen reader say
// what changed, once. An action within an action (the reset's check boxes)
// adds nothing of its own.
class Narrator : public QObject {
    Q_OBJECT
public:
    explicit Narrator(QWidget *form);
    void narrated(QWidget *control, const std::function<void()> &action);

private:
    QWidget *m_form;
    bool m_narrating = false;
};

} // namespace quendrix
