// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLECONTEXTMENUHOST_H
#define EXAMPLECONTEXTMENUHOST_H

#include "examplelinkopener.h"
#include "menuwidgets/menudynamicwidget.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVariantMap>
#include <QVector>

class ExampleApplication;
class ExamplePrimitiveItem;
class QWidget;

// The host's side of the object context menu and of links. The host makes
// one menu per opening, for the objects selected then, with the
// presentation's pages for page links. Every command of the menu goes to
// the host's command target; a property command is then carried out on the
// objects the menu was opened for. Following a link opens what it names
// through the link opener, a text link in the text pop-up.
class ExampleContextMenuHost : public QObject
{
    Q_OBJECT
public:
    explicit ExampleContextMenuHost(ExampleApplication *app, QObject *parent = nullptr);

    // Makes the menu of `selection` as a child of `parent` and opens it
    // beside `box` (in `parent`'s coordinates); the menu made before goes.
    MenuDynamic *openMenu(QWidget *parent, const QVector<ExamplePrimitiveItem *> &selection, const QRect &box);
    // The menu opened last; null when none or when it has gone.
    MenuDynamic *menu() const { return m_menu; }

    // Page numbers ("1", "2", ...) to the presentation's slide ids.
    QVariantMap pageRange() const;

    // Follows `object`'s link; a text link opens the text pop-up over
    // `parent`. False when the object has none or the link is refused.
    bool followLink(ExamplePrimitiveItem *object, QWidget *parent);
    ExampleLinkOpener *linkOpener() { return &m_opener; }

Q_SIGNALS:
    // A property command that no object of the menu's selection took.
    void commandRefused(const QString &command);
    // A link was followed (`followed` true) or refused.
    void linkFollowed(const QString &type, const QVariant &value, bool followed);

private:
    ExampleApplication *m_app;
    QPointer<MenuDynamic> m_menu;
    ExampleLinkOpener m_opener;
};

#endif
