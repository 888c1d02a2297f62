// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARSLIDERATIO_H
#define TOOLBARSLIDERATIO_H

#include <PanelForge/panelforge_export.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class QComboBox;
class QToolButton;

// Asks whether the slides adapt to a newly chosen page proportion or fill
// it. Save writes the choice and the proportion to the frame; Cancel puts
// the settings dialog's proportion box back and writes nothing. Shown with
// show(), modal to the dialog's window; closing only hides it.
class PANELFORGE_EXPORT ToolBarSlideRatio : public QWidget
{
    Q_OBJECT
public:
    ToolBarSlideRatio(QWidget *parent, QString proportion);
    ~ToolBarSlideRatio() override;

    void setIZBApplication(IZBApplication *app);
    // Builds the window; the choice starts at "Adapt" whatever is stored.
    void init(const QVariantMap &map);

    // The window's top-left corner, centred on a desktop of that size and
    // never clamped: a desktop narrower than the window gives a negative x.
    static QPoint centredPosition(const QSize &desktop);

    // Set by the creator after init: the box Cancel restores, not owned.
    QComboBox *m_pProportionBox = nullptr;
    QString m_strOldProportion;

public Q_SLOTS:
    void onSave();
    void onFill();
    void onAdapt();
    void onCancal();

private:
    void onInitWidget();
    QString selectpixmap(QString name, QString sizeFolder);
    void markChoice(bool fill);

    QString m_strChangeType;
    QString m_strNewProportion;
    QToolButton *m_pFillBtn = nullptr;
    QToolButton *m_pAdaptBtn = nullptr;
    QString m_strProportion;
    IZBApplication *m_pIApp = nullptr;
    QVariantMap m_initMap;
};

#endif
