// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A pair of spin arrows with no number beside them: Qt has no bare up-down.
// It keeps a position within [minimum, maximum] without wrapping. A press on an
// arrow (or the Up/Down key) moves it by one and then emits clicked(), but only
// if the position really changed; setPosition() emits nothing.
#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace quendrix {

class UpDown : public QWidget {
    Q_OBJECT
public:
    enum class Button { Up, Down };
    Q_ENUM(Button)

    explicit UpDown(QWidget *parent = nullptr);

    [[nodiscard]] int position() const { return m_position; }
    void setPosition(int position);
    [[nodiscard]] int minimum() const { return m_minimum; }
    [[nodiscard]] int maximum() const { return m_maximum; }

    // Where each arrow is drawn and takes presses.
    [[nodiscard]] QRect arrowRect(Button button) const;
    // Does what one press of that arrow does, for keys and assistive tools.
    void step(Button button);

signals:
    void clicked(quendrix::UpDown::Button button);
    // A key asked for a step past the end; the position stays.
    void stuck(quendrix::UpDown::Button button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    [[nodiscard]] bool canStep(Button button) const;
    void changed();
    void paintArrow(QPainter &painter, Button button);

    const int m_minimum = 0;
    const int m_maximum = 7;
    int m_position = 0;
    bool m_pressing = false;
    bool m_pointerOnPressed = false;
    Button m_pressed = Button::Up;
    QBasicTimer m_repeat;
};

} // namespace quendrix
