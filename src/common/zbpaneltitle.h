// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBPANELTITLE_H
#define ZBPANELTITLE_H

#include <PanelForge/panelforge_export.h>

#include <QPoint>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

// The draggable title bar of a nail panel: title, subtitle, the nail
// button and the close button. While the bar is dragged it reports the
// pointer's offset from where it was pressed; when its window loses
// activation while unpinned it clicks its own close button.
class PANELFORGE_EXPORT ZBPanelTitle : public QWidget
{
    Q_OBJECT
public:
    explicit ZBPanelTitle(QWidget *parent);

    // Keys: "imageDir" (the nail icons are under its "qml/"), "btnCloseIcon"
    // (full path of the close icon), "TitlePanel_StyleSheet". Missing keys
    // read as empty.
    void init(const QVariantMap &map);
    // Shown as given, untranslated.
    void setTitle(QString title, QString subtitle);

    QString title() const { return m_strTitle; }
    QString subtitle() const { return m_strSubtitle; }
    QPushButton *nailButton() const { return m_pNailButton; }
    QPushButton *closeButton() const { return m_pCloseButton; }
    bool isNailed() const { return m_bNailed; }
    // Sets the pinned state the nail button shows, with its icon.
    void setNailed(bool nailed);

Q_SIGNALS:
    void sigPositionChanged(int dx, int dy);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_strTitle;
    QString m_strSubtitle;
    QString m_strNailIcon;
    QString m_strNailedIcon;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pSubtitleLabel = nullptr;
    QPushButton *m_pNailButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QHBoxLayout *m_pMainLayout = nullptr;
    bool m_bPressed = false;
    bool m_bNailed = false;
    QPoint m_pressPos;
    QVariantMap m_mapInit;
};

#endif
