// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBLOCALINMAGERESOURCEWIDGET_H
#define ZBLOCALINMAGERESOURCEWIDGET_H

#include <QString>
#include <QVariantMap>
#include <QWidget>

class QHBoxLayout;
class ZBGridPanel;
class ZBTreeWidget;

// The image library's content: the folder tree on the left, the grid of
// the chosen folder's pictures on the right.
class ZBLocalImageResourceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBLocalImageResourceWidget(QWidget *parent = nullptr);

    // Keys: "imageLib" (the library's root folder), "imageDir", "fontSize".
    void init(const QVariantMap &map);
    void initTreeWidget();
    void initGridPanel();

    ZBTreeWidget *treeWidget() const { return m_pTreeWidget; }
    ZBGridPanel *gridPanel() const { return m_pGridPanel; }

public Q_SLOTS:
    void sltSelectItemPath(const QString &path);

Q_SIGNALS:
    void sigSendEventToApp(QString strPath);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QHBoxLayout *m_pLayout = nullptr;
    ZBTreeWidget *m_pTreeWidget = nullptr;
    ZBGridPanel *m_pGridPanel = nullptr;
    QString m_strLibImagePath;
    QVariantMap m_map;
};

#endif
