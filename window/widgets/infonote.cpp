// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/infonote.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBoundaryFinder>
#include <QToolTip>

#include "design/texts.h"
#ifdef QUENDRIX_HAVE_XCB
#include "x11/x11clipboard.h"
#endif

namespace quendrix {

namespace {

// The longest start of `text` with at most `room` characters that ends
// between two graphemes, so no letter loses its accent and no emoji its half.
QString fitting(const QString &text, int room)
{
    if (text.size() <= room)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(std::max(room, 0));
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    return text.left(std::max<qsizetype>(graphemes.position(), 0));
}

} // namespace

InfoNote::InfoNote(const QString &text, QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Centred as the document's default rather than as a format on each
    // paragraph: no edit, undo or paste can take it away.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(option);
    setPlainText(text);
}

int InfoNote::length() const
{
    return document()->characterCount() - 1; // the document's closing paragraph break
}

int InfoNote::room() const
{
    const QTextCursor cursor = textCursor();
    return kMaxCharacters - length() + (cursor.selectionEnd() - cursor.selectionStart());
}

void InfoNote::tell(const QString &message)
{
    QApplication::beep();
    QToolTip::showText(mapToGlobal(cursorRect().bottomLeft()), message, this);
    emit told(message);
}

void InfoNote::tellFull()
{
    //: Shown beside the note, and said, when it can take no more: %1 characters at most.
    tell(ScreenReader::tr("Die Notiz ist voll: Sie fasst höchstens %1 Zeichen.").arg(kMaxCharacters));
}

bool InfoNote::answers(const QMimeData *source) const
{
#ifdef QUENDRIX_HAVE_XCB
    const QClipboard *clipboard = QApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            continue;
        if (source != clipboard->mimeData(mode))
            continue;
        if (!m_asked[mode].isValid() || m_asked[mode].elapsed() > 1000) {
            m_answered[mode] = selectionAnswers(mode, kClipboardPatienceMs);
            m_asked[mode].start();
        }
        return m_answered[mode];
    }
#else
    Q_UNUSED(source);
#endif
    return true;
}

// Only text comes in. An empty clipboard on X11 offers data with no formats
// at all, which Qt 6.4's own code for rich text reads past the end of.
bool InfoNote::canInsertFromMimeData(const QMimeData *source) const
{
    return source && answers(source) && source->hasText() && !source->text().isEmpty();
}

void InfoNote::insertFromMimeData(const QMimeData *source)
{
    if (source && !answers(source)) {
        //: Shown beside the note, and said, when a paste finds the clipboard's owner not answering.
        tell(ScreenReader::tr("Die Zwischenablage antwortet nicht: Es wurde nichts eingefügt."));
        return;
    }
    if (!canInsertFromMimeData(source))
        return;
    const QString text = source->text();
    const QString fits = fitting(text, room());
    if (!fits.isEmpty())
        insertPlainText(fits);
    ensureCursorVisible();
    if (fits.size() < text.size())
        tellFull();
}

void InfoNote::keyPressEvent(QKeyEvent *event)
{
    const bool types = !event->text().isEmpty() && (event->text().front().isPrint() || event->key() == Qt::Key_Return ||
                                                    event->key() == Qt::Key_Enter);
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (types && !shortcut && event->text().size() > room()) {
        event->accept();
        tellFull();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void InfoNote::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().size() > room()) {
        event->accept();
        tellFull();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

} // namespace quendrix
