// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: German names for the controls whose meaning is
// not in their own text (bit cells, value labels, the bare radio buttons and
// check boxes, the up-down), and accessible roles for our own widgets. Names
// that end in a caption are read from the caption whenever asked, so they
// follow every change the logic makes.
#pragma once

class QString;
class QWidget;

namespace quendrix {

// Lets Qt's accessibility find our interfaces; once per application. What a
// control is comes from its entry in the layout table, found by its object
// name, so a control must have its name before its first caption.
void installAccessibleFactory();

// Names the controls of the form that carry no name of their own, in the
// language the window speaks, and sets up where announcements are spoken
// from; again after another language is chosen.
void nameControls(QWidget *form);

// Has a screen reader say `message` now, whatever has the focus: the form's
// hidden notice, named kNoticeName, takes the message as its name and is
// shown anew.
void announce(QWidget *form, const QString &message);
inline constexpr char kNoticeName[] = "quendrixNotice";

} // namespace quendrix
