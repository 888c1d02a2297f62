// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demofilemenu.h"

#include "exampleapplication.h"
#include "filemenu.h"

namespace DemoFileMenu {

ZBFileMenu *create(QWidget *parent, ExampleApplication *app, const QStringList &subjects, bool full)
{
    auto *menu = new ZBFileMenu(parent);
    menu->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    menu->setIZBApplication(app);
    QVariantMap map{{QStringLiteral("SubjectIDList"), subjects}};
    if (full) {
        map.insert(QStringLiteral("IDList"),
                   QStringList{QStringLiteral("ID_ZB_FILE_OPEN"), QStringLiteral("ID_ZB_FILE_SAVE"),
                               QStringLiteral("ID_MENUITEM_FILE"), QStringLiteral("ID_ZB_FILE_PRINT"),
                               QStringLiteral("IDR_ZB_SENDMAIL"), QStringLiteral("ID_SUBJECT_NAMES"),
                               QStringLiteral("IDR_SETUP"), QStringLiteral("ID_CUSTOMIZE_CONFIGURATION_INTERFACE"),
                               QStringLiteral("ID_SYSTEM_EXIT")});
        map.insert(QStringLiteral("FileIDList"),
                   QStringList{QStringLiteral("ID_ZB_FILE_SAVEAS"), QStringLiteral("IDR_ZB_FILE_IMPORT"),
                               QStringLiteral("IDR_ZB_FILE_EXPORT"), QStringLiteral("ID_ZB_FILE_CLOUD_OPEN"),
                               QStringLiteral("ID_ZB_FILE_CLOUD_SAVE")});
        map.insert(QStringLiteral("printList"),
                   QStringList{QStringLiteral("ID_ZB_FILE_PRINT_CURRENT"), QStringLiteral("ID_ZB_FILE_PRINT_ALL")});
    } else {
        map.insert(QStringLiteral("IDList"), QStringList{QStringLiteral("ID_SUBJECT_NAMES")});
    }
    menu->init(map);
    return menu;
}

void show(ZBFileMenu *menu, const QPoint &pos, bool above)
{
    const QSize size = menu->sizeHint();
    menu->move(above ? pos - QPoint(0, size.height()) : pos);
    menu->show();
    menu->raise();
    menu->activateWindow();
}

}
