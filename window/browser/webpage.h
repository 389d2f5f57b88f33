// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In a browser the window lives on a page (web/index.html): the page's
// canvas is its screen, the page draws its frame, and the page is what is
// left when it is closed. These calls are the program's side of that page;
// on a page without them (the tests' runner) they do nothing.
#pragma once

#include <QMarginsF>
#include <QSize>
#include <emscripten/val.h>
#include <functional>

class QWidget;

namespace quendrix::web {

// The page's half, web/page/calls.js: an object with a method per call below;
// undefined on a page without it.
[[nodiscard]] emscripten::val page();

// Whether the program runs on its page; elsewhere (the tests' runner) the
// canvas is a screen like any other. The calls below are for the page only.
[[nodiscard]] bool onPage();

// The frame the page draws around the canvas, in CSS pixels.
[[nodiscard]] QMarginsF pageFrame();

// The largest window, frame included, that the page shows whole.
[[nodiscard]] QSize pageRoom();

// Makes the canvas `client` large and puts the window on it, filling it.
void showOnPage(QWidget *window, const QSize &client);

// The program is over: the page says so and offers to start it again.
void pageEnded();

// `react` runs whenever the page's room changes: the browser window was
// resized, or the browser's own zoom changed.
void onPageResized(std::function<void()> react);

} // namespace quendrix::web
