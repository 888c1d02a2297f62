// SPDX-License-Identifier: LGPL-2.1-or-later
#include "examplelinkopener.h"

#include <QDesktopServices>
#include <QFileInfo>

// Checks a link before following it: open() first asks isAcceptable(), which for web and file
// links needs a valid result from addressOf(), and then hands that address to the opener. The
// other kinds are judged by their name or tool id alone.
const QStringList &ExampleLinkOpener::toolIds()
{
    static const QStringList ids{QStringLiteral("ID_TOOL_CURTAIN"), QStringLiteral("ID_TOOL_SPOTLIGHT"),
                                 QStringLiteral("ID_TOOL_SCREENCAPTURER"), QStringLiteral("ID_TOOL_CLOCK_TIMER")};
    return ids;
}

QUrl ExampleLinkOpener::addressOf(const QString &type, const QVariant &value)
{
    const QString text = value.toString();
    if (type == QLatin1String("ACTION_OPENWEB")) {
        // Strict parsing refuses malformed text instead of correcting it. "example.com" parses as
        // a path with no scheme, so the scheme test below turns it down.
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
            return url;
        return QUrl();
    }
    if (type == QLatin1String("ACTION_OPENFILE")) {
        // isFile() is false for folders as well as for missing paths.
        const QFileInfo file(text);
        if (!text.isEmpty() && file.isFile())
            return QUrl::fromLocalFile(file.absoluteFilePath());
    }
    return QUrl();
}

bool ExampleLinkOpener::isAcceptable(const QString &type, const QVariant &value)
{
    if (type == QLatin1String("ACTION_OPENWEB") || type == QLatin1String("ACTION_OPENFILE"))
        return addressOf(type, value).isValid();
    if (type == QLatin1String("ACTION_OPENTOOL"))
        return toolIds().contains(value.toString());
    return type == QLatin1String("ACTION_TOOLTIP") || type == QLatin1String("ACTION_GOTOSLIDE");
}

bool ExampleLinkOpener::open(const QString &type, const QVariant &value) const
{
    if (!isAcceptable(type, value))
        return false;
    const QUrl url = addressOf(type, value);
    // An accepted link without an address, such as a tooltip, counts as followed although no
    // opener is called.
    if (!url.isValid())
        return true;
    return m_urlOpener ? m_urlOpener(url) : QDesktopServices::openUrl(url);
}
