// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/webmirror.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <utility>

#include "access/accessibility.h"
#include "access/readingorder.h"
#include "browser/pagefont.h"
#include "browser/tabexit.h"
#include "browser/turns.h"
#include "browser/webpage.h"
#include "design/formlayout.h"

namespace quendrix::web {

namespace {

using emscripten::val;

PageMirror *current = nullptr;

// Controls described in one turn where the window's are described in
// turns: a few milliseconds' worth on a slow machine.
constexpr size_t kPerTurn = 12;

void send(const char *what, const QString &text)
{
    const val p = page();
    if (!p.isUndefined())
        p.call<void>(what, text.toStdString());
}

// The ARIA role a page element takes for a control of this accessible role;
// a plain container ("group") for anything else.
const char *ariaRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
        return "button";
    case QAccessible::CheckBox:
        return "checkbox";
    case QAccessible::RadioButton:
        return "radio";
    case QAccessible::SpinBox:
        return "spinbutton";
    case QAccessible::StaticText:
        return "text";
    case QAccessible::EditableText:
        return "textbox";
    default:
        return "group";
    }
}

// What a text control holds, where its value does not say it.
QString valueOf(QAccessibleInterface *iface)
{
    QString value = iface->text(QAccessible::Value);
    if (value.isEmpty())
        if (QAccessibleTextInterface *text = iface->textInterface())
            value = text->text(0, text->characterCount());
    return value;
}

// Events after which a screen reader may be told something new.
bool mayChangeWhatIsSaid(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FocusIn:
    case QEvent::Resize:
    case QEvent::EnabledChange:
    case QEvent::LanguageChange:
        return true;
    default:
        return false;
    }
}

} // namespace

PageMirror::PageMirror(QWidget *form) : QObject(form), m_form(form)
{
    current = this;
    qApp->installEventFilter(this);
    scheduleRefresh();
}

PageMirror::~PageMirror()
{
    if (current == this)
        current = nullptr;
}

bool PageMirror::eventFilter(QObject *watched, QEvent *event)
{
    // Each announcement shows the notice anew, with the message as its name.
    // It goes to the page after what its action changed (refresh, which the
    // show asks for below), so that the page finds the new focus and
    // descriptions there and says again only what they do not say; sent at
    // once, it came before them where the page was slow.
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String(kNoticeName))
        m_announcements << static_cast<QWidget *>(watched)->accessibleName();
    if (mayChangeWhatIsSaid(event->type()))
        scheduleRefresh();
    return false;
}

// Once for a burst of events, when the action they belong to is over.
void PageMirror::scheduleRefresh()
{
    if (m_pending)
        return;
    m_pending = true;
    // After what Qt does for the action in its pass, in a task of its own:
    // the first description of the window, with its first picture in the
    // same task, held the page too long.
    QTimer::singleShot(0, this, [this] {
        inTurns({[mirror = QPointer(this)] {
            if (!mirror)
                return;
            mirror->m_pending = false;
            mirror->refresh();
        }});
    });
}

QJsonObject PageMirror::describe(QWidget *control, const QString &parent, Seen seen) const
{
    QJsonObject item{
        {"name", control->objectName()}, {"parent", parent}, {"order", readingOrder().value(control->objectName())}};
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    const QAccessible::State state = iface ? iface->state() : QAccessible::State();
    const bool shown = iface && (seen == Seen::AsShown || (control->isVisibleTo(m_form) && !state.invisible));
    item["hidden"] = !shown;
    if (!shown)
        return item;
    item["role"] = ariaRole(iface->role());
    item["label"] = iface->text(QAccessible::Name);
    item["description"] = iface->text(QAccessible::Description);
    item["value"] = valueOf(iface);
    if (state.checkable)
        item["checked"] = bool(state.checked);
    item["disabled"] = bool(state.disabled);
    item["focusable"] = control->focusPolicy() & Qt::TabFocus ? true : false;
    if (QAccessibleValueInterface *value = iface->valueInterface()) {
        item["min"] = value->minimumValue().toInt();
        item["max"] = value->maximumValue().toInt();
        item["now"] = value->currentValue().toInt();
    }
    // Where it is on the canvas, for a screen reader that explores by touch.
    const QWidget *within = parent.isEmpty() ? m_form : m_form->findChild<QWidget *>(parent);
    const QPoint at = control->mapTo(within, QPoint(0, 0));
    item["x"] = at.x();
    item["y"] = at.y();
    item["width"] = control->width();
    item["height"] = control->height();
    return item;
}

// The page's elements stand in the window itself where the control does.
QString PageMirror::parentOnPage(const QString &parent) const
{
    return parent == m_form->objectName() ? QString() : parent;
}

