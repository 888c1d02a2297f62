// SPDX-License-Identifier: LGPL-2.1-or-later
#include "common/shadowcard.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>

namespace PanelForge {

QFrame *addShadowCard(QWidget *window)
{
    auto *card = new QFrame(window);
    card->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(255, 255, 255);border-radius:5px}"));
    card->setGeometry(5, 5, window->width() - 10, window->height() - 10);
    window->setAttribute(Qt::WA_TranslucentBackground);
    auto *effect = new QGraphicsDropShadowEffect(card);
    effect->setOffset(0, 0);
    effect->setColor(Qt::black);
    effect->setBlurRadius(10);
    card->setGraphicsEffect(effect);
    return card;
}

}
