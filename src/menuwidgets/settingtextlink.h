// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETTINGTEXTLINK_H
#define SETTINGTEXTLINK_H

#include <PanelForge/panelforge_export.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;

// The pop-up that shows the text a text link of an object carries: a small
// frameless tool window with a title, a close button and a read-only plain
// text area. It is dragged by its margins, hides when it loses activation
// and deletes itself when closed. It sends nothing back.
//
// Order: init, then setTextValue (again to replace the text).
class PANELFORGE_EXPORT SettingTextLink : public QWidget
{
    Q_OBJECT
public:
    explicit SettingTextLink(QWidget *parent = nullptr);

    // Builds the window once; "imageDir" of `map` is the picture folder.
    void init(const QVariantMap &map);
    // Shown as plain text, never as markup.
    void setTextValue(QString text);

    bool eventFilter(QObject *obj, QEvent *event) override;

    // Where the pop-up opens on a desktop of `desktop`'s size: a fifth from
    // the left, centred vertically.
    static QPoint openingPosition(const QSize &desktop);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_strText;
    QPoint m_pressPos;
    bool m_bPressed = false;
    QLabel *m_pTitleLabel = nullptr;
    QToolButton *m_pCloseBtn = nullptr;
    QFrame *m_pLine = nullptr;
    QPlainTextEdit *m_pTextEdit = nullptr;
    QHBoxLayout *m_pTitleLayout = nullptr;
    QVBoxLayout *m_pMainLayout = nullptr;
    QVariantMap m_mapInit;
};

#endif
