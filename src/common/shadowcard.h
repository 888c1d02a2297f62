#ifndef SHADOWCARD_H
#define SHADOWCARD_H

class QFrame;
class QWidget;

namespace PanelForge {

// A white card with rounded corners and a drop shadow, 5 pixels inside the
// pop-up `box`, which becomes see-through around it. The pop-up's
// layout goes on the card.
QFrame *addShadowCard(QWidget *box);

}

#endif
