// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/popupchrome.h"

#include "common/checkedpicture.h"
#include "common/shadowcard.h"
#include "panelforgelog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace PopupChrome {

QPixmap picture(const QString &path)
{
    // Icons come from the application's image folder, which users may fill.
    return PanelForge::CheckedPicture::pixmap(path, PanelForge::CheckedPicture::kPictureSide);
}

QToolButton *addCommandButton(QWidget *parent, const QString &id, const QSize &size, const QString &iconPath,
                              const QSize &iconSize, const QString &styleSheet)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setProperty("ID", id);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFixedSize(size);
    button->setIcon(picture(iconPath));
    button->setIconSize(iconSize);
    button->setStyleSheet(styleSheet);
    return button;
}

QString clickedCommand(const QObject *sender)
{
    if (!qobject_cast<const QToolButton *>(sender))
        return QString();
    const QString id = sender->property("ID").toString();
    qCDebug(lcPanelForge) << "btnPanelClicked:" << id;
    return id;
}

QToolButton *addCloseButton(QWidget *parent, QWidget *popup, const QString &imageDir, int fontHeight)
{
    auto *button = new QToolButton(parent);
    const QPixmap icon = picture(QStringLiteral("%1%2/%3.%4").arg(imageDir, QStringLiteral("other"),
                                                                   QStringLiteral("ID_SYSTEM_SETUP_CLOSE"),
                                                                   QStringLiteral("png")));
    button->setIcon(icon);
    button->setIconSize(icon.size());
    button->setFixedSize(fontHeight + 10, fontHeight + 10);
    QObject::connect(button, &QToolButton::clicked, popup, &QWidget::close);
    return button;
}

QFrame *addLumoraTitleBar(QWidget *parent, int fontHeight)
{
    auto *bar = new QFrame(parent);
    bar->setFixedHeight(fontHeight + 30);
    bar->setStyleSheet(QStringLiteral("QFrame{background-color: #da3b01;}"));
    new QHBoxLayout(bar);
    return bar;
}

QFrame *addSlatewiseCard(QWidget *window, const QString &styleSheet)
{
    QFrame *card = PanelForge::addShadowCard(window);
    card->setStyleSheet(styleSheet);
    return card;
}

QFrame *addSeparator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("QFrame{background-color:#cfcfcf;}"));
    return line;
}

}
