/*
 * Sets up an editable plain-text box that wraps at its own width, shows no scroll bars and centres
 * its paragraphs.
 */
#include "infonote.h"

#include <QTextBlock>

namespace quendrix {

InfoNote::InfoNote(const QString &text, QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setPlainText(text);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Centre every paragraph, including any the user types later.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Merging changes only the alignment; a paragraph split off while typing takes over its
    // block's format.
    all.mergeBlockFormat(centred);
}

} // namespace quendrix
