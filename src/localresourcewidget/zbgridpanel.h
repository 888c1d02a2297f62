// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBGRIDPANEL_H
#define ZBGRIDPANEL_H

#include "localresourcewidget/zbiteminfo.h"

#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class QVBoxLayout;
class ThumbnailLoader;
class ZBScrollArea;
class ZBTableWidgetFullGrid;

// The image library's grid: one cell per picture and Flash file of the
// folder shown and of all its subfolders, depth first. The cells come
// first; the pictures' thumbnails follow as they are decoded, and a
// picture that does not decode, or is too large to, gets a marked cell
// that takes no click.
class ZBGridPanel : public QWidget
{
    Q_OBJECT
public:
    // `second` is kept and has no effect.
    ZBGridPanel(QWidget *parent, int columns, int second);

    // Reads "imageDir" (the Flash icon is under its "64_64").
    void init(const QVariantMap &map);
    void initPanel();
    void refreshGrid();
    // Appends the cells of `path` and its subfolders to the current ones.
    void findAvaliableImage(const QString &path);

    QList<ZBItemInfo> itemInfos() const { return m_itemInfos; }
    QString dirPath() const { return m_strDirPath; }
    ZBTableWidgetFullGrid *grid() const { return m_pGridLayoutWidget; }
    ZBScrollArea *scrollArea() const { return m_pScrollArea; }
    ThumbnailLoader *thumbnailLoader() const { return m_pLoader; }

public Q_SLOTS:
    void sltDirPathChanged(const QString &path);
    void sltCurGridItemInfo(ZBItemInfo info);

Q_SIGNALS:
    void sigCurGridItemInfo(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Appends the cells of the absolute, clean `path`, depth first.
    void collect(const QString &path, QSet<QString> &visited);
    void showThumbnail(int index, const QPixmap &pixmap);
    QIcon flashIcon();
    QIcon unreadableIcon();

    QVBoxLayout *m_pLayout = nullptr;
    ZBTableWidgetFullGrid *m_pGridLayoutWidget = nullptr;
    ZBScrollArea *m_pScrollArea = nullptr;
    ThumbnailLoader *m_pLoader = nullptr;
    ZBItemInfo m_curItemInfo;
    QList<ZBItemInfo> m_itemInfos;
    // The pictures among the cells, by cell position.
    QList<int> m_pictureCells;
    QString m_strDirPath;
    int m_nColumnCount = 4;
    int m_nSecond = 0;
    QVariantMap m_map;
    QIcon m_flashIcon;
    bool m_bFlashIconRead = false;
    QIcon m_unreadableIcon;
};

#endif
