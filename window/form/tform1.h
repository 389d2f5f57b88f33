// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: builds its controls from the layout table, binds
// their events to the register logic, and owns the window's own switches
// (row visibility, the info note, closing).
#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "access/narration.h"
#include "desktop/zoom.h"
#include "form/widgetcontrols.h"
#include "host/windowhost.h"
#include "registerlogic.h"

class QCheckBox;

namespace quendrix {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // Any control of the window by its name, e.g. "A3" or "Panel5"; nullptr
    // if there is none.
    [[nodiscard]] QWidget *control(QStringView name) const { return m_controls.widget(name); }
    // The control of that name and kind; anything else is fatal.
    template <typename T = QWidget>
    [[nodiscard]] T *get(QStringView name) const;
    [[nodiscard]] const RegisterLogic &logic() const { return m_logic; }

    // The zoom, as a step of kZoomSteps. A step is offered only where the
    // whole window fits on its screen; setZoomStep() says whether it was.
    [[nodiscard]] int zoomStep() const { return m_zoom->step(); }
    [[nodiscard]] bool zoomStepFits(int step) const { return m_zoom->fits(step); }
    bool setZoomStep(int step) { return m_zoom->setStep(step); }

    // Each control's words in a second language beside the window's own
    // (--also): its tooltip, and so the description a screen reader reads
    // after its name. Nothing for a code that is the window's own or unknown.
    void addSecondLanguage(std::string_view code);

    void ACheckClick();
    void BCheckClick();
    void CCheckClick();
    void FeedbackClick();
    void okClick();
    void EndeClick();

    void setVisible(bool visible) override;

private:
    void buildControls();
    void applyLayout();
    void underlineChoice();
    void retranslate();
    void setBackground();
    void chainTabOrder();
    void bindRegisterEvents();
    void bindWindowEvents();
    void bindKeyboard();
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

    WidgetControls m_controls;
    RegisterLogic m_logic{m_controls};

    // What the window's own switches work on.
    QCheckBox *ACheck = nullptr, *BCheck = nullptr, *CCheck = nullptr;
    QWidget *Panel1 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr;
    QWidget *Info = nullptr, *ok = nullptr;

    WindowHost *m_host = nullptr; // the desktop's or the page's
    Zoom *m_zoom = nullptr;
    Narrator *m_narrator = nullptr;
    bool m_placed = false;
    bool m_hasIcon = false;
};

template <typename T>
T *TForm1::get(QStringView name) const
{
    auto *w = qobject_cast<T *>(control(name));
    if (!w)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), qPrintable(name.toString()));
    return w;
}

} // namespace quendrix
