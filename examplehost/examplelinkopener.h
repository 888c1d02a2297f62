// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLELINKOPENER_H
#define EXAMPLELINKOPENER_H

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>

// Follows an object's link ("InteractiveType", "InteractiveValue") the way
// the stand-in host does. The value is what a user typed, so only web
// addresses with http or https are opened, files only when they exist and
// only as local file addresses (never through a shell), and tools only from
// the four the link dialog offers.
class ExampleLinkOpener
{
public:
    // Opens an address like QDesktopServices::openUrl.
    using UrlOpener = std::function<bool(const QUrl &url)>;

    // The tool identifiers a tool link may name.
    static const QStringList &toolIds();

    // What the link would open; invalid when it is refused. Text, page and
    // tool links give no address.
    static QUrl addressOf(const QString &type, const QVariant &value);
    // Whether the link may be followed at all.
    static bool isAcceptable(const QString &type, const QVariant &value);

    // Follows the link: web and file links through the opener; false when
    // refused or when the opener fails.
    bool open(const QString &type, const QVariant &value) const;

    // An empty opener brings back QDesktopServices::openUrl.
    void setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }

private:
    UrlOpener m_urlOpener;
};

#endif
