// SPDX-License-Identifier: LGPL-2.1-or-later
#include "toolbarpanel/zbtoolbarsliderpanel.h"

#include "common/framekeys.h"
#include "panelforgelog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace {

// Builds a row of ring, slider and number from a map, and shows a given value in the number and
// the dot. init lets getInitParameters read the map and fill in defaults, then creates the
// widgets, lays them out and shows the middle of the range through showValue. Nothing here links
// the slider's movement to showValue, and showValue does not move the slider, so the two agree
// only while the owner passes values on.
const QString kLineWidthBg = QStringLiteral("ID_lineWidthBg");
const int kValueLabelWidth = 40;

QString dotSheet(const QString &color, int radius)
{
    // A square label with sides of twice the radius is drawn as a full circle by this border
    // radius, so showValue must size the dot to match.
    return QStringLiteral("QLabel{background-color: %1; border-radius: %2px;}").arg(color).arg(radius);
}

}

ZBToolbarSliderPanel::ZBToolbarSliderPanel(QWidget *parent)
    : QWidget(parent)
    , m_pParent(parent)
{
    // The background comes from a style sheet on a plain QWidget.
    setAttribute(Qt::WA_StyledBackground);
}

void ZBToolbarSliderPanel::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBToolbarSliderPanel::getInitParameters(QVariantMap map)
{
    m_setFontSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    m_setFontColor = map.value(QStringLiteral("FontColor")).toString();
    m_setBackgroundColor = map.value(QStringLiteral("BackgroundColor")).toString();
    m_setRadiusSize = map.value(QStringLiteral("RadiusSize")).toInt();
    m_setCircleColor = map.value(QStringLiteral("CircleColor")).toString();
    m_setSliderMaximum = map.value(QStringLiteral("SliderMaximum")).toInt();
    m_setSliderMinimum = map.value(QStringLiteral("SliderMinimum")).toInt();
    qCDebug(lcPanelForge) << "ZBToolbarSliderPanel::getInitParameters" << m_setFontSize << m_setFontColor
                          << m_setBackgroundColor << m_setRadiusSize << m_setCircleColor << m_setSliderMinimum
                          << m_setSliderMaximum;

    if (m_setFontSize == 0) {
        qCDebug(lcPanelForge) << "ZBToolbarSliderPanel: font size 12";
        m_setFontSize = 12;
    }
    if (m_setFontColor.isEmpty()) {
        qCDebug(lcPanelForge) << "ZBToolbarSliderPanel: font colour #333333";
        m_setFontColor = QStringLiteral("#333333");
    }
    if (m_setBackgroundColor.isEmpty()) {
        qCDebug(lcPanelForge) << "ZBToolbarSliderPanel: background #f0f0f0";
        m_setBackgroundColor = QStringLiteral("#f0f0f0");
    }
    if (m_setCircleColor.isEmpty()) {
        qCDebug(lcPanelForge) << "ZBToolbarSliderPanel: circle colour #3aa501";
        m_setCircleColor = QStringLiteral("#3aa501");
    }
    if (m_setSliderMaximum <= m_setSliderMinimum)
        qCDebug(lcPanelForge) << "ZBToolbarSliderPanel: maximum" << m_setSliderMaximum << "not above minimum" << m_setSliderMinimum;
    // Half the height of the number and the slider: a ring radius of 20 makes them 40 high, and
    // without a ring they are 30.
    m_nHalfHeight = m_setRadiusSize > 0 ? m_setRadiusSize : 15;
    setPanelBackgroundColor(m_setBackgroundColor);
}

