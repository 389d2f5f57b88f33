// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/turns.h"

#include <QCoreApplication>
#include <QTimer>
#include <deque>
#include <emscripten.h>

namespace quendrix::web {

namespace {

std::deque<Step> &waiting()
{
    static std::deque<Step> steps;
    return steps;
}

bool scheduled = false;
bool inQtsLoop = false;

void runNext();

// A task of the browser's own each, also once Qt runs: a step run from
// Qt's loop would share its task with whatever Qt then does for it in the
// same pass (a shown window's first picture, a layout), and the two held
// the page for longer than either. What a step asks of Qt is done in Qt's
// own next task, which Qt asked the browser for before this one: the two
// keep their order.
void scheduleNext()
{
    if (scheduled || waiting().empty())
        return;
    scheduled = true;
    if (inQtsLoop && QCoreApplication::instance())
        QTimer::singleShot(0, runNext);
    else
        emscripten_async_call([](void *) { runNext(); }, nullptr, 0);
}

void runNext()
{
    scheduled = false;
    if (waiting().empty())
        return;
    const Step step = std::move(waiting().front());
    waiting().pop_front();
    step();
    scheduleNext();
}

} // namespace

void takeTurnsInQtsLoop()
{
    inQtsLoop = true;
}

void inTurns(const std::vector<Step> &steps)
{
    waiting().insert(waiting().begin(), steps.begin(), steps.end());
    scheduleNext();
}

} // namespace quendrix::web
