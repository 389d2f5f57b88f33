// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow window the register logic sees: four properties of named controls.
// The real form implements it with widgets; the core tests use a plain map.
#pragma once

#include <string>
#include <string_view>

namespace quendrix {

class Controls {
public:
    virtual ~Controls() = default;

    [[nodiscard]] virtual std::string caption(std::string_view control) const = 0;
    virtual void setCaption(std::string_view control, std::string_view text) = 0;

    [[nodiscard]] virtual bool checked(std::string_view control) const = 0;
    virtual void setChecked(std::string_view control, bool on) = 0;

    [[nodiscard]] virtual int position(std::string_view control) const = 0;
    virtual void setPosition(std::string_view control, int position) = 0;

    virtual void setVisible(std::string_view control, bool on) = 0;
};

} // namespace quendrix
