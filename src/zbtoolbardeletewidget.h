// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBTOOLBARDELETEWIDGET_H
#define ZBTOOLBARDELETEWIDGET_H

#include <PanelForge/panelforge_export.h>

#include <QMatrix>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class IZBCanvas;
class QVBoxLayout;
class ZBToolbarButtonPanel;
class ZBToolbarSliderPanel;
class ZBToolbarTitlePanel;
class ZBWindowDelegate;

// The map that assembles a pop-up from up to three panels. Keys:
// "HideParent" (bool, true: hide on deactivation and after a plain command
// click), "Button" (a ButtonPanelSpec), "SliderHide" (bool: build the slider
// hidden), "Slider" (a slider map; its "SliderID" decides what a move does),
// "Title" (a title map), "ShadowEffect" (bool: a white card with a shadow),
// "BackgroundColor" (string). An empty sub-map counts as absent.
using PopupPanelSpec = QVariantMap;

// The eraser and thumbnail zoom pop-up. As the eraser ("SliderID"
// "ID_ITEM_DELETE_PIXEL") it reports the eraser kinds and the eraser width
// by signalClickButton; as the zoom ("SliderID" "ID_SLIDE_THUMBNAIL_ZOOMIN")
// it sends "ID_SLIDE_THUMBNAIL_ZOOMRATE" to the host's command target.
class PANELFORGE_EXPORT ZBToolbarDeleteWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBToolbarDeleteWidget(QWidget *parent = nullptr);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // Needed for the zoom: the canvas and the command's base parameters.
    void setWindowDelegate(ZBWindowDelegate *delegate);
    // Builds the pop-up once. Without a "Button" map the width set before
    // init is kept.
    void init(const QVariantMap &spec);
    void setPanelBackgroundColor(const QString &color);
    // Enables the "ID_ITEM_BOOKCUT" buttons only for a signed-in user.
    void setFrameUser(QString user);
    void retranslateUi();
    // Shows the canvas's current scale in percent and on the slider.
    void shownumber();

    ZBToolbarButtonPanel *buttonPanel() const { return m_pButtonPanel; }
    ZBToolbarSliderPanel *sliderPanel() const { return m_pSliderPanel; }
    ZBToolbarTitlePanel *titlePanel() const { return m_pTitlePanel; }

Q_SIGNALS:
    void signalClickButton(QString strID, QVariantMap param);

public Q_SLOTS:
    void slotBtnChecked(QString strID);
    void slotClickButton(QString strID, QVariantMap param);
    void slotSliderChangeValue(int nValue);
    void slotSliderPressed();
    void slotSliderReleased();
    // Brings back the last chosen eraser with the map of its last click.
    void slotCurrentDeleteButton(QString str);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sendZoomCommand(const QString &key, const QVariant &value);
    void showScale(double rate);
    IZBCanvas *canvas() const;

    ZBToolbarButtonPanel *m_pButtonPanel = nullptr;
    ZBToolbarSliderPanel *m_pSliderPanel = nullptr;
    ZBToolbarTitlePanel *m_pTitlePanel = nullptr;
    int m_nButtonHeight = 0;
    int m_nSliderHeight = 0;
    int m_nTitleHeight = 0;
    QString m_strBackgroundColor;
    bool m_bShadow = false;
    QVBoxLayout *m_pLayout = nullptr;
    QPointer<ZBWindowDelegate> m_delegate;
    QMatrix m_pressMatrix;
    QString m_strSliderID;
    bool m_bHideParent = true;
    QVariantMap m_params;
    IZBApplication *m_pIApp = nullptr;
    QVariantMap m_varDeletePixel;
    QVariantMap m_varDeleteItem;
};

#endif
