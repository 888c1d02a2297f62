// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef QTMYICONSTYLE_H
#define QTMYICONSTYLE_H

#include <PanelForge/panelforge_export.h>

#include <QProxyStyle>

// A proxy over the application's style that draws menu icons at a chosen
// size. A widget does not own the style it is given with setStyle, so pass
// that widget as the parent:
//
//     auto *style = new QTMyIconStyle(menu);
//     style->setIconSize(32);
//     menu->setStyle(style);
class PANELFORGE_EXPORT QTMyIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit QTMyIconStyle(QObject *parent = nullptr);

    void setIconSize(int size);
    int pixelMetric(QStyle::PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    // The small icon size of the usual styles, until setIconSize.
    int m_nIconSize = 16;
};

#endif
