// SPDX-License-Identifier: LGPL-2.1-or-later
#include "toolbarfixture.h"

#include "startup_widget/startuptoolbarfile.h"
#include "startup_widget/zbmovebutton.h"

#include <QDir>
#include <QFile>
#include <QImage>

// Gives an example application temporary image and configuration folders, and writes the icons and
// layouts that belong there. The path helpers name the same two folders as the frame's settings.
// The free functions work on a built toolbar, finding a button by the ID in its "XMLData"
// property.
ToolbarFixture::ToolbarFixture()
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("images/64_64")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("config")));
    // filePath() adds no trailing separator, so it is appended here.
    m_app.frame()->setParameters(QStringLiteral("imageDir"), m_dir.filePath(QStringLiteral("images")) + '/');
    m_app.frame()->setParameters(QStringLiteral("configDir"), m_dir.filePath(QStringLiteral("config")) + '/');
    m_app.frame()->setDesktopWidth(1920);
}

QString ToolbarFixture::imagePath(const QString &id) const
{
    return m_dir.filePath(QStringLiteral("images/64_64/") + id + QStringLiteral(".png"));
}

QString ToolbarFixture::configPath(const QString &name) const
{
    return m_dir.filePath(QStringLiteral("config/") + name);
}

bool ToolbarFixture::writeIcon(const QString &id)
{
    QImage image(24, 12, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    return image.save(imagePath(id));
}

QString ToolbarFixture::writeLayout(const QString &edition, const QByteArray &bytes)
{
    const QString path = configPath(edition + QStringLiteral("_StartUp.xml"));
    QFile file(path);
    // A partial write is reported like a failed open, by an empty path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString ToolbarFixture::copyDefaultLayout(const QString &edition)
{
    QFile embedded(StartupToolbarFile::defaultPathFor(edition));
    // An embedded layout that cannot be opened gives an empty path, as a failed write does.
    if (!embedded.open(QIODevice::ReadOnly))
        return QString();
    return writeLayout(edition, embedded.readAll());
}

QString toolbarCommandId(const QObject *button)
{
    // A null button, a missing property and a map without "ID" all give an empty string.
    return button ? button->property("XMLData").toMap().value(QStringLiteral("ID")).toString() : QString();
}

ZBMoveButton *toolbarButton(const QWidget &widget, const QString &id)
{
    // The search covers all descendants, not just direct children. An empty `id` would match the
    // first button without an identifier.
    for (ZBMoveButton *button : widget.findChildren<ZBMoveButton *>()) {
        if (toolbarCommandId(button) == id)
            return button;
    }
    return nullptr;
}
