// SPDX-License-Identifier: LGPL-2.1-or-later
#include "canvasplaceholder.h"

#include "demowindow.h"
#include "exampleapplication.h"

#include <QLabel>

namespace DemoHost {

QLabel *showCanvasPlaceholder(DemoWindow &window, const QString &text, const QRect &geometry)
{
    auto *placeholder = new QLabel(text, window.centralWidget());
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setFrameShape(QFrame::Box);
    placeholder->setStyleSheet(QStringLiteral("QLabel{background-color: rgba(58,165,1,40);}"));
    placeholder->setGeometry(geometry);
    placeholder->show();
    return placeholder;
}

QVariant storeSubject(DemoWindow &window, const QString &subject)
{
    const QString key = QStringLiteral("frameSubject");
    ExampleFrame *frame = window.app()->frame();
    const QVariant previous = frame->getParameters(key);
    frame->setParameters(key, subject);
    window.log(QStringLiteral("subject: %1").arg(subject));
    return previous;
}

}
