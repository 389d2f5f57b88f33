// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <emscripten/val.h>
#include <functional>

namespace quendrix::web {

// Adds a font the page fetched (a Uint8Array of a TrueType file) to the
// program's fonts. False where the bytes are no font.
bool addFontFromPage(const emscripten::val &bytes);

// `react` is called each time a font from the page has been added: the
// window's captions in a language whose letters only that face has lay
// themselves out anew with it.
void onFontAdded(std::function<void()> react);

} // namespace quendrix::web
