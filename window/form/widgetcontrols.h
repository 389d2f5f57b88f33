// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register logic's view of the real widgets: caption, Checked, Position
// and Visible of controls found by object name. A name the window does not
// have is a programming error and ends the program with that name, in every
// build.
#pragma once

#include <QHash>
#include <QWidget>

#include "controls.h"

namespace quendrix {

class WidgetControls final : public Controls {
public:
    void add(QWidget *widget) { m_widgets.insert(widget->objectName(), widget); }
    // The control of that name, or nullptr.
    [[nodiscard]] QWidget *widget(QStringView name) const { return m_widgets.value(name.toString()); }

    [[nodiscard]] std::string caption(std::string_view control) const override;
    void setCaption(std::string_view control, std::string_view text) override;
    [[nodiscard]] bool checked(std::string_view control) const override;
    void setChecked(std::string_view control, bool on) override;
    [[nodiscard]] int position(std::string_view control) const override;
    void setPosition(std::string_view control, int position) override;
    void setVisible(std::string_view control, bool on) override;

private:
    template <typename T = QWidget>
    [[nodiscard]] T *find(std::string_view name) const;

    QHash<QString, QWidget *> m_widgets;
};

} // namespace quendrix
