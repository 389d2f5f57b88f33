// A column header above the register rows. Its caption is the full text, as a
// reader hears it ("128 64 … Stellenwert 2"); what is drawn puts each of the
// first eight words centred over its cell column, whatever the face's spacing,
// and the rest of the text after the last column.
#pragma once

#include "bevelpanel.h"

namespace quendrix {

class HeaderPanel : public BevelPanel {
    Q_OBJECT
public:
    explicit HeaderPanel(QWidget *parent = nullptr) : BevelPanel(parent) {}

    // Centre x of the column of bit position p, in this panel's coordinates.
    using ColumnCentre = double (*)(int p);
    void setColumns(ColumnCentre centre) { m_centre = centre; }
    // Where the text after the eight columns starts.
    void setTailLeft(int x) { m_tailLeft = x; }

    // The column words and the trailing text of a header caption.
    struct Parts {
        QStringList columns; // position 7 first
        QString tail;
    };
    [[nodiscard]] static Parts split(const QString &caption);

protected:
    void paintCaption(QPainter &painter, const QRect &inside) override;

private:
    ColumnCentre m_centre = nullptr;
    int m_tailLeft = 0;
};

} // namespace quendrix
