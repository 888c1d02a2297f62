// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBUNIVERSALTOOLNAILPANEL_H
#define ZBUNIVERSALTOOLNAILPANEL_H

#include <PanelForge/common/zbpanelwithnail.h>
#include <PanelForge/panelforge_export.h>

#include <QString>
#include <QStringList>
#include <QVariantMap>

class IZBApplication;
class QFrame;
class ZBToolbarButtonPanel;

// The floating panel of the general teaching tools: a fixed grid of twenty
// tools, five a row. A click sends the tool's identifier and the button's
// anchor map by signalClickButton and, unless the panel is pinned, hides the
// panel first. The host starts the tool.
class PANELFORGE_EXPORT ZBUniversalToolNailPanel : public ZBPanelWithNail
{
    Q_OBJECT
public:
    explicit ZBUniversalToolNailPanel(QWidget *parent = nullptr);
    ~ZBUniversalToolNailPanel() override;

    // The tools in grid order, row by row.
    static QStringList toolIds();

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // The map styles the title bar ("btnCloseIcon", "TitlePanel_StyleSheet";
    // "imageDir" is the frame's); the tools do not depend on it. The grid is
    // built once; a later call restyles the title bar and keeps the grid.
    void init(const QVariantMap &map);
    // The title always, the tools once the grid exists.
    void retranslateUi();

    ZBToolbarButtonPanel *buttonPanel() const { return m_pButtonPanel; }

Q_SIGNALS:
    void signalClickButton(QString strID, QVariantMap param);

public Q_SLOTS:
    void slotClickButton(QString strID, QVariantMap param);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ZBToolbarButtonPanel *m_pButtonPanel = nullptr;
    // Holds the grid for the panel's life.
    QFrame *m_pContentFrame = nullptr;
    QVariantMap m_initMap;
    IZBApplication *m_pIApp = nullptr;
};

#endif
