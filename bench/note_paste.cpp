// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window is frozen when a large text is pasted into the note,
// for every shape of text: the paste itself, then a key typed into the note,
// then a click on a cell, each timed from the event until the window has
// repainted. Target: every figure under 100 ms.
//   QT_QPA_PLATFORM=offscreen quendrix-note-paste [CHARACTERS=1048576] [SHAPE]
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>

#include "form/tform1.h"
#include "start/app.h"

namespace {

QString repeated(const QString &unit, int characters)
{
    QString text;
    text.reserve(characters + unit.size());
    while (text.size() < characters)
        text += unit;
    text.truncate(characters);
    return text;
}

struct Shape {
    const char *name;
    QString unit;
};

const Shape kShapes[] = {
    {"one word with no break", "x"},
    {"one long paragraph", "0110 xor 1010 = 1100; "},
    {"many lines", "not 0 = 255, 1 shl 7 = 128, 255 shr 7 = 1\n"},
    {"right to left", QString::fromUtf8(u8"שמונה סיביות הן בית אחד. ")},
    {"combining marks", QString::fromUtf8(u8"e\u0301\u0302\u0303")},
    {"emoji", QString::fromUtf8(u8"\U0001F600\U0001F44D\U0001F3FD ")},
};

// Milliseconds for `action` and the repaint of the whole window after it.
template <typename Action>
double timed(QWidget &window, Action action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    window.repaint();
    return clock.nsecsElapsed() / 1e6;
}

void measure(const Shape &shape, int characters)
{
    quendrix::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return;
    QTest::mouseClick(form.control(u"Feedback"), Qt::LeftButton);
    auto *note = qobject_cast<QTextEdit *>(form.control(u"Info"));
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(repeated(shape.unit, characters));

    const double paste = timed(form, [&] { QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier); });
    // A key that takes a character away and one that puts one back: both lay
    // the paragraph out anew, even where the note is full.
    const double takeAway = timed(form, [&] { QTest::keyClick(note, Qt::Key_Backspace); });
    const double putBack = timed(form, [&] { QTest::keyClick(note, Qt::Key_A); });
    const double key = std::max(takeAway, putBack);
    const double click = timed(form, [&] { QTest::mouseClick(form.control(u"A0"), Qt::LeftButton); });
    std::printf("%-24s paste %8.1f ms   key %8.1f ms   click %6.1f ms   (%lld characters in the note)\n", shape.name,
                paste, key, click, note->toPlainText().size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quendrix::initApplication();
    const int characters = app.arguments().value(1, "1048576").toInt();
    const QString only = app.arguments().value(2);
    std::printf("pasting %d characters of each shape:\n", characters);
    for (const Shape &shape : kShapes)
        if (only.isEmpty() || only == shape.name)
            measure(shape, characters);
    return 0;
}
