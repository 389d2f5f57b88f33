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

void runNext();

// Qt's own loop once there is one, so its posted events keep their order
// with the steps; before Qt, the browser's.
void scheduleNext()
{
    if (scheduled || waiting().empty())
        return;
    scheduled = true;
    if (QCoreApplication::instance())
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

void inTurns(const std::vector<Step> &steps)
{
    waiting().insert(waiting().begin(), steps.begin(), steps.end());
    scheduleNext();
}

} // namespace quendrix::web
