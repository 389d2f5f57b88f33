// Keys as on the platform the design comes from, where Qt's own differ:
// Return or Enter on a focused push button presses it, as Space does; and
// the arrow keys go round the radio group in its tab order, choosing the
// button they land on (Qt moves by geometry and leaves one of the four out).
#pragma once

#include <QObject>
#include <QList>

class QAbstractButton;
class QRadioButton;

namespace quendrix {

class KeyboardRules : public QObject {
    Q_OBJECT
public:
    // `buttons` take Return; `group` is the radio group in tab order.
    KeyboardRules(const QList<QAbstractButton *> &buttons, const QList<QRadioButton *> &group,
                  QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveInGroup(QRadioButton *from, int by);
    QList<QRadioButton *> m_group;
};

} // namespace quendrix
