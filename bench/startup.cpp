// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe: builds either the real window ("form") or a bare window with
// one standard Qt widget per control of the same table ("floor"), shows it,
// and exits as soon as it has painted once. Prints the milliseconds from
// entering main() to that first paint, and the moment of that paint on the
// system's monotonic clock, so that bench/startup_time.py can tell the start
// from the process's end.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include "design/formlayout.h"
#include "form/tform1.h"
#include "start/app.h"
#include "start/fontsahead.h"

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer &clock) : m_clock(clock) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%.3f %.3f\n", m_clock.nsecsElapsed() / 1e6,
                        std::chrono::duration<double, std::milli>(now).count());
            std::fflush(stdout);
            // At once: what either window leaves for after its first
            // picture (the program's icon) is not part of the start.
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &m_clock;
    bool m_done = false;
};

QWidget *plainWidget(quendrix::Kind kind, QWidget *parent)
{
    using quendrix::Kind;
    switch (kind) {
    case Kind::Label:
        return new QLabel("0", parent);
    case Kind::Button:
        return new QPushButton("0", parent);
    case Kind::Radio:
        return new QRadioButton(parent);
    case Kind::Check: {
        auto *box = new QCheckBox(parent);
        box->setChecked(true);
        return box;
    }
    case Kind::Memo:
        return new QTextEdit(parent);
    default:
        return new QWidget(parent);
    }
}

// The floor: the same number and kinds of controls in the same places and
// states (every row's switch checked, as the window starts), with none of
// the window's fonts, colours, painting or logic.
QWidget *floorWindow()
{
    auto *window = new QWidget;
    std::map<QString, QWidget *> byName{{"Form1", window}};
    for (const auto &entry : quendrix::formLayout()) {
        QWidget *w = plainWidget(entry.kind, byName.at(entry.parent));
        w->setGeometry(entry.geometry);
        w->setVisible(entry.shown);
        byName[entry.name] = w;
    }
    window->resize(quendrix::kWindowOuterSize);
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    const bool floor = argc > 1 && std::strcmp(argv[1], "floor") == 0;
    // The program's whole start: its fonts set up beside Qt's, the
    // application set-up, what the desktop asks of the colours, then the
    // form.
    std::optional<quendrix::FontsAhead> fonts;
    if (!floor)
        fonts.emplace();
    QApplication app(argc, argv);
    if (!floor) {
        fonts->join();
        quendrix::initApplication();
        quendrix::useRequestedContrast(false);
    }
    QWidget *window = floor ? floorWindow() : new quendrix::TForm1;
    FirstPaint probe(clock);
    window->installEventFilter(&probe);
    window->show();
    const int rc = app.exec();
    delete window;
    return rc;
}
