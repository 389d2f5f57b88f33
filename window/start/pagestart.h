// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In a browser each stretch of work holds the page's only thread, in which
// it can neither draw nor answer a key or a screen reader; on a slow machine
// the start in one stretch held it for a second and more. So the start goes
// in steps, a turn of the browser's event loop each: the program's static
// set-up with main(), Qt's logging rules, what Qt's start looks up first,
// Qt itself, the application's settings part by part, the window's faces one
// by one, a control of each kind made on the side, the window, its controls
// described for the page and painted on the side a few at a time, and its
// first picture. startInSteps() returns at once; the application and the window live
// as long as the page, and Qt's event loop runs in the browser's without
// exec().
#pragma once

namespace quendrix {

void startInSteps(int argc, char *argv[]);

} // namespace quendrix
