// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPPOPUPFRAME_H
#define SETUPPOPUPFRAME_H

#include <QFrame>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QVector>

class toolbarPushButton;

// A settings dialog's drop-down of picker buttons: a pop-up window with a
// thin grey border that opens just below the row that asked for it and
// reports its buttons' clicks as its own.
class SetupPopupFrame : public QFrame
{
    Q_OBJECT
public:
    SetupPopupFrame(QWidget *parent, const QSize &size, QString accent, int radius = 3);

    // Opens at (x, y + 29) of a PopupAnchor: below a 30-pixel row.
    void openAt(const QVariantMap &anchor);
    QVector<toolbarPushButton *> buttons() const { return m_buttons; }

Q_SIGNALS:
    void clickPushbutton(QString strID, QVariantMap obj);

protected:
    QString accent() const { return m_accent; }
    QVector<toolbarPushButton *> m_buttons;

private:
    QSize m_size;
    QString m_accent;
};

#endif
