// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The info note: a multi-line text box whose lines are all centred, with no
// scroll bars, wrapping at words, open for typing, and Tab moving on to the
// next control as in any ordinary text box of a dialog.
//
// It takes only plain text, and at most kMaxCharacters of it: Qt lays out a
// paragraph anew on every key, and a paragraph of many thousands of
// characters (worst: one word with no place to break) would freeze the
// window for seconds per key. What does not fit is left out, and a tip at the
// cursor says so.
//
// A clipboard whose owner has hung is not waited for: it is asked first, for
// a moment only, whether it answers, and where it does not, nothing is
// pasted and a tip says why.
#pragma once

#include <QClipboard>
#include <QElapsedTimer>
#include <QTextEdit>

namespace quendrix {

class InfoNote : public QTextEdit {
    Q_OBJECT
public:
    static constexpr int kMaxCharacters = 10000;
    // How long a clipboard's owner has to answer.
    static constexpr int kClipboardPatienceMs = 250;

    explicit InfoNote(const QString &text, QWidget *parent = nullptr);

    // Characters in the note now, paragraph breaks counted as one each.
    [[nodiscard]] int length() const;

signals:
    // What a screen reader should hear: why a key or a paste changed nothing.
    void told(const QString &message);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // How many characters may still come in, in place of the selection.
    [[nodiscard]] int room() const;
    void tellFull();
    // Whether `source` can be read without waiting for a hung owner.
    [[nodiscard]] bool answers(const QMimeData *source) const;
    void tell(const QString &message);

    // The last answer of each mode, for a moment, so a paste asks once.
    mutable QElapsedTimer m_asked[2];
    mutable bool m_answered[2] = {true, true};
};

} // namespace quendrix
