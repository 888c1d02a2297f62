// SPDX-License-Identifier: LGPL-2.1-or-later
#include "startup_widget/toolbarbuttons.h"

#include "common/framesetting.h"
#include "common/toolbuttonicons.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QObject>
#include <QToolButton>
#include <QVariantMap>

namespace ToolbarButtons {

QString commandId(const QObject *button)
{
    if (!button)
        return QString();
    return button->property("XMLData").toMap().value(QStringLiteral("ID")).toString();
}


QString iconPath(const QString &imageDir, const QString &id)
{
    return QStringLiteral("%1%2/%3.%4").arg(imageDir, QStringLiteral("64_64"), id, QStringLiteral("png"));
}

void loadIcon(QToolButton *button, const QString &path, const QSize &size)
{
    const QPixmap pixmap = setToolButtonIcons(path, size);
    if (!pixmap.isNull())
        button->setIcon(pixmap);
    button->setIconSize(size);
}

namespace {

// Every toolbar build and language switch elides the same few labels at
// the same widths; measuring them is a good part of a build.
QString elided(const QFont &font, const QString &text, int width)
{
    static QHash<QString, QString> cache;
    const QString key = font.key() + QLatin1Char('\n') + QString::number(width) + QLatin1Char('\n') + text;
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    // Labels are a bounded set; a host cycling through endless texts
    // only starts the cache afresh.
    if (cache.size() >= 4096)
        cache.clear();
    const QString result = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    cache.insert(key, result);
    return result;
}

}

void setLabel(QToolButton *button, const QString &text)
{
    button->setToolTip(text);
    button->setText(elided(button->font(), text, button->width() - 2));
}

void setTextUnderIcon(QToolButton *button, const QString &id, int fontHeight)
{
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont font = QApplication::font();
    // A frame without a font height keeps the application's size.
    if (fontHeight > 0)
        font.setPixelSize(fontHeight);
    button->setFont(font);
    // Measured in the font it is shown in.
    setLabel(button, PanelForge::identifierText(id));
}

}
