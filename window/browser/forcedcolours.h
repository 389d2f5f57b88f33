// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// High contrast in the browser: the page is shown in forced colours (a
// Windows contrast theme, Firefox's own colour override), whose two colours
// the window then takes.
#pragma once

#include <functional>
#include <optional>

#include "design/highcontrast.h"

namespace quendrix::web {

// The browser's forced colours (CSS Canvas and CanvasText) where it forces
// them; nothing where it does not.
[[nodiscard]] std::optional<ContrastColours> forcedColours();

// Calls `changed` whenever the browser starts or stops forcing its colours
// (a contrast theme turned on or off during the lesson); an empty function
// stops it.
void onForcedColoursChange(std::function<void()> changed);

} // namespace quendrix::web
