// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBPENBOXNOTATION_H
#define ZBPENBOXNOTATION_H

#include <PanelForge/panelforge_export.h>

#include <QJsonObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

class ColorDynamicWidget;
class IZBApplication;
class QFrame;
class QLabel;
class QSlider;
class QStackedWidget;
class QVBoxLayout;
class ZBToolbarButtonPanel;
class ZBToolbarTitlePanel;
class ZBWindowDelegate;
class paintWidget;

// The small style box of the drawing tools: a title bar, a grid of tools
// (pens, or shapes with "isShape") and a colour picker with a width row.
// Every choice ends in the whole ShapeBrushRecord sent by sigNotationBrush;
// a tool click first runs the tool's command through the host's command
// target, so the canvas switches to it. The shape variant adds a fill
// colour picker behind two colour tabs.
//
// The init map is a PopupPanelSpec with "isShape" (bool) and "isHide"
// (bool, default true: false keeps the box open on deactivation). Of its
// "Slider" map only "RadiusSize" (initial width), "SliderMaximum",
// "SliderMinimum" and "CircleColor" (the slider's colour) are read.
class PANELFORGE_EXPORT ZBPenBoxNotation : public QWidget
{
    Q_OBJECT
public:
    explicit ZBPenBoxNotation(QWidget *parent = nullptr);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    // The window whose command parameters a tool's command carries.
    void setWindowDelegate(ZBWindowDelegate *delegate);
    // Builds the box once.
    void init(const QVariantMap &map);

    // Stores a record; nothing is sent and the controls stay as they are.
    void setJsonObj(QJsonObject &obj);
    // Sends the stored record and shows it in the controls; the host shows
    // the box.
    void showPenBoxNotation(QVariantMap map);
    // Makes `id` the current tool and runs its command.
    void setCurBrush(QString id);
    // Replaces the entry of `id`, sends the record and refreshes.
    void setJsonBrush(QString id, QJsonObject obj);
    void setPanelBackgroundColor(const QString &color);
    void retranslateUi();

    QJsonObject record() const { return m_jsonRecord; }
    ZBToolbarButtonPanel *shapePanel() const { return m_pShapePanel; }
    ZBToolbarButtonPanel *colorTabs() const { return m_pColorTabs; }
    ZBToolbarTitlePanel *titlePanel() const { return m_pTitlePanel; }
    ColorDynamicWidget *lineColorPicker() const { return colorWidget; }
    ColorDynamicWidget *fillColorPicker() const { return m_pFillColorWidget; }
    QStackedWidget *colorStack() const { return m_pColorStack; }
    QFrame *widthRow() const { return m_PenWidthFrame; }
    QSlider *slider() const { return m_pSlider; }
    paintWidget *preview() const { return m_pPreview; }

Q_SIGNALS:
    void sigNotationBrush(QJsonObject obj);
    // Declared for hosts that connect it; the box never emits it.
    void signalClickButton(QString strID, QVariantMap param);

public Q_SLOTS:
    void slotClickButton(QString strID, QVariantMap param);
    void slotSliderChangeValue(int nValue);
    void slotSetNewColor(QVariant varColor);
    void slotSetNewColor_fill(QVariant varColor);
    void slotColorPanelClicked(QString strID, QVariantMap param);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createdSliderWidthFrame(QFrame *frame, QVariantMap map);
    void createdPenboxFrame(QString id);
    void onSetBtnState();
    void onsigNotationBrush(QJsonObject obj);

    void buildPickers(const QVariantMap &sliderMap);
    void buildColorTabs(const QVariantMap &pickerMap);
    void buildLayout();
    // The entry of the current tool in the variant's form.
    QJsonObject currentEntry() const;
    // "transparent" is painted white.
    void showPreviewColor();

    QJsonObject m_jsonRecord;
    ZBToolbarButtonPanel *m_pShapePanel = nullptr;
    QFrame *m_PenWidthFrame = nullptr;
    ZBToolbarTitlePanel *m_pTitlePanel = nullptr;
    ColorDynamicWidget *colorWidget = nullptr;
    paintWidget *m_pPreview = nullptr;
    QSlider *m_pSlider = nullptr;
    QLabel *m_pNumberLabel = nullptr;
    QVariantMap m_mapPreview;
    QString m_strBackgroundColor;
    bool m_bShadow = false;
    QVBoxLayout *m_pMainLayout = nullptr;
    QPointer<ZBWindowDelegate> m_delegate;
    bool m_bHideParent = true;
    int m_nFontHeight = 0;
    QVariantMap m_params;
    IZBApplication *m_pIApp = nullptr;
    QSize m_btnSize = QSize(-1, -1);
    int m_nIconSize = 30;
    int m_nWidth = 20;
    QString m_strLineColor = QStringLiteral("#333333");
    QString m_strCurId = QStringLiteral("ID_ITEM_STROKE_SMOOTH");
    bool m_bShape = false;
    ColorDynamicWidget *m_pFillColorWidget = nullptr;
    ZBToolbarButtonPanel *m_pColorTabs = nullptr;
    QStackedWidget *m_pColorStack = nullptr;
    QString m_strFillColor;
    int m_nContentHeight = 0;
};

#endif
