// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/readingorder.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "design/formlayout.h"

namespace quendrix {

namespace {

using Entries = std::vector<const ControlEntry *>;

Entries childrenOf(const QString &parent)
{
    Entries children;
    for (const ControlEntry &entry : formLayout())
        if (entry.parent == parent)
            children.push_back(&entry);
    return children;
}

// The window's own children: what spans the window (headers, registers)
// from the top down, then the rest in Tab order; no tab stop, last.
bool windowOrder(const ControlEntry *a, const ControlEntry *b)
{
    auto spans = [](const ControlEntry *e) { return e->geometry.width() > kWindowOuterSize.width() / 2; };
    if (spans(a) != spans(b))
        return spans(a);
    if (spans(a))
        return a->geometry.top() < b->geometry.top();
    auto tab = [](const ControlEntry *e) { return e->tab < 0 ? INT_MAX : e->tab; };
    return tab(a) < tab(b);
}

// A label over a control, such as the "n:" over the shift count.
bool standsAbove(const ControlEntry *label, const ControlEntry *control)
{
    const QRect l = label->geometry, c = control->geometry;
    return l.bottom() < c.top() && l.left() <= c.right() && c.left() <= l.right();
}

// Inside a group: its heading; its tab stops in Tab order, each after the
// label that stands above it and before the labels that name it (a box or
// circle is seen before its text); what is left, left to right.
Entries groupOrder(const QString &group, const Entries &children)
{
    const ControlEntry &self = layoutEntry(group);
    Entries stops, ordered;
    for (const ControlEntry *child : children)
        if (child->tab >= 0)
            stops.push_back(child);
    std::stable_sort(stops.begin(), stops.end(), [](auto *a, auto *b) { return a->tab < b->tab; });
    auto take = [&](const ControlEntry *entry) {
        if (std::find(ordered.begin(), ordered.end(), entry) == ordered.end())
            ordered.push_back(entry);
    };
    for (const ControlEntry *child : children)
        if (child->name == self.heading)
            take(child);
    for (const ControlEntry *stop : stops) {
        for (const ControlEntry *child : children)
            if (child->tab < 0 && child->role != Role::NamingLabel && standsAbove(child, stop))
                take(child);
        take(stop);
        for (const ControlEntry *child : children)
            if (child->name == stop->namedBy)
                take(child);
    }
    Entries rest;
    for (const ControlEntry *child : children)
        if (std::find(ordered.begin(), ordered.end(), child) == ordered.end())
            rest.push_back(child);
    std::stable_sort(rest.begin(), rest.end(), [](auto *a, auto *b) {
        return std::pair(a->geometry.left(), a->geometry.top()) < std::pair(b->geometry.left(), b->geometry.top());
    });
    ordered.insert(ordered.end(), rest.begin(), rest.end());
    return ordered;
}

void visit(const QString &parent, bool isWindow, QHash<QString, int> &order)
{
    Entries children = childrenOf(parent);
    if (isWindow)
        std::stable_sort(children.begin(), children.end(), windowOrder);
    else
        children = groupOrder(parent, children);
    for (const ControlEntry *child : children) {
        order.insert(child->name, int(order.size()));
        visit(child->name, false, order);
    }
}

} // namespace

const QHash<QString, int> &readingOrder()
{
    static const QHash<QString, int> order = [] {
        QHash<QString, int> o;
        visit(QStringLiteral("Form1"), true, o);
        return o;
    }();
    return order;
}

} // namespace quendrix
