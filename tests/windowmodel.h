// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window must show, worked out from the behaviour a user sees, on
// its own and independent of the program's logic. The random-session test
// and the soak benchmark compare the real window with it after every action.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>

struct WindowModel {
    std::uint8_t a = 0, b = 0, c = 0;
    int operation = -1; // -1: none chosen; else 0 not A, 1 or, 2 and, 3 xor
    int n = 0;
    bool letterN = true;                         // the shift captions show "n" until n first moves
    std::array<bool, 3> boxes{true, true, true}; // A, B, C sichtbar
    bool note = false;

    // The user did `action` ("click A3", "key Space on Ops1", "click Shift:up",
    // "key Up on Shift", ...) to a control they could reach.
    void apply(const QString &action)
    {
        const QStringList words = action.split(' ');
        const QString control = words.last();
        // The clipboard and the note's text change none of what is modelled.
        if (control == "Info" || control == "clipboard")
            return;
        if (words[0] == "key" && control == "Shift") {
            step(words[1] == "Up" ? 1 : -1);
            return;
        }
        press(control);
    }

    // Panels shown, in the order Panel1, Panel3, Panel4, Panel5, Panel6.
    [[nodiscard]] std::array<bool, 5> panels() const { return {boxes[0], boxes[1], boxes[2], boxes[2], boxes[1]}; }

    [[nodiscard]] QString shiftCaption(int button) const
    {
        const QString count = letterN ? "n" : QString::number(n);
        switch (button) {
        case 1:
            return "B = 1 shl " + count;
        case 2:
            return "B = not (1 shl " + count + ")";
        case 3:
            return "B = A shl " + count;
        default:
            return "B = A shr " + count;
        }
    }

private:
    void press(const QString &control)
    {
        if (control.size() == 2 && (control[0] == 'A' || control[0] == 'B')) {
            std::uint8_t &reg = control[0] == 'A' ? a : b;
            reg ^= std::uint8_t(1u << control[1].digitValue());
        } else if (control.startsWith("Ops")) {
            operation = control.back().digitValue();
        } else if (control.startsWith("Shift") && control.size() == 6) {
            shift(control.back().digitValue());
        } else if (control == "Shift:up" || control == "Shift:down") {
            step(control.endsWith("up") ? 1 : -1);
            return;
        } else if (control.endsWith("Check")) {
            const int i = QString("ABC").indexOf(control[0]);
            boxes[i] = !boxes[i];
            return;
        } else if (control == "Feedback") {
            note = !note;
            return;
        } else if (control == "ok") {
            note = false;
            return;
        } else if (control == "resButton") {
            *this = WindowModel{.note = note};
            return;
        }
        updateC();
    }

    void step(int delta)
    {
        const int moved = std::clamp(n + delta, 0, 7);
        if (moved != n) {
            n = moved;
            letterN = false;
        }
    }

    void shift(int button)
    {
        switch (button) {
        case 1:
            b = std::uint8_t(1u << n);
            break;
        case 2:
            b = std::uint8_t(~(1u << n));
            break;
        case 3:
            b = std::uint8_t(a << n);
            break;
        default:
            b = std::uint8_t(a >> n);
        }
    }

    // C only changes while an operation is chosen.
    void updateC()
    {
        switch (operation) {
        case 0:
            c = std::uint8_t(~a);
            break;
        case 1:
            c = a | b;
            break;
        case 2:
            c = a & b;
            break;
        case 3:
            c = a ^ b;
            break;
        default:
            break;
        }
    }
};
