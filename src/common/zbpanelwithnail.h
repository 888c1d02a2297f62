// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBPANELWITHNAIL_H
#define ZBPANELWITHNAIL_H

#include <PanelForge/panelforge_export.h>

#include <QString>
#include <QWidget>

class QVBoxLayout;
class ZBPanelTitle;

// The base of the floating tool panels: a draggable title bar with a nail
// and a close button over one content widget. An unpinned panel closes as
// soon as its window loses activation; a pinned one stays, inside its
// parent. Closing only hides the panel, and leaves it unpinned.
class PANELFORGE_EXPORT ZBPanelWithNail : public QWidget
{
    Q_OBJECT
public:
    explicit ZBPanelWithNail(QWidget *parent);
    ~ZBPanelWithNail() override;

    // Puts `content` below the title bar. An earlier content widget is taken
    // out of the layout, neither hidden nor deleted; null leaves none.
    void setContentPanel(QWidget *content);
    // The title with an empty subtitle.
    void setTitle(QString title);
    void setTitle(QString title, QString subtitle);

Q_SIGNALS:
    // For derived panels; the base never emits them.
    void sigSendEventToApp(QString type, QString path);
    void sigSendEventToApp(QString strSig);

public Q_SLOTS:
    // Moves the panel by the title bar's drag offset.
    void sltPositionChanged(int dx, int dy);
    void sltNailButtonClicked();
    void sltClose();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // The content's height for the panel's current one: what the title bar
    // and the layout's margins leave, never negative.
    int contentHeight() const;

    bool m_bNailed = false;
    ZBPanelTitle *m_pTitle = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    QWidget *m_pParent = nullptr;
    QWidget *m_pContent = nullptr;
};

#endif
