// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In a browser, the program's code is compiled function by function, each
// at its first call, on the page's only thread. Building the window and its
// first picture called for so much new code at once that each held the page
// for a third of a second and more on a slow machine. So before the window
// shows, each kind of work it does is done once on the side, a little at a
// time: a step compiles what it calls and fills Qt's caches (fonts, glyphs,
// the style's pictures), and none holds the page for long.
#pragma once

#include "browser/turns.h"

class QWidget;

namespace quendrix::web {

// Before Qt starts: its logging rules, which Qt reads for its first message
// category.
void warmLogging();

// Before Qt starts: what its start looks up first, once on the side, so that
// the browser has compiled it: the platform plugins' descriptions, and
// where Qt's settings file would be.
void warmPlatformLookup();

// Two steps for each of the window's faces: its engine, its shaping.
[[nodiscard]] std::vector<Step> loadingFaces();

// Controls of each kind the window has, made and dropped: the note's text
// box in parts, the toolkit's others together, the window's own together.
[[nodiscard]] std::vector<Step> warmingControls();

// Paints the window's visible controls into a scratch picture, each on its
// own, in steps of half a frame's time; `then` comes in the turn after the last.
// The window stays as it was: hidden, and not told to the page.
void warmPainting(QWidget *window, Step then);

// Shows the window, painted once. In a browser Qt paints a window whole at
// its first expose, in the frame after it is shown; showing also posts each
// widget a repaint of its own, which painted the window whole a second time
// in the task after, before a pupil could do anything.
void showPaintedOnce(QWidget *window);

} // namespace quendrix::web
