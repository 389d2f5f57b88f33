// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// High contrast in the browser: the page is shown in forced colours (a
// Windows contrast theme, Firefox's own colour override), whose two colours
// the window then takes.
#pragma once

#include <optional>

#include "design/highcontrast.h"

namespace quendrix::web {

// The browser's forced colours (CSS Canvas and CanvasText) where it forces
// them; nothing where it does not.
[[nodiscard]] std::optional<ContrastColours> forcedColours();

} // namespace quendrix::web