// Meant for one call per panel: each call creates new child widgets, and Qt refuses a second
// layout on the same widget.
void ZBToolbarSliderPanel::init(const QVariantMap &map)
{
    m_mapParameters = map;
    getInitParameters(map);
    const int radius = m_setRadiusSize;
    // Integer division truncates toward zero, as the middle value should.
    m_nInitialValue = (m_setSliderMaximum + m_setSliderMinimum) / 2;
    const bool lineWidthBg = map.value(QStringLiteral("SliderID")).toString() == kLineWidthBg;

    // Created even when the radius is 0 or less, because the dot is its child and showValue needs
    // the dot. Hiding the ring further down then hides the dot with it.
    m_pRingLabel = new QLabel(this);
    m_pRingLabel->setFixedSize(2 * qMax(radius, 0), 2 * qMax(radius, 0));
    m_pRingLabel->setStyleSheet(QStringLiteral("QLabel{border-radius:%1px;border:1px solid #969696}").arg(radius));

    m_pDotLabel = new QLabel(m_pRingLabel);

    m_pValueLabel = new QLabel(this);
    m_pValueLabel->setFixedSize(kValueLabelWidth, 2 * m_nHalfHeight);
    m_pValueLabel->setAlignment(Qt::AlignCenter);
    m_pValueLabel->setStyleSheet(QStringLiteral("QLabel{font-size: %1px;color: %2;}").arg(m_setFontSize).arg(m_setFontColor));

    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setRange(m_setSliderMinimum, m_setSliderMaximum);
    // Follows setRange, since a slider clamps its value to the range it has at that moment.
    m_pSlider->setValue(m_nInitialValue);
    m_pSlider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{background-color:grey;border:0px solid %1;height:6px;margin:0px 0px;left:12px;right:12px;}"
                       "QSlider::handle:horizontal{background-color:white;border:3px solid %2;border-radius:13px;width:20;height:20;margin:-10px -2px -10px -2px;}"
                       "QSlider::sub-page:horizontal{background-color:%3;}QSlider::add-page:horizontal{width:0px;}")
            .arg(m_setCircleColor, m_setCircleColor, m_setCircleColor));
    if (lineWidthBg) {
        m_pSlider->setFixedHeight(m_pValueLabel->height());
    } else {
        // The parent's width is read once, so the slider does not follow later resizing. A parent
        // 400 wide with radius 20 gives 400 - 40 - 40 - 30 = 290, and a narrow parent gives 0
        // instead of a negative width.
        const int parentWidth = m_pParent ? m_pParent->width() : width();
        m_pSlider->setFixedSize(qMax(0, parentWidth - 2 * radius - m_pValueLabel->width() - 30), m_pValueLabel->height());
    }

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(2);
    if (radius > 0) {
        qCDebug(lcPanelForge) << "ZBToolbarSliderPanel: ring of radius" << radius;
        m_pLayout->addWidget(m_pRingLabel, 0, Qt::AlignCenter);
        m_pLayout->addWidget(m_pSlider);
        m_pLayout->addWidget(m_pValueLabel);
        if (lineWidthBg)
            m_pLayout->setContentsMargins(0, 0, 0, 0);
        else
            m_pLayout->setContentsMargins(20, 10, 10, 10);
    } else {
        m_pRingLabel->hide();
        m_pLayout->addWidget(m_pSlider);
        m_pLayout->addWidget(m_pValueLabel);
        m_pLayout->setContentsMargins(10, 10, 10, 10);
    }
    showValue(m_nInitialValue);
}

void ZBToolbarSliderPanel::showValue(int value)
{
    // Before init there are no labels; the number and the dot are created together, so this one
    // check covers both.
    if (!m_pValueLabel)
        return;
    m_pValueLabel->setText(QString::number(value));
    m_pDotLabel->setFixedSize(2 * qMax(value, 0), 2 * qMax(value, 0));
    // Centres the dot in the ring, whose coordinates it uses as a child: with radius 20 and value
    // 6, a 12 by 12 dot sits at 14, 14 and its centre at 20, 20. A value above the radius gives a
    // negative offset, and the ring label clips what sticks out.
    m_pDotLabel->move(m_setRadiusSize - value, m_setRadiusSize - value);
    m_pDotLabel->setStyleSheet(dotSheet(m_setCircleColor, value));
}

void ZBToolbarSliderPanel::setPanelBackgroundColor(const QString &color)
{
    setStyleSheet(QStringLiteral("ZBToolbarSliderPanel{background-color: %1;}").arg(color));
}

// The row's one text is a number, which showValue writes untranslated, so a language change leaves
// nothing to renew.
void ZBToolbarSliderPanel::retranslateUi()
{
}
