// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/forcedcolours.h"

#include <QRegularExpression>
#include <QString>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace quendrix::web {

using emscripten::val;

namespace {

const char *const kForcedColours = "(forced-colors: active)";

std::function<void()> &whenChanged()
{
    static std::function<void()> changed;
    return changed;
}

// The media query's change event, handed on to the program.
void forcedColoursChanged(val)
{
    if (whenChanged())
        whenChanged()();
}

// A colour as the browser computes it ("rgb(255, 255, 0)"); invalid if not.
QColor computedColour(const std::string &css)
{
    static const QRegularExpression rgb(QStringLiteral(R"(^rgba?\(\s*(\d+),\s*(\d+),\s*(\d+))"));
    const QRegularExpressionMatch match = rgb.match(QString::fromStdString(css));
    if (!match.hasMatch())
        return {};
    return QColor(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

} // namespace

std::optional<ContrastColours> forcedColours()
{
    const val window = val::global("window");
    if (!window.call<val>("matchMedia", std::string(kForcedColours))["matches"].as<bool>())
        return std::nullopt;
    // The system colours by name, as the browser computes them on an element
    // of the page's own, which is gone again at once.
    const val document = val::global("document");
    val probe = document.call<val>("createElement", std::string("span"));
    probe["style"].set("color", std::string("CanvasText"));
    probe["style"].set("backgroundColor", std::string("Canvas"));
    document["body"].call<void>("appendChild", probe);
    const val style = window.call<val>("getComputedStyle", probe);
    ContrastColours colours{computedColour(style["backgroundColor"].as<std::string>()),
                            computedColour(style["color"].as<std::string>())};
    probe.call<void>("remove");
    if (!colours.background.isValid() || !colours.text.isValid())
        return ContrastColours{};
    return colours;
}

void onForcedColoursChange(std::function<void()> changed)
{
    static bool listening = false;
    whenChanged() = std::move(changed);
    if (listening || !whenChanged())
        return;
    listening = true;
    const val query = val::global("window").call<val>("matchMedia", std::string(kForcedColours));
    query.call<void>("addEventListener", std::string("change"), val::module_property("quendrixForcedColoursChanged"));
}

} // namespace quendrix::web

EMSCRIPTEN_BINDINGS(quendrix_forced_colours)
{
    emscripten::function("quendrixForcedColoursChanged", &quendrix::web::forcedColoursChanged);
}
