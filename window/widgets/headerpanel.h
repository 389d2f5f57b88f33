// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A column header above the register rows. Its caption is the full text, as a
// reader hears it ("128 64 … Stellenwert 2"); what is drawn puts each of the
// first eight words centred over its cell column, whatever the face's spacing,
// and the rest of the text after the last column.
#pragma once

#include <array>

#include "widgets/bevelpanel.h"

namespace quendrix {

class HeaderPanel : public BevelPanel {
    Q_OBJECT
public:
    explicit HeaderPanel(QWidget *parent = nullptr) : BevelPanel(parent) {}

    // Where the words go, in this panel's coordinates.
    struct Columns {
        std::array<double, 8> centres{}; // centre x of the column of bit position p
        double tailLeft = 0;             // where the words after the columns start
    };
    void setColumns(const Columns &columns);

    // The column words and the trailing text of a header caption.
    struct Parts {
        QStringList columns; // position 7 first
        QString tail;
    };
    [[nodiscard]] static Parts split(const QString &caption);

protected:
    void paintCaption(QPainter &painter, const QRect &inside) override;

private:
    Columns m_columns;
};

} // namespace quendrix
