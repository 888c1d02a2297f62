// SPDX-License-Identifier: LGPL-2.1-or-later
#include "examplecontextmenuhost.h"

#include "exampleapplication.h"
#include "exampleobjectcommands.h"
#include "menuwidgets/menudynamicwidget.h"
#include "menuwidgets/settingtextlink.h"

// Opens the context menu for a selection and follows the links of objects. A menu command is first
// sent to the command target and, unless it carries its own "items", then applied to the selection
// the menu was opened with. Links are checked first, then shown in a text pop-up or passed to the
// link opener. Refusals are reported by signals.
ExampleContextMenuHost::ExampleContextMenuHost(ExampleApplication *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
}

QVariantMap ExampleContextMenuHost::pageRange() const
{
    QVariantMap range;
    const QStringList ids = m_app->presentation()->slideIds();
    // Pages count from 1 while the list counts from 0. The map sorts its keys as text, so with ten
    // slides "10" comes before "2".
    for (int i = 0; i < ids.size(); ++i)
        range.insert(QString::number(i + 1), ids.at(i));
    return range;
}

MenuDynamic *ExampleContextMenuHost::openMenu(QWidget *parent, const QVector<ExamplePrimitiveItem *> &selection, const QRect &box)
{
    // At most one menu exists per host. The guarded pointer is null if the old menu has already
    // gone, and deleting null does nothing.
    delete m_menu;
    m_menu = new MenuDynamic(parent);
    m_menu->setIZBFrame(m_app->frame());
    m_menu->init({});
    QVector<IZBPrimitiveItem *> items;
    for (ExamplePrimitiveItem *object : selection)
        items << object;
    m_menu->setObjItems(items);
    m_menu->setPageRange(pageRange());
    // The lambda holds its own copy of the list, so a later change of selection doesn't redirect
    // the commands. It copies pointers only, so the objects must outlive the menu's use.
    connect(m_menu, &MenuDynamic::signalClickButton, this, [this, selection](const QString &id, const QVariantMap &params) {
        m_app->commandTarget()->processCommand(id, params);
        // Group and ungroup carry their objects; the rest are property
        // commands on the menu's selection.
        if (!params.contains(QStringLiteral("items")) && !ExampleObjectCommands::apply(id, selection))
            emit commandRefused(id);
        // True is returned even after a refusal, which only commandRefused reports.
        return true;
    });
    connect(m_menu, &MenuDynamic::signalProcessCommand, this, [this](const QString &id, const QVariantMap &params) {
        return m_app->commandTarget()->processCommand(id, params);
    });
    // The anchor is in global coordinates, so the box's corner is converted from the parent's; the
    // width needs no conversion.
    const QPoint topLeft = parent->mapToGlobal(box.topLeft());
    const QVariantMap anchor{{QStringLiteral("x"), topLeft.x()}, {QStringLiteral("y"), topLeft.y()}, {QStringLiteral("width"), box.width()}};
    m_menu->popup(m_menu->getShowTopLeft(QRectF(QPointF(0, 0), QSizeF(m_menu->sizeHint())), anchor));
    return m_menu;
}

bool ExampleContextMenuHost::followLink(ExamplePrimitiveItem *object, QWidget *parent)
{
    const QString type = object->getParameters(QStringLiteral("InteractiveType")).toString();
    const QVariant value = object->getParameters(QStringLiteral("InteractiveValue"));
    // An object without a link returns false silently, whereas a refused link also emits
    // linkFollowed with false.
    if (type.isEmpty())
        return false;
    if (!ExampleLinkOpener::isAcceptable(type, value)) {
        emit linkFollowed(type, value, false);
        return false;
    }
    // A text link has nothing to open outside the host, so it bypasses the opener.
    if (type == QLatin1String("ACTION_TOOLTIP")) {
        auto *popup = new SettingTextLink(parent);
        popup->init({{QStringLiteral("imageDir"), m_app->frame()->getParameters(QStringLiteral("imageDir"))}});
        popup->setTextValue(value.toString());
        popup->show();
        popup->activateWindow();
    } else if (!m_opener.open(type, value)) {
        emit linkFollowed(type, value, false);
        return false;
    }
    emit linkFollowed(type, value, true);
    return true;
}
