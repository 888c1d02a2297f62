// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/toolbarpushbutton.h"

#include "common/checkedpicture.h"
#include "common/popupanchor.h"

#include <QPixmap>

#include <utility>

namespace {

bool isPickerText(const QString &text)
{
    return text == QLatin1String("setcolorbtn") || text == QLatin1String("setlinebtn");
}

}

toolbarPushButton::toolbarPushButton(QWidget *parent, QString text, QString icon, QString id)
    : QPushButton(parent)
    , m_strID(std::move(id))
    , m_strText(std::move(text))
    , m_strIcon(std::move(icon))
{
    setStyleSheet(QStringLiteral("QPushButton{border-radius:0px;}"));
}

void toolbarPushButton::init(const QVariantMap &map)
{
    m_mapInit = map;
    setText(m_strText);
    setFlat(true);

    const QString path = QStringLiteral("%1%2/%3.%4")
                             .arg(map.value(QStringLiteral("imageDir")).toString(), QStringLiteral("other"),
                                  m_strIcon, QStringLiteral("png"));
    const QPixmap pixmap = PanelForge::CheckedPicture::pixmap(path);
    setIcon(pixmap);
    setIconSize(pixmap.size());

    if (isPickerText(m_strText)) {
        setText(QString());
        setFlat(false);
    }
    // A second init must not report every click twice.
    connect(this, &QPushButton::clicked, this, &toolbarPushButton::signalClickedButton, Qt::UniqueConnection);
}

void toolbarPushButton::signalClickedButton()
{
    if (m_strID.startsWith(QLatin1String("Setup")) || isPickerText(m_strText))
        emit clickPushbutton(m_strID, PopupAnchor::shortForm(this));
}
