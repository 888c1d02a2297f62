// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARLIBRARY_H
#define TOOLBARLIBRARY_H

#include <PanelForge/common/deactivatehide.h>
#include <PanelForge/panelforge_export.h>

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class IZBApplication;
class QLabel;

// The resource button's pop-up: one text-and-icon button per resource
// library of the edition, stacked in a column. A choice hides the pop-up
// and then goes out by signalClickButton with an empty map.
class PANELFORGE_EXPORT Toolbarlibrary : public DeactivateHide
{
    Q_OBJECT
public:
    explicit Toolbarlibrary(QWidget *parent = nullptr);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Builds the pop-up once.
    void init();
    void initButtonInfo();
    // Enables the buttons whose library is there (image library,
    // experiments, a signed-in user); call it before each showing.
    void beforeShow();
    void retranslateUi();
    // The icon path: frame setting "imageDir", sizeDir, "/", id, ".png".
    QString selectpixmap(QString id, QString sizeDir);

Q_SIGNALS:
    void signalClickButton(QString strID, QVariantMap param);

public Q_SLOTS:
    void btnPanelClicked(bool bChecked = false);

private:
    IZBApplication *m_pIApp = nullptr;
    QString m_strAppName;
    QLabel *m_pTitleLabel = nullptr;
    // Set by the first init; an edition without buttons leaves no other mark.
    bool m_bBuilt = false;
    QStringList m_listID;
    QSize m_cellSize;
    QSize m_buttonSize;
    int m_nFontHeight = 0;
};

#endif
