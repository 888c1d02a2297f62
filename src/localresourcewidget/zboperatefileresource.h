// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBOPERATEFILERESOURCE_H
#define ZBOPERATEFILERESOURCE_H

#include "localresourcewidget/zbcustomtoolbuttonforqml.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class QToolButton;

// Turns resource records ("picture,file,caption", fields split at ",")
// into ready grid cell buttons with a framed picture, a caption and a tool
// tip, and reports the record of the cell clicked. Never shown.
class ZBOperateFileResource : public QWidget
{
    Q_OBJECT
public:
    struct Sizes
    {
        QSize cell;
        QSize icon;
    };

    explicit ZBOperateFileResource(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZBOperateFileResource() override;

    // The initial cell and picture sizes for a desktop of `width` pixels.
    static Sizes sizesForDesktopWidth(int width);

    // One parentless button per record of three or four fields, in record
    // order; the caller owns them. textMode 0: icon only, grown by 1.5 x
    // fontSize; 1: text only; 2: text under the icon, the caption fitted
    // as nameMode and nameLimit say. With `look` Shared the buttons get
    // no sheet: a caller that places its own look above them saves each
    // button the parses of a sheet it would replace.
    QList<QToolButton *> createResourceButtons(const QStringList &records, int textMode, int nameMode, int nameLimit,
                                               const QSize &cellSize, const QSize &iconSize, int fontSize,
                                               ZBCustomToolButtonForQML::LookSheet look =
                                                   ZBCustomToolButtonForQML::LookSheet::Own);
    // The picture at `path` fitted into the icon size, centred on white;
    // the fallback picture when `path` does not exist.
    void setBtnIcon(QToolButton *btn, const QString &path);

    QSize cellSize() const { return m_cellSize; }
    QSize iconSize() const { return m_iconSize; }
    // The folder the fallback picture is looked up under; the application's
    // folder unless changed.
    void setApplicationDir(const QString &dir) { m_strAppDir = dir; }

Q_SIGNALS:
    void sigSendPicPath(QString path);

public Q_SLOTS:
    void sltButtonClickedOperate2();

private:
    QString caption(const QString &caption, const QString &fileName, int textMode, int nameMode, int nameLimit,
                    const QSize &cellSize) const;

    QSize m_cellSize;
    QSize m_iconSize;
    QString m_strBadIcon;
    QString m_strAppDir;
};

#endif
