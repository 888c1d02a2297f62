// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPCOMBOBOX_H
#define SETUPCOMBOBOX_H

#include <QComboBox>
#include <QString>

namespace PanelForge {

// The box's handler gets the text (or the data of role) of the entry that
// became current; a cleared box (index -1) reports nothing.
template <typename Handler>
void connectEntry(QComboBox *box, QObject *context, Handler handler, int role = Qt::DisplayRole)
{
    QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), context, [box, handler, role](int index) {
        if (index >= 0)
            handler(box->itemData(index, role).toString());
    });
}

// Selects the entry whose data (else text) is value; nothing when none has it.
inline void selectEntry(QComboBox *box, const QString &value)
{
    int index = box->findData(value);
    if (index < 0)
        index = box->findText(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

}

#endif
