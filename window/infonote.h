// The info note: a multi-line text box whose lines are all centred, with no
// scroll bars, wrapping at words, open for typing.
#pragma once

#include <QTextEdit>

namespace quendrix {

class InfoNote : public QTextEdit {
    Q_OBJECT
public:
    InfoNote(const QString &text, QWidget *parent = nullptr);
};

} // namespace quendrix
