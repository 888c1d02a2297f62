// SPDX-License-Identifier: LGPL-2.1-or-later
#include "demopointer.h"
#include "demoregistry.h"
#include "demowindow.h"

#include "exampleapplication.h"
#include "examplecontextmenuhost.h"
#include "exampleobjectproperties.h"
#include "exampleprimitiveitem.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// A canvas with a rectangle, a text and a group: a click selects (Ctrl
// adds), a right click on a selected object opens the context menu of the
// selection beside that object, a double click follows an object's link
// (the rectangle's opens a web page, the text's shows its text). The
// menu's property commands change the objects; each shows its link.
class ContextMenuCanvas : public QWidget
{
public:
    ContextMenuCanvas(DemoWindow &window, QWidget *parent)
        : QWidget(parent)
        , m_host(new ExampleContextMenuHost(window.app(), this))
    {
        window.logMenuHost(m_host);
        // The menu's commands change the objects; show them changed.
        connect(window.app()->commandTarget(), &RecordingCommandTarget::commandProcessed, this, QOverload<>::of(&QWidget::update));
        addObject(QStringLiteral("rectangle"), QStringLiteral("Rectangle"), QRectF(60, 70, 160, 100), &ExampleObjectProperties::addRectangleProperties);
        addObject(QStringLiteral("text"), QStringLiteral("Text"), QRectF(260, 70, 160, 60), &ExampleObjectProperties::addTextProperties);
        addObject(QStringLiteral("group"), QStringLiteral("ZBGroupItem"), QRectF(460, 70, 160, 100), &ExampleObjectProperties::addRectangleProperties);
        m_objects.front()->setParameter(QStringLiteral("InteractiveType"), QStringLiteral("ACTION_OPENWEB"));
        m_objects.front()->setParameter(QStringLiteral("InteractiveValue"), QStringLiteral("https://example.org/lesson"));
        m_objects.at(1)->setParameter(QStringLiteral("InteractiveType"), QStringLiteral("ACTION_TOOLTIP"));
        m_objects.at(1)->setParameter(QStringLiteral("InteractiveValue"),
                                      QCoreApplication::translate("DemoHost", "The angles of a triangle add up to 180°."));
    }

    // Selects the rectangle and the text and opens their menu, as a right
    // click on the rectangle would.
    void openForFirstTwo()
    {
        select({m_objects.at(0).get(), m_objects.at(1).get()});
        openMenu(m_objects.at(0).get());
    }

    // The rectangle's menu, then a click on its entry `id`: the link entry
    // opens the link dialog, a colour or width entry its picker.
    void openRectangleEntry(const QString &id)
    {
        select({m_objects.at(0).get()});
        openMenu(m_objects.at(0).get());
        QMenu *menu = m_host->menu();
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->property("ID").toString() == id)
                DemoPointer::click(menu, menu->actionGeometry(action).center());
        }
    }

    // The text's link followed, as a double click on it does: its text
    // pop-up opens.
    void followTextLink()
    {
        select({m_objects.at(1).get()});
        m_host->followLink(m_objects.at(1).get(), this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawText(QRect(20, 20, width() - 40, 30), Qt::AlignLeft,
                         QCoreApplication::translate("DemoHost", "Click selects (Ctrl adds), a right click on a selected object "
                                                                 "opens its menu, a double click follows its link."));
        for (const auto &object : m_objects) {
            const bool selected = m_selection.contains(object.get());
            painter.setPen(QPen(selected ? QColor(0x3a, 0xa5, 0x01) : QColor(Qt::black), selected ? 3 : 1));
            painter.drawRect(object->bounds());
            painter.drawText(object->bounds(), Qt::AlignCenter, object->id());
            const QString link = object->getParameters(QStringLiteral("InteractiveType")).toString();
            if (!link.isEmpty()) {
                const QRectF below(object->bounds().bottomLeft() + QPointF(0, 4), QSizeF(object->bounds().width() + 40, 20));
                const QString value = object->getParameters(QStringLiteral("InteractiveValue")).toString().simplified();
                painter.drawText(below, Qt::AlignLeft | Qt::TextSingleLine,
                                 painter.fontMetrics().elidedText(link + QStringLiteral(": ") + value, Qt::ElideRight, int(below.width())));
            }
        }
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (ExamplePrimitiveItem *hit = objectAt(event->pos()))
            m_host->followLink(hit, this);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        ExamplePrimitiveItem *hit = objectAt(event->pos());
        if (event->button() == Qt::LeftButton) {
            if (!(event->modifiers() & Qt::ControlModifier))
                m_selection.clear();
            if (hit && !m_selection.contains(hit))
                m_selection << hit;
            update();
        } else if (event->button() == Qt::RightButton && hit && m_selection.contains(hit)) {
            openMenu(hit);
        }
    }

private:
    using Filler = void (*)(ExamplePrimitiveItem *);

    void select(const QVector<IZBPrimitiveItem *> &objects)
    {
        m_selection = objects;
        update();
    }

    void addObject(const QString &id, const QString &type, const QRectF &bounds, Filler fill)
    {
        m_objects.push_back(std::make_unique<ExamplePrimitiveItem>(id, type, bounds));
        fill(m_objects.back().get());
    }

    ExamplePrimitiveItem *objectAt(const QPoint &pos) const
    {
        for (const auto &object : m_objects) {
            if (object->bounds().contains(pos))
                return object.get();
        }
        return nullptr;
    }

    void openMenu(ExamplePrimitiveItem *clicked)
    {
        QVector<ExamplePrimitiveItem *> selection;
        for (IZBPrimitiveItem *item : qAsConst(m_selection))
            selection << static_cast<ExamplePrimitiveItem *>(item);
        m_host->openMenu(this, selection, clicked->bounds().toRect());
    }

    std::vector<std::unique_ptr<ExamplePrimitiveItem>> m_objects;
    QVector<IZBPrimitiveItem *> m_selection;
    ExampleContextMenuHost *m_host;
};

