// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <emscripten/val.h>

namespace quendrix::web {

// Adds a font the page fetched (a Uint8Array of a TrueType file) to the
// program's fonts. False where the bytes are no font.
bool addFontFromPage(const emscripten::val &bytes);

} // namespace quendrix::web
