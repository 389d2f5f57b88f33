// How long the window stays frozen when a large text lands in the note:
// pasted at once (one line, or many lines) and typed key by key after that.
//   QT_QPA_PLATFORM=offscreen quendrix-note-paste [BYTES=1048576]
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QTextEdit>
#include <cstdio>

#include "app.h"
#include "tform1.h"

namespace {

double pasteMs(const QString &text)
{
    quendrix::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return -1;
    auto *note = form.findChild<QTextEdit *>("Info");
    form.findChild<QWidget *>("Feedback")->setFocus();
    QTest::mouseClick(form.findChild<QWidget *>("Feedback"), Qt::LeftButton);
    note->setFocus();
    QApplication::clipboard()->setText(text);

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier); // paste
    note->repaint();                                        // until it is on screen
    const double paste = clock.nsecsElapsed() / 1e6;

    clock.restart();
    QTest::keyClicks(note, "abc");
    note->repaint();
    std::printf("  %.1f ms to paste and show %lld characters (%lld in the note); 3 more keys: %.1f ms\n",
                paste, text.size(), note->toPlainText().size(), clock.nsecsElapsed() / 1e6);
    return paste;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quendrix::initApplication();
    const int bytes = app.arguments().value(1, "1048576").toInt();
    std::printf("one line of %d characters:\n", bytes);
    pasteMs(QString(bytes, u'x'));
    std::printf("words in lines of 80 characters:\n");
    QString lines;
    while (lines.size() < bytes)
        lines += QString("0110 1001 xor 1111 0000 = 1001 1001; not 0 = 255; 1 shl 7 = 128, 255 shr 7 = 1\n");
    pasteMs(lines.left(bytes));
    return 0;
}
