// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleeraserhost.h"

#include "examplepenboxhost.h"
#include "startup_widget/ovmmaintoolbar.h"
#include "zbtoolbardeletewidget.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Connects the toolbar's eraser button to the eraser pop-up and remembers the eraser in use. The
// toolbar path marks the remembered kind in the pop-up and shows it; the pop-up path stores the
// new kind and width, marks the button and emits eraserApplied. Both paths share the kind, so
// reopening the pop-up shows the last choice.
const QString kEraserButton = QStringLiteral("IDR_ITEM_DELETE");
const QString kDeletePixel = QStringLiteral("ID_ITEM_DELETE_PIXEL");
const QString kDeleteItem = QStringLiteral("ID_ITEM_DELETE_ITEM");

}

ExampleEraserHost::ExampleEraserHost(OVMMainToolbar *toolbar, ZBToolbarDeleteWidget *popup, QObject *parent)
    : QObject(parent)
    , m_popup(popup)
    , m_strKind(kDeletePixel)
{
    // The toolbar is optional; without one, nothing here opens the pop-up, but its commands still
    // arrive.
    if (toolbar)
        connect(toolbar, &OVMMainToolbar::signalClickButton, this, &ExampleEraserHost::onToolbarCommand);
    connect(popup, &ZBToolbarDeleteWidget::signalClickButton, this, &ExampleEraserHost::onEraserCommand);
}

QVariantMap ExampleEraserHost::eraserSpec(const QString &appName)
{
    // The comparison is exact and case-sensitive; any other application name gets the second
    // colour.
    const QString accent = appName == QLatin1String("Lumora") ? QStringLiteral("#da3b01") : QStringLiteral("#3aa501");
    return {{QStringLiteral("Button"), QVariantMap{{QStringLiteral("IDList"), QStringList{kDeletePixel, kDeleteItem}},
                                                   {QStringLiteral("Column"), 2},
                                                   {QStringLiteral("ToolBtnStyle"), int(Qt::ToolButtonTextUnderIcon)}}},
            {QStringLiteral("Slider"), QVariantMap{{QStringLiteral("RadiusSize"), 15},
                                                   {QStringLiteral("SliderMinimum"), 1},
                                                   {QStringLiteral("SliderMaximum"), 15},
                                                   {QStringLiteral("SliderID"), kDeletePixel},
                                                   {QStringLiteral("CircleColor"), accent},
                                                   {QStringLiteral("BackgroundColor"), QStringLiteral("#ffffff")}}},
            {QStringLiteral("Title"), QVariantMap{{QStringLiteral("TitleID"), kEraserButton},
                                                  {QStringLiteral("CloseBtnID"), QStringLiteral("ID_POPUP_CLOSE")},
                                                  {QStringLiteral("BackgroundColor"), QStringLiteral("#ffffff")}}},
            {QStringLiteral("ShadowEffect"), true}};
}

void ExampleEraserHost::onToolbarCommand(const QString &id, const QVariantMap &anchor)
{
    // The toolbar sends its other buttons through the same signal. The pop-up is held by a guarded
    // pointer and may have been destroyed by now.
    if (id != kEraserButton || !m_popup)
        return;
    // The kind is marked before the pop-up is shown, so it appears with the current eraser already
    // chosen.
    m_popup->slotCurrentDeleteButton(m_strKind);
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen, a fixed 800 by 600 area still gives the placement a rectangle to work in.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    m_popup->move(ExamplePenBoxHost::placeBeside(anchor, m_popup->size(), available));
    m_popup->show();
    m_popup->raise();
    m_popup->activateWindow();
}

void ExampleEraserHost::onEraserCommand(const QString &id, const QVariantMap &params)
{
    // Other ids from the pop-up must not replace the stored kind, which has to stay one of the two
    // erasers.
    if (id != kDeletePixel && id != kDeleteItem)
        return;
    // For example, a pixel command with width 8 followed by an object command with width 64 leaves
    // the width at 8, and the second signal carries the object kind with 8.
    m_strKind = id;
    // The object eraser's map is the button's anchor, whose "width" is the
    // button's.
    if (id == kDeletePixel && params.contains(QStringLiteral("width")))
        m_nWidth = params.value(QStringLiteral("width")).toInt();
    if (m_popup)
        m_popup->slotBtnChecked(id);
    // Emitted after the fields and the pop-up are updated, so a slot reading eraserKind() or
    // eraserWidth() sees the new values. The width is 0 until a pixel command brings one.
    emit eraserApplied(m_strKind, m_nWidth);
}
