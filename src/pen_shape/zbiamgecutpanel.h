// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBIAMGECUTPANEL_H
#define ZBIAMGECUTPANEL_H

#include <PanelForge/common/zbpanelwithnail.h>
#include <PanelForge/panelforge_export.h>

#include <QString>
#include <QVariantMap>

class IZBApplication;
class QFrame;
class ZBToolbarButtonPanel;

// The image-cut tool's panel: one row of the three cut shapes, cancel and
// complete. It runs nothing itself and relays every click unchanged by
// signalClickButton. It stays pinned: its nail button is hidden.
class PANELFORGE_EXPORT ZBIamgeCutPanel : public ZBPanelWithNail
{
    Q_OBJECT
public:
    explicit ZBIamgeCutPanel(QWidget *parent = nullptr);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Builds the buttons; a later call keeps them and refreshes the title
    // bar, the title and the sizes.
    void init(const QVariantMap &map);
    // The title only; the buttons keep their texts.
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
    QVariantMap m_mapInit;
    IZBApplication *m_pIApp = nullptr;
    // The content holding the buttons; one for the panel's life.
    QFrame *m_pContentFrame = nullptr;
};

#endif
