// SPDX-License-Identifier: LGPL-2.1-or-later
#include "startuptoolbarfile.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/savefile.h"
#include "host/izbapplication.h"
#include "panelforgelog.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

const QString kRootTag = QStringLiteral("Lumora");
const QString kModeTag = QStringLiteral("Mode");
const QString kItemTag = QStringLiteral("item");
const QString kValue = QStringLiteral("value");
const QString kAnnotationMode = QStringLiteral("ID_SLIDE_NEW_TRANSPARENT");
// The attributes a rewritten item carries, nothing else: keys a drag
// payload brings along may not even be XML names.
const QString kItemKeys[] = {QStringLiteral("ID"), QStringLiteral("group"), QStringLiteral("show"),
                             QStringLiteral("showIndex"), QStringLiteral("tooltip")};

bool loadLayout(const QString &path, QDomDocument *doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcPanelForge) << "StartupToolbarFile: cannot open" << path;
        return false;
    }
    if (!doc->setContent(&file, false)) {
        qCDebug(lcPanelForge) << "StartupToolbarFile: cannot parse" << path;
        return false;
    }
    if (doc->documentElement().tagName() != kRootTag) {
        qCDebug(lcPanelForge) << "StartupToolbarFile: foreign root in" << path;
        return false;
    }
    return true;
}

// Only element children count: a comment or text before the first mode
// must neither hide the modes nor let a rewrite duplicate one.
QDomElement findMode(const QDomElement &root, const QString &mode)
{
    for (QDomElement e = root.firstChildElement(kModeTag); !e.isNull(); e = e.nextSiblingElement(kModeTag)) {
        if (e.attribute(kValue) == mode)
            return e;
    }
    return QDomElement();
}

// A file without any write permission is left alone even where the
// process could override that.
bool isWritableFile(const QFileInfo &info)
{
    const QFileDevice::Permissions writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & writeBits);
}

QByteArray serialise(const QDomDocument &doc)
{
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    // The document's own declaration overrides this where it names one.
    stream.setCodec("UTF-8");
    doc.save(stream, 4, QDomNode::EncodingFromDocument);
    stream.flush();
    return bytes;
}

} // namespace

StartupToolbarFile::StartupToolbarFile(const QString &configDir, const QString &appName)
    : m_strConfigDir(configDir)
    , m_strAppName(appName)
{
}

StartupToolbarFile StartupToolbarFile::forApplication(IZBApplication *app, const QString &appName)
{
    return StartupToolbarFile(PanelForge::frameValue(app, PanelForge::FrameKeys::ConfigDir), appName);
}

QString StartupToolbarFile::userPath() const
{
    // Without a configuration folder the name alone would be relative to
    // whatever the working directory is.
    if (m_strConfigDir.isEmpty())
        return QString();
    return m_strConfigDir + m_strAppName + QStringLiteral("_StartUp.xml");
}

QString StartupToolbarFile::defaultPath() const
{
    return defaultPathFor(m_strAppName);
}

QString StartupToolbarFile::readPath() const
{
    const QString user = userPath();
    if (!user.isEmpty() && QFileInfo(user).isFile())
        return user;
    return defaultPath();
}

QList<QVariantMap> StartupToolbarFile::readItems(const QString &mode, bool *ok) const
{
    const QString path = readPath();
    qCDebug(lcPanelForge) << "StartupToolbarFile::readItems" << path << mode;
    if (ok)
        *ok = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcPanelForge) << "StartupToolbarFile: cannot open" << path;
        return {};
    }
    // One pass over the file, which is still read to its end: a document
    // that does not parse gives no items, as a whole document would.
    QXmlStreamReader xml(&file);
    xml.setNamespaceProcessing(false);
    QList<QVariantMap> items;
    int depth = 0;
    bool modeSeen = false;
    bool inMode = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (depth == 1)
                inMode = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (depth == 1 && xml.qualifiedName() != kRootTag) {
            qCDebug(lcPanelForge) << "StartupToolbarFile: foreign root in" << path;
            return {};
        }
        // The first matching mode among the root's element children; its
        // element children are the items, whatever their tag.
        if (depth == 2 && !modeSeen && xml.qualifiedName() == kModeTag
            && xml.attributes().value(kValue) == mode) {
            modeSeen = true;
            inMode = true;
        } else if (depth == 3 && inMode) {
            items.append(itemMap(xml.attributes()));
        }
    }
    if (xml.hasError()) {
        qCDebug(lcPanelForge) << "StartupToolbarFile: cannot parse" << path << xml.errorString();
        return {};
    }
    if (ok)
        *ok = true;
    return items;
}

bool StartupToolbarFile::writeItems(const QString &mode, const QVariantList &items) const
{
    const QString path = userPath();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        qCDebug(lcPanelForge) << "StartupToolbarFile::writeItems: no user's copy" << path;
        return false;
    }
    QDomDocument doc;
    if (!loadLayout(path, &doc))
        return false;
    if (!isWritableFile(info)) {
        qCWarning(lcPanelForge) << "StartupToolbarFile::writeItems: read-only, not saved:" << path;
        return false;
    }

    QDomElement root = doc.documentElement();
    const QDomElement old = findMode(root, mode);
    if (!old.isNull())
        root.removeChild(old);

    QDomElement modeElement = doc.createElement(kModeTag);
    modeElement.setAttribute(kValue, mode);
    for (const QVariant &entry : items) {
        const QVariantMap map = entry.toMap();
        QDomElement item = doc.createElement(kItemTag);
        for (const QString &key : kItemKeys)
            item.setAttribute(key, map.value(key).toString());
        modeElement.appendChild(item);
    }
    root.appendChild(modeElement);

    // Characters XML cannot carry would leave a file that no longer reads;
    // the old one is kept instead.
    const QByteArray bytes = serialise(doc);
    if (!QDomDocument().setContent(bytes, false)) {
        qCDebug(lcPanelForge) << "StartupToolbarFile::writeItems: result would not parse" << path;
        return false;
    }
    return PanelForge::saveFile(path, bytes);
}

QString StartupToolbarFile::defaultPathFor(const QString &appName)
{
    if (appName == QLatin1String("Slatewise"))
        return QStringLiteral(":/startup_widget/Slatewise_StartUp.xml");
    return QStringLiteral(":/startup_widget/Lumora_StartUp.xml");
}

QVariantMap StartupToolbarFile::itemMap(const QXmlStreamAttributes &item)
{
    const QString id = item.value(QStringLiteral("ID")).toString();
    QVariantMap map;
    map.insert(QStringLiteral("showIndex"), item.value(QStringLiteral("showIndex")).toString());
    map.insert(QStringLiteral("show"), item.value(QStringLiteral("show")).toString());
    map.insert(QStringLiteral("ID"), id);
    map.insert(QStringLiteral("group"), item.value(QStringLiteral("group")).toString());
    map.insert(QStringLiteral("tooltip"), PanelForge::identifierText(id));
    return map;
}

bool StartupToolbarFile::isPlainIdentifier(const QString &id)
{
    if (id.isEmpty())
        return false;
    for (const QChar c : id) {
        const ushort u = c.unicode();
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
        if (!plain)
            return false;
    }
    return true;
}

int StartupToolbarFile::columnLimit(const QString &mode, int itemCount, int columns)
{
    if (mode == kAnnotationMode)
        return qMax(1, itemCount);
    return qMax(1, columns);
}
