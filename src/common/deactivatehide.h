// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DEACTIVATEHIDE_H
#define DEACTIVATEHIDE_H

#include <PanelForge/panelforge_export.h>

#include <QWidget>

// A frameless floating pop-up that hides itself as soon as its window loses
// activation, so a touch anywhere outside it puts it away. It is only
// hidden and can be shown again.
class PANELFORGE_EXPORT DeactivateHide : public QWidget
{
    Q_OBJECT
public:
    explicit DeactivateHide(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