ContextMenuCanvas *showCanvas(DemoWindow &window)
{
    // Teaching mode keeps only order, drag clone and delete; preparation
    // shows the whole menu.
    if (window.app()->frame()->getParameters(QStringLiteral("frameMode")).toString() != QLatin1String("ID_MODE_PREPARE")) {
        window.app()->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
        window.log(QStringLiteral("frame mode: ID_MODE_PREPARE"));
    }
    QWidget *canvas = window.centralWidget();
    const QString name = QStringLiteral("contextMenuCanvas");
    // Made here and named, so this is the only widget of that name.
    auto *view = static_cast<ContextMenuCanvas *>(canvas->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly));
    if (!view) {
        view = new ContextMenuCanvas(window, canvas);
        view->setObjectName(name);
    }
    view->setGeometry(canvas->rect());
    view->setAutoFillBackground(true);
    view->show();
    view->raise();
    return view;
}

void openContextMenu(DemoWindow &window)
{
    showCanvas(window)->openForFirstTwo();
    window.log(QStringLiteral("The menu's link entry opens the link dialog; double-click an object to follow its link."));
}

// After the menu has shown, so that the click lands on a laid-out entry.
void openRectangleEntry(DemoWindow &window, const char *id)
{
    ContextMenuCanvas *view = showCanvas(window);
    const QString entry = QLatin1String(id);
    QTimer::singleShot(0, view, [view, entry]() { view->openRectangleEntry(entry); });
}

}

static const DemoRegistration contextMenu({QStringLiteral("contextmenu"), QStringLiteral("Object context menu"), &openContextMenu});
static const DemoRegistration link({QStringLiteral("link"), QStringLiteral("Link dialog"),
                                    [](DemoWindow &window) { openRectangleEntry(window, "ID_ZB_ITEM_LINK"); }});
static const DemoRegistration textLink({QStringLiteral("textlink"), QStringLiteral("Text link pop-up"),
                                        [](DemoWindow &window) { showCanvas(window)->followTextLink(); }});
static const DemoRegistration colourPicker({QStringLiteral("colorpicker"), QStringLiteral("Colour picker (line colour)"),
                                            [](DemoWindow &window) { openRectangleEntry(window, "ID_ZB_ITEM_LINE_COLOR"); }});
static const DemoRegistration widthPicker({QStringLiteral("linewidthpicker"), QStringLiteral("Line-width picker"),
                                           [](DemoWindow &window) { openRectangleEntry(window, "ID_ZB_ITEM_LINE_WIDTH"); }});
