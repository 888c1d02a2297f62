// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/linkdialoglook.h"

namespace PanelForge {

LinkDialogLook LinkDialogLook::forEdition(const QString &appName, int fontHeight)
{
    LinkDialogLook look;
    look.lumora = appName == QLatin1String("Lumora");
    look.green = appName.compare(QLatin1String("Slatewise"), Qt::CaseInsensitive) == 0;
    look.accent = look.green ? QStringLiteral("#3aa501") : QStringLiteral("#da3b01");
    const QString font = QString::number(fontHeight);
    look.tabStyle = QStringLiteral("QToolButton{border:0.5px solid #cfcfcf;background-color:#f2f2f2;color #333333;font-size:%1px;color:#333333;}"
                                   "QToolButton:checked{border:NO;background-color:white;color:%2}")
                        .arg(font, look.accent);
    look.buttonStyle = QStringLiteral("QToolButton{border:1px solid #cfcfcf;background-color:white;border-radius:2px;font-size:%1px;color:#333333;}"
                                      "QToolButton:checked{border:1px solid %2;color:%2;}")
                           .arg(font, look.accent);
    look.toolStyle = QStringLiteral("QToolButton{border:NO;background-color:white;color #333333;font-size:%1px}"
                                    "QToolButton:checked{border:1px solid %2;background-color:white;color:%2;}")
                         .arg(font, look.accent);
    look.comboStyle = QStringLiteral("QComboBox{border:1px solid #cfcfcf;font-size:%1px;border-radius:3px}QComboBox::drop-down{border:0px}"
                                     "QComboBox QAbstractItemView{selection-color:#ffffff;selection-background-color:%2;}")
                          .arg(font, look.accent);
    look.listStyle = QStringLiteral("QListView::item {font-size:%1px; border-bottom: 5px solid white; margin:0px; }"
                                    "QListView::item:selected {color: %2;}")
                         .arg(font, look.accent);
    return look;
}

}
