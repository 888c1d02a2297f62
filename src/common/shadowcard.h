// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SHADOWCARD_H
#define SHADOWCARD_H

class QFrame;
class QWidget;

namespace PanelForge {

// Slatewise's floating look: a white, rounded card 5 pixels inside
// `window` with a soft black shadow around it, the window itself
// translucent. Size the window first; the card is returned for its layout.
QFrame *addShadowCard(QWidget *window);

}

#endif
