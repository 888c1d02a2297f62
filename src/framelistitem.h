// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef FRAMELISTITEM_H
#define FRAMELISTITEM_H

#include "common/slidehandle.h"

#include <QFrame>
#include <QListWidgetItem>
#include <QVariantMap>

class IconLable;
class IZBSlide;
class QIcon;
class QLabel;
class QPixmap;
class QPushButton;

// One row of the slide strip: the list entry and the widget the list shows
// for it are the same object. The row shows the page-menu button (only
// while highlighted), the slide number and the thumbnail.
class FrameListItem : public QFrame, public QListWidgetItem
{
    Q_OBJECT
public:
    // Appended to `view` when it is given; the frame itself has no parent
    // until the list shows it.
    FrameListItem(IZBSlide *slide, QListWidget *view);
    // Leaves the list first, so the list never reaches a half-destroyed row.
    ~FrameListItem() override;

    // Reads "imageDir", "AppName" and the highlight style from `map` and
    // builds the row's widgets; `menuIcon` is the picture at iconPath(map),
    // read once by the caller for all the rows it makes.
    void setup(const QVariantMap &map, const QIcon &menuIcon);
    // The page-menu button's picture for the image folder and edition in `map`.
    static QString iconPath(const QVariantMap &map);
    void setIconPixmap(QPixmap *pixmap);
    QPixmap *iconPixmap() const;
    void setIndex(const QString &index);
    QString getIndex() const;
    // The slide as the row got it: the host may have freed it since, so
    // it is compared and handed back, never read (slide() tells whether
    // it is alive).
    IZBSlide *getSlide() const { return m_pSlide.handle(); }
    void setSlide(IZBSlide *slide) { m_pSlide = PanelForge::SlideHandle(slide); }
    // The "ID" of the row's slide, as it was when the row took the slide.
    QString slideId() const { return m_pSlide.id(); }
    const PanelForge::SlideHandle &slide() const { return m_pSlide; }
    void setSelected(bool selected);

    QPushButton *menuButton() const { return m_pMenuButton; }
    IconLable *iconLabel() const { return m_pIconLabel; }
    QLabel *indexLabel() const { return m_pIndexLabel; }

private:
    void setupUi(const QIcon &menuIcon);

    QPushButton *m_pMenuButton = nullptr;
    QLabel *m_pIndexLabel = nullptr;
    IconLable *m_pIconLabel = nullptr;
    PanelForge::SlideHandle m_pSlide;
    QString m_strImageDir;
    QString m_strIconPath;
    QString m_strAppName;
    QVariantMap m_map;
};

#endif