std::vector<Step> PageMirror::describingAhead()
{
    std::vector<Step> steps;
    for (size_t from = 0; from < formLayout().size(); from += kPerTurn)
        steps.push_back([mirror = QPointer(this), from] {
            if (!mirror)
                return;
            const std::vector<ControlEntry> &entries = formLayout();
            QJsonArray items;
            for (size_t i = from; i < std::min(from + kPerTurn, entries.size()); ++i)
                if (auto *control = mirror->m_form->findChild<QWidget *>(entries[i].name))
                    items.append(mirror->describe(control, mirror->parentOnPage(entries[i].parent), Seen::AsShown));
            (void)QJsonDocument(items).toJson(QJsonDocument::Compact);
        });
    return steps;
}

void PageMirror::refresh()
{
    // The page shows the window at the word that all its controls are
    // told; a window built but not shown yet (its start goes in steps) has
    // every control invisible, and says nothing until it shows.
    if (!m_form->isVisible())
        return;
    if (m_telling) {
        m_changedWhileTelling = true;
        return;
    }
    if (!m_told) {
        tellInTurns();
        return;
    }
    tellChanged(0, formLayout().size());
    tellFocus();
    tellAnnouncements();
}

// The first word describes every control, and the page makes a stand-in
// for each: in one stretch it held the page for long as the window first
// showed. So it goes a dozen controls a turn, each dozen sent as it is
// described, and then the word that all are told.
void PageMirror::tellInTurns()
{
    m_telling = true;
    std::vector<Step> steps;
    for (size_t from = 0; from < formLayout().size(); from += kPerTurn)
        steps.push_back([mirror = QPointer(this), from] {
            if (mirror)
                mirror->tellChanged(from, std::min(from + kPerTurn, formLayout().size()));
        });
    steps.push_back([mirror = QPointer(this)] {
        if (!mirror)
            return;
        mirror->m_telling = false;
        mirror->m_told = true;
        send("described", {});
        mirror->tellFocus();
        mirror->tellAnnouncements();
        // What changed meanwhile in a dozen already told.
        if (mirror->m_changedWhileTelling) {
            mirror->m_changedWhileTelling = false;
            mirror->scheduleRefresh();
        }
    });
    inTurns(steps);
}

// The controls of the layout table's entries [from, to) whose description
// is not what the page was last told.
void PageMirror::tellChanged(size_t from, size_t to)
{
    const std::vector<ControlEntry> &entries = formLayout();
    QJsonArray changed;
    for (size_t i = from; i < to; ++i) {
        auto *control = m_form->findChild<QWidget *>(entries[i].name);
        if (!control)
            continue;
        const QJsonObject item = describe(control, parentOnPage(entries[i].parent));
        if (m_sent.value(entries[i].name) == item)
            continue;
        m_sent.insert(entries[i].name, item);
        changed.append(item);
    }
    if (!changed.isEmpty())
        send("mirror", QString::fromUtf8(QJsonDocument(changed).toJson(QJsonDocument::Compact)));
}

void PageMirror::tellAnnouncements()
{
    for (const QString &announcement : std::exchange(m_announcements, {}))
        send("announce", announcement);
}

void PageMirror::tellFocus()
{
    QWidget *focused = QApplication::focusWidget();
    if (focused != m_focused) {
        m_focused = focused;
        send("focus", focused && findEntry(focused->objectName()) ? focused->objectName() : QString());
    }
}

void PageMirror::activate(const QString &name, const QString &action)
{
    auto *control = m_form->findChild<QWidget *>(name);
    QAccessibleInterface *iface = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !control->isVisibleTo(m_form) || !control->isEnabled())
        return;
    const QStringList offered = actions->actionNames();
    const QString wanted = action == QLatin1String("increase")   ? QAccessibleActionInterface::increaseAction()
                           : action == QLatin1String("decrease") ? QAccessibleActionInterface::decreaseAction()
                                                                 : QAccessibleActionInterface::pressAction();
    // A check box or radio button is pressed by being toggled.
    if (offered.contains(wanted))
        actions->doAction(wanted);
    else if (wanted == QAccessibleActionInterface::pressAction() &&
             offered.contains(QAccessibleActionInterface::toggleAction()))
        actions->doAction(QAccessibleActionInterface::toggleAction());
    scheduleRefresh();
}

void PageMirror::focus(const QString &name)
{
    auto *control = m_form->findChild<QWidget *>(name);
    if (control && findEntry(name) && control->isVisibleTo(m_form) && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
    scheduleRefresh();
}

namespace {

void activateFromPage(const std::string &name, const std::string &action)
{
    if (current)
        current->activate(QString::fromStdString(name), QString::fromStdString(action));
}

void focusFromPage(const std::string &name)
{
    if (current)
        current->focus(QString::fromStdString(name));
}

} // namespace

} // namespace quendrix::web

EMSCRIPTEN_BINDINGS(quendrix_mirror)
{
    emscripten::function("quendrixActivate", &quendrix::web::activateFromPage);
    emscripten::function("quendrixFocus", &quendrix::web::focusFromPage);
    // Here, where the page's other calls are bound, so that the linker keeps it.
    emscripten::function("quendrixTabLeaves", &quendrix::web::tabLeavesWindow);
    emscripten::function("quendrixAddFont", &quendrix::web::addFontFromPage);
}
