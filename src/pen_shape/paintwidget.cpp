// SPDX-License-Identifier: LGPL-2.1-or-later
#include "paintwidget.h"

#include "common/checkedpicture.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRect>

#include <climits>

namespace {

const QLatin1String penWidthFrame("m_PenWidthFrame");
const QLatin1String fluorescentFrame("m_FluorescentFrame");
const QLatin1String textureWidthFrame("m_TextureWidthFrame");

// A key without a value counts as absent.
QVariant specValue(const QVariantMap &spec, const QString &key, const QVariant &fallback)
{
    const QVariant value = spec.value(key);
    return value.isValid() ? value : fallback;
}

// Values below 3 show as 2; a widget wider than 32 pixels has the larger
// circle box, so the value grows by 30 % to fill it over the same slider range.
int scaledValue(int value, int fixWidth)
{
    const int s = value < 3 ? 2 : value;
    if (fixWidth <= 32)
        return s;
    const double scaled = s + s * 0.3;
    return scaled >= double(INT_MAX) ? INT_MAX : int(scaled);
}

// The texture is a picture the user chose: anything larger is refused
// before it is decoded.
constexpr qint64 kMaxTexturePixels = 64LL * 1024 * 1024;

QPen previewPen(int width, const QString &color)
{
    return QPen(QBrush(QColor(color)), width);
}

} // namespace

paintWidget::paintWidget(QWidget *parent)
    : QWidget(parent)
    , m_iconSize(-1, -1)
    , m_fixSize(-1, -1)
    , m_offset(-1, -1)
{
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void paintWidget::init(QVariantMap spec)
{
    m_params = spec;
    m_strID = m_params.value(QStringLiteral("ID")).toString();
    m_iconSize = specValue(m_params, QStringLiteral("m_setIconSize"), QSize(30, 30)).toSize();
    m_fixSize = m_params.value(QStringLiteral("m_setFixSize")).toSize();
    // An absent size is the invalid -1 x -1, which leaves the widget 0 x 0.
    setFixedSize(m_fixSize.expandedTo(QSize(0, 0)));
    m_offset = QSize(qRound((m_fixSize.width() - m_iconSize.width()) * 0.5),
                     qRound((m_fixSize.height() - m_iconSize.height()) * 0.5));
    m_strDirPath = m_params.value(QStringLiteral("m_setDirPath")).toString();
    m_strColor = specValue(m_params, QStringLiteral("m_setColor"), QStringLiteral("#3aa501")).toString();
    m_strBackColor = specValue(m_params, QStringLiteral("m_setBackColor"), QStringLiteral("#ffffff")).toString();
    m_nValue = specValue(m_params, QStringLiteral("m_nValue"), 30).toInt();
    update();
}

QVariantMap paintWidget::getParams() const
{
    return m_params;
}

void paintWidget::onValueChanged(int value)
{
    m_nValue = scaledValue(value, m_fixSize.width());
    m_params.insert(QStringLiteral("m_nValue"), m_nValue);
    update();
}

void paintWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    // Nothing fits into an empty circle box.
    if (m_iconSize.isEmpty())
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_strID == penWidthFrame)
        paintPenWidth(painter);
    else if (m_strID == fluorescentFrame)
        paintFluorescent(painter);
    else if (m_strID == textureWidthFrame)
        paintTextureWidth(painter);
}

QRect paintWidget::circleBox() const
{
    return QRect(QPoint(m_offset.width(), m_offset.height()), m_iconSize);
}

int paintWidget::discDiameter() const
{
    return qBound(0, m_nValue, m_iconSize.width());
}

// A pen as thick as the radius fills the whole circle box.
void paintWidget::paintWholeBox(QPainter &painter, const QString &color) const
{
    const QRect box = circleBox();
    painter.setPen(previewPen(box.width() / 2, color));
    painter.drawEllipse(box.x() + box.width() / 4, box.y() + box.height() / 4, box.width() / 2, box.height() / 2);
}

// A ring in the background colour leaves a centred disc of the value's diameter.
void paintWidget::paintOutsideDisc(QPainter &painter) const
{
    painter.setPen(previewPen(m_iconSize.width() - discDiameter(), m_strBackColor));
    painter.drawEllipse(circleBox());
}

void paintWidget::paintOutline(QPainter &painter) const
{
    painter.setPen(previewPen(2, QStringLiteral("#969696")));
    painter.drawEllipse(circleBox());
}

void paintWidget::paintPenWidth(QPainter &painter) const
{
    paintWholeBox(painter, m_strColor);
    paintOutsideDisc(painter);
    // A white disc on a light background needs an edge to be seen.
    if (m_strColor == QLatin1String("#ffffff")) {
        const QRect box = circleBox();
        const int v = discDiameter();
        painter.setPen(previewPen(1, QStringLiteral("#cfcfcf")));
        painter.drawEllipse(box.x() + (box.width() - v) / 2, box.y() + (box.height() - v) / 2, v, v);
    }
    paintOutline(painter);
}

void paintWidget::paintFluorescent(QPainter &painter) const
{
    paintOutline(painter);
    // The value is the opacity in percent; the painter caps it at 1.0.
    painter.setOpacity(m_nValue / 100.0);
    paintWholeBox(painter, m_strColor);
}

void paintWidget::paintTextureWidth(QPainter &painter) const
{
    const QRect box = circleBox();
    // A missing or unreadable file gives a null pixmap, which draws nothing.
    painter.drawPixmap(box, texture());
    paintOutsideDisc(painter);
    // Covers the corners of the image outside the circle.
    painter.setPen(previewPen(10, m_strBackColor));
    painter.drawEllipse(box.adjusted(-5, -5, 5, 5));
    paintOutline(painter);
}

const QPixmap &paintWidget::texture() const
{
    const QSize size = circleBox().size();
    const QDateTime modified = QFileInfo(m_strDirPath).lastModified();
    if (m_strDirPath == m_texturePath && size == m_textureSize && modified == m_textureTime)
        return m_texture;
    m_texturePath = m_strDirPath;
    m_textureSize = size;
    m_textureTime = modified;
    m_texture = QPixmap();
    if (m_strDirPath.isEmpty())
        return m_texture;

    // Decoded at the box's size, as the painter would have stretched it.
    m_texture = QPixmap::fromImage(PanelForge::CheckedPicture::read(
        m_strDirPath, PanelForge::PictureLimit::pixels(kMaxTexturePixels), [size](const QSize &) { return size; }));
    return m_texture;
}
