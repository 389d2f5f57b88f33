// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/webpage.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <emscripten/bind.h>
#include <string>

#include "design/language.h"

namespace quendrix::web {

using emscripten::val;

namespace {

std::function<void()> &resizedReaction()
{
    static std::function<void()> react;
    return react;
}

void pageResized()
{
    if (resizedReaction())
        resizedReaction()();
}

// The page's language chooser: the window speaks `code` from now on, and
// its texts change where it stands (LanguageChange); false for a code it
// does not speak, changing nothing.
bool pageChoseLanguage(const std::string &code)
{
    return useLanguage(code);
}

double number(const val &object, const char *key)
{
    return object[key].as<double>();
}

} // namespace

val page()
{
    return val::global("quendrixPage");
}

bool onPage()
{
    return !page().isUndefined();
}

QMarginsF pageFrame()
{
    const val f = page().call<val>("frame");
    return {number(f, "left"), number(f, "top"), number(f, "right"), number(f, "bottom")};
}

QSize pageRoom()
{
    const val room = page().call<val>("room");
    return {static_cast<int>(number(room, "width")), static_cast<int>(number(room, "height"))};
}

void showOnPage(QWidget *window, const QSize &client)
{
    // The canvas first, so that the screen is as large as the window when
    // the window takes its new size. Where the canvas moves with it (the
    // page centres it), the screen's move follows and places it again.
    page().call<void>("fit", client.width(), client.height());
    window->setGeometry(QRect(window->screen()->geometry().topLeft(), client));
}

void pageEnded()
{
    const val p = page();
    if (!p.isUndefined())
        p.call<void>("ended");
}

void onPageResized(std::function<void()> react)
{
    resizedReaction() = std::move(react);
}

} // namespace quendrix::web

EMSCRIPTEN_BINDINGS(quendrix_page)
{
    emscripten::function("quendrixPageResized", &quendrix::web::pageResized);
    emscripten::function("quendrixUseLanguage", &quendrix::web::pageChoseLanguage);
}
