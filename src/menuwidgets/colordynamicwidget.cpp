// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/colordynamicwidget.h"

#include "common/toolbuttonicons.h"
#include "menuwidgets/pickertables.h"
#include "panelforgelog.h"

#include <QColor>
#include <QGridLayout>
#include <QToolButton>

namespace {

// Lays out the pen palette as a grid of buttons, each with its colour as style sheet background
// and as the "varColor" property. init builds the grid from its map, showObjCurrentStatus marks
// the button that fits a given value by comparing it with that property, and reportChoice sends a
// chosen value out as signalSetNewColor.
const QString kTransparent = QStringLiteral("transparent");

// Qt 5 compares a colour with a string differently depending on which side
// holds which, so both sides are read as colours first.
QColor asColor(const QVariant &value)
{
    // A name Qt cannot read gives an invalid colour, which the comparison in showObjCurrentStatus
    // leaves out.
    if (value.type() == QVariant::String)
        return QColor(value.toString());
    return value.value<QColor>();
}

}

ColorDynamicWidget::ColorDynamicWidget(QWidget *parent)
    : DynamicPickerBox(parent)
{
}

void ColorDynamicWidget::init(const QVariantMap &map)
{
    m_mapInit = map;
    m_nColumns = 6;
    int rows = 3;
    const int side = map.value(QStringLiteral("btnWidth"), 32).toInt();
    m_bShape = map.value(QStringLiteral("isShape"), false).toBool();
    const bool isOther = map.value(QStringLiteral("isOther"), false).toBool();

    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("QGroupBox{border:no;}"));

    QStringList colors;
    for (const char *color : penColorPalette)
        colors << QLatin1String(color);
    if (m_bShape)
        colors << kTransparent;
    // Taken after the transparent entry is added, so the row count and the end of the grid include
    // it.
    m_nCount = colors.size();

    const int column = map.value(QStringLiteral("Column")).toInt();
    if (isOther && column > 0) {
        m_nColumns = column;
        // Rounds up so that a part-filled last row counts: 13 colours at 5 per row give (13 + 4) /
        // 5 = 3 rows.
        rows = (m_nCount + m_nColumns - 1) / m_nColumns;
        setFixedSize(m_nColumns * side, rows * side);
    } else {
        if (isOther)
            qCDebug(lcPanelForge) << "ColorDynamicWidget: Column" << column << "keeps six per row";
        // At a side of 32 this is 192 by 64, or 192 by 96 with the transparent button. rows stays
        // 3 either way; without that button the third row ends at its first index, past the last
        // colour.
        setFixedSize(6 * side, (m_bShape ? 3 : 2) * side);
    }
    setLayout(grid);

    const QString imageDir = map.value(QStringLiteral("imageDir")).toString();
    const QString sheet = QStringLiteral("QToolButton{border:1px solid #dbdbdb;background-color:%1;color:#333333;}")
                          + QString(48, QLatin1Char(' '))
                          + QStringLiteral("QToolButton:checked{border:3px solid #58b919;outline:#00FF00 dotted thick;}");
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < m_nColumns; ++col) {
            const int index = row * m_nColumns + col;
            if (index >= m_nCount)
                break;
            const QString &color = colors.at(index);
            QToolButton *button = addButton(index, QSize(side, side), sheet.arg(color));
            if (!button)
                break;
            if (color.compare(kTransparent, Qt::CaseInsensitive) == 0) {
                // Kept as the name, not a QColor; asColor turns it into a colour with alpha 0 when
                // buttons are compared.
                button->setProperty("varColor", kTransparent);
                const QString folder = QStringLiteral("%1%2/").arg(imageDir, QStringLiteral("64_64"));
                const QString icon = QStringLiteral("%1%2.%3").arg(folder, QStringLiteral("ID_MENUITEM_TRANS"), QStringLiteral("png"));
                qCDebug(lcPanelForge) << "strIcon:" << icon;
                button->setIcon(setToolButtonIcons(icon, QSize(side, side)));
                button->setIconSize(QSize(side, side));
            } else {
                button->setProperty("varColor", QColor(color));
            }
            grid->addWidget(button, row, col);
        }
    }
}

void ColorDynamicWidget::showObjCurrentStatus(QVariant value)
{
    const QColor color = asColor(value);
    qCDebug(lcPanelForge) << "ColorDynamicWidget::showObjCurrentStatus" << value;
    qCDebug(lcPanelForge) << "r,g,b:" << color.red() << color.green() << color.blue() << color.alpha();
    m_varCurrent = value;

    QString hexName;
    // A colour with partial alpha equals no opaque button, as QColor compares alpha too, so its
    // red, green and blue are also kept as text: (235, 72, 73) at alpha 128 gives "#EB4849". arg()
    // fills the lowest placeholder left, so %2 takes red.
    if (color.isValid() && color.alpha() != 255) {
        hexName = QStringLiteral("#%2%3%4")
                      .arg(color.red(), 2, 16, QLatin1Char('0'))
                      .arg(color.green(), 2, 16, QLatin1Char('0'))
                      .arg(color.blue(), 2, 16, QLatin1Char('0'))
                      .toUpper();
        qCDebug(lcPanelForge) << "strTmp:" << hexName;
    }
    markMatching([&](const QToolButton *button) {
        const QVariant own = button->property("varColor");
        const QColor ownColor = asColor(own);
        if (color.isValid() && ownColor.isValid() && ownColor == color)
            return true;
        // An opaque QColor reads as "#rrggbb" in lower case, hence the comparison without case.
        // The empty check matters because every string contains the empty one, and each button
        // would match.
        return !hexName.isEmpty() && own.toString().contains(hexName, Qt::CaseInsensitive);
    });
}

const char *ColorDynamicWidget::valueProperty() const
{
    // Has to stay the name that init writes and showObjCurrentStatus reads.
    return "varColor";
}

void ColorDynamicWidget::reportChoice(const QVariant &value)
{
    emit signalSetNewColor(value);
}
