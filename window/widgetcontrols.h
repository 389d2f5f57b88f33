// The register logic's view of the real widgets: caption, Checked, Position
// and Visible of controls found by object name.
#pragma once

#include <QHash>
#include <QWidget>

#include "controls.h"

namespace quendrix {

class WidgetControls final : public Controls {
public:
    // The text a button, label or panel shows, whatever its kind.
    [[nodiscard]] static QString captionOf(const QWidget *widget);
    static void setCaptionOf(QWidget *widget, const QString &text);

    void add(QWidget *widget) { m_widgets.insert(widget->objectName(), widget); }
    [[nodiscard]] QWidget *widget(QStringView name) const { return m_widgets.value(name.toString()); }

    [[nodiscard]] std::string caption(std::string_view control) const override;
    void setCaption(std::string_view control, std::string_view text) override;
    [[nodiscard]] bool checked(std::string_view control) const override;
    void setChecked(std::string_view control, bool on) override;
    [[nodiscard]] int position(std::string_view control) const override;
    void setPosition(std::string_view control, int position) override;
    [[nodiscard]] bool visible(std::string_view control) const override;
    void setVisible(std::string_view control, bool on) override;

private:
    [[nodiscard]] QWidget *find(std::string_view name) const;
    QHash<QString, QWidget *> m_widgets;
};

} // namespace quendrix
