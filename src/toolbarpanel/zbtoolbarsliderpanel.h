// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBTOOLBARSLIDERPANEL_H
#define ZBTOOLBARSLIDERPANEL_H

#include <QString>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class QHBoxLayout;
class QLabel;
class QSlider;

// The value row of the pop-ups: a grey ring with a dot whose radius shows
// the value, a horizontal slider and the value as a number. The owner
// connects the slider's own signals and shows new values itself.
//
// Slider map keys: "FontColor" ("#333333"), "BackgroundColor" ("#f0f0f0"),
// "RadiusSize" (ring radius; 0 or less: no ring), "CircleColor" ("#3aa501",
// dot and slider accent), "SliderMaximum", "SliderMinimum", "SliderID" (the
// command the slider serves; "ID_lineWidthBg" lets the layout size the
// slider). The text size is the frame's "frameFontHeight".
class ZBToolbarSliderPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ZBToolbarSliderPanel(QWidget *parent);

    // Must come before init, which reads the frame through it.
    void setIZBApplication(IZBApplication *app);
    void init(const QVariantMap &map);
    void setPanelBackgroundColor(const QString &color);
    void retranslateUi();

    // Shows `value` in the number and as the dot's radius.
    void showValue(int value);

    QSlider *slider() const { return m_pSlider; }
    QLabel *valueLabel() const { return m_pValueLabel; }
    QLabel *dotLabel() const { return m_pDotLabel; }
    int radiusSize() const { return m_setRadiusSize; }
    QString circleColor() const { return m_setCircleColor; }
    // The map given to init, kept whole.
    QVariantMap parameters() const { return m_mapParameters; }

protected:
    void getInitParameters(QVariantMap map);

private:
    QSlider *m_pSlider = nullptr;
    QLabel *m_pValueLabel = nullptr;
    QLabel *m_pDotLabel = nullptr;
    QString m_setCircleColor;
    int m_setRadiusSize = 0;
    int m_nHalfHeight = 15;
    QVariantMap m_mapParameters;
    int m_setFontSize = 0;
    QString m_setFontColor;
    QString m_setBackgroundColor;
    int m_setSliderMaximum = 0;
    int m_setSliderMinimum = 0;
    int m_nInitialValue = 0;
    QWidget *m_pParent = nullptr;
    QLabel *m_pRingLabel = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
    IZBApplication *m_pIApp = nullptr;
};

#endif
