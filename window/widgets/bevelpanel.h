// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A flat coloured panel with a raised outer and a lowered inner bevel and an
// optional centred caption: the container of every row and switch, and the
// display-only cells of register C.
#pragma once

#include <QWidget>

namespace quendrix {

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget *parent = nullptr);

    [[nodiscard]] QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Width of both bevels together: one line each, as wide as the zoom makes
    // a design pixel.
    [[nodiscard]] int bevelWidth() const;

    // A panel that stands for a control (a cell of C) draws its outer line
    // as an edge that stands apart from what it is on, as controls do.
    void setEdged(bool edged) { m_edged = edged; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Draws the caption inside the bevels; headers override it.
    virtual void paintCaption(QPainter &painter, const QRect &inside);

private:
    QString m_caption;
    bool m_edged = false;
};

} // namespace quendrix
