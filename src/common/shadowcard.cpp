#include "common/shadowcard.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>

namespace PanelForge {

QFrame *addShadowCard(QWidget *box)
{
    auto *card = new QFrame(box);
    card->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(255, 255, 255);border-radius:5px}"));
    card->setGeometry(5, 5, box->width() - 10, box->height() - 10);
    box->setAttribute(Qt::WA_TranslucentBackground);
    auto *effect = new QGraphicsDropShadowEffect(card);
    effect->setOffset(0, 0);
    effect->setColor(Qt::black);
    effect->setBlurRadius(10);
    card->setGraphicsEffect(effect);
    return card;
}

}
