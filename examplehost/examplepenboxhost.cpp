// SPDX-License-Identifier: LGPL-2.1-or-later
#include "examplepenboxhost.h"

#include "pen_shape/brushrecord.h"
#include "pen_shape/zbpenboxview.h"
#include "startup_widget/ovmmaintoolbar.h"

#include <QFont>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

// Keeps the pen state shared by the main toolbar and the pen box. Toolbar ids arrive in
// onToolbarCommand(), which switches the pen, switches to a tool, or opens the box with the kept
// lists and record. A record sent by the box replaces the kept one in onBrush(). In both
// directions activatePen() tells the toolbar which pen is active. initPenBox() belongs before the
// first opening, since it fills the picture lists and the starting values that depend on them.
const QString kPenBox = QStringLiteral("IDR_MAIN_TOOLBAR_PEN_BOX");
const QString kCurBrush = QStringLiteral("CurBrush");
// Used for the record's "CurBrush" as well as for the first active module, so the two agree from
// the start.
const QString kStartPen = QStringLiteral("ID_ITEM_STROKE_SMOOTH");

// Toolbar tools that are active modules without being pens.
bool isTool(const QString &id)
{
    return id == QLatin1String("ID_ITEM_STROKE_SELECT") || id == QLatin1String("ID_SLIDE_TRANSFORMER_ROVE");
}

// The first picture of a gallery list, the add entry left out.
QString firstPicture(const QVariantList &list)
{
    // The add entry is known by the end of its path, which must match what initMap() writes. An
    // empty list, or one with only that entry, gives an empty string.
    for (const QVariant &entry : list) {
        const QString value = entry.toMap().value(QStringLiteral("value")).toString();
        if (!value.endsWith(QLatin1String("qml/add.png")))
            return value;
    }
    return QString();
}

} // namespace

ExamplePenBoxHost::ExamplePenBoxHost(OVMMainToolbar *toolbar, ZBPenBoxView *penBox, QObject *parent)
    : QObject(parent)
    , m_toolbar(toolbar)
    , m_penBox(penBox)
    // The box chooses no pen until it gets a record: without one, a first
    // colour would belong to no pen.
    , m_record(startRecord(QString(), QString(), QString()))
    , m_strModule(kStartPen)
    , m_strPen(kStartPen)
{
    connect(toolbar, &OVMMainToolbar::signalClickButton, this, &ExamplePenBoxHost::onToolbarCommand);
    connect(penBox, &ZBPenBoxView::signalSetCurrentBrush, this, &ExamplePenBoxHost::onBrush);
    // Passing this as the context ends the connection when the host is destroyed. A kind other
    // than "stamp" replaces the texture list.
    connect(penBox, &ZBPenBoxView::signalSetListTexture, this, [this](const QVariantList &list, const QString &kind) {
        (kind == QLatin1String("stamp") ? m_stamps : m_textures) = list;
    });
    // The toolbar's pen button knows nothing until the host reports the
    // active module.
    activatePen(m_strModule);
}

QPoint ExamplePenBoxHost::placeBeside(const QVariantMap &anchor, const QSize &size, const QRect &available)
{
    // A key missing from the anchor map reads as 0.
    const int x = anchor.value(QStringLiteral("x")).toInt();
    const int y = anchor.value(QStringLiteral("y")).toInt();
    const int width = anchor.value(QStringLiteral("width")).toInt();
    const int height = anchor.value(QStringLiteral("height")).toInt();
    // Centres the pop-up on the button: x 100, width 40 and a pop-up 200 wide give 100 + 20 - 100
    // = 20. A position other than "top", a missing one included, opens it below.
    QPoint pos(x + width / 2 - size.width() / 2,
               anchor.value(QStringLiteral("position")).toString() == QLatin1String("top") ? y - size.height()
                                                                                              : y + height);
    // QRect::right() is the last column inside, hence the + 1: for a screen 800 wide starting at 0
    // it is 799, so a pop-up 200 wide may start at 600 at most. For a pop-up wider than the screen
    // that limit would fall below the left edge; qMax() prevents this, because qBound() needs its
    // minimum not to exceed its maximum.
    pos.setX(qBound(available.left(), pos.x(), qMax(available.left(), available.right() - size.width() + 1)));
    // The same rule for the height; a pop-up taller than the screen keeps its top edge visible.
    pos.setY(qBound(available.top(), pos.y(), qMax(available.top(), available.bottom() - size.height() + 1)));
    return pos;
}

void ExamplePenBoxHost::showBeside(QWidget *popup, const QVariantMap &anchor, const QSize &size)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // primaryScreen() is null when there is no screen, so a fixed area stands in for it.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    popup->move(placeBeside(anchor, size, available));
    popup->show();
    popup->raise();
    popup->activateWindow();
}

QJsonObject ExamplePenBoxHost::startRecord(const QString &texture, const QString &stamp, const QString &language)
{
    const auto pen = [](const QString &color, int width) {
        return QJsonObject{{QStringLiteral("Color"), color}, {QStringLiteral("Width"), width}};
    };
    QJsonObject smooth = pen(QStringLiteral("#333333"), 5);
    smooth.insert(QStringLiteral("DashStyle"), 1);
    QJsonObject freehand = pen(QStringLiteral("#213faf"), 5);
    freehand.insert(QStringLiteral("RecognitionTime"), 0);
    QJsonObject highlighter = pen(QStringLiteral("#fce51d"), 20);
    highlighter.insert(QStringLiteral("Opacity"), 0.5);
    QJsonObject laser = pen(QStringLiteral("#eb4849"), 6);
    laser.insert(QStringLiteral("BlinkTime"), 2);
    QJsonObject brushTip = pen(QStringLiteral("#333333"), 8);
    brushTip.insert(QStringLiteral("Cap"), QStringLiteral("ID_ZB_EDIT_STROKE_PAI01"));
    QJsonObject stampPen = pen(QStringLiteral("#333333"), 20);
    stampPen.insert(QStringLiteral("Stamp"), stamp);
    // "HWTime" is a string while "HWPixelSize" is a number, so readers must treat them
    // differently. The font is the application's default family.
    const QJsonObject handwriting{{QStringLiteral("Color"), QStringLiteral("#333333")},
                                  {QStringLiteral("bBold"), false},
                                  {QStringLiteral("bUnderLine"), false},
                                  {QStringLiteral("bItalic"), false},
                                  {QStringLiteral("Align"), QStringLiteral("ID_ITEM_TEXT_PARA_LEFT")},
                                  {QStringLiteral("HWPixelSize"), 14},
                                  {QStringLiteral("HWTime"), QStringLiteral("1.5")},
                                  {QStringLiteral("Font"), QFont().family()},
                                  {QStringLiteral("Lang"), language}};
    // This pen has a picture instead of a colour, so it is not built with pen().
    const QJsonObject texturePen{{QStringLiteral("DrawTexture"), texture}, {QStringLiteral("Width"), 20}};

    const QStringList pens = BrushRecord::penIds();
    // Paired by position with penIds(), so the order must follow that list; a swapped entry would
    // silently give a pen another pen's settings. The empty object leaves the sixth pen without
    // settings, and the loop below stops at the end of the shorter list.
    const QList<QJsonObject> settings{smooth, freehand, highlighter, laser, pen(QStringLiteral("#0186d5"), 10),
                                      QJsonObject(), handwriting, texturePen, brushTip, stampPen};
    QJsonObject record{{kCurBrush, kStartPen}};
    for (int i = 0; i < pens.size() && i < settings.size(); ++i)
        record.insert(pens.at(i), settings.at(i));
    return record;
}

QVariantMap ExamplePenBoxHost::initMap(const QString &imageDir)
{
    const auto gallery = [&imageDir](const QString &prefix, int count) {
        QVariantList list;
        for (int i = 1; i <= count; ++i) {
            // The two-argument arg() fills %1 and %2 together, leaving %3 for the number, which is
            // padded to two digits: i = 3 with the stamp prefix ends in
            // "ID_ZB_EDIT_STROKE_STAMP03.png".
            list << QVariantMap{{QStringLiteral("value"), QStringLiteral("%1qml/%2%3.png").arg(imageDir, prefix).arg(i, 2, 10, QLatin1Char('0'))},
                                {QStringLiteral("type"), QStringLiteral("up")}};
        }
        // The add entry differs from the pictures by its type "down", and firstPicture() skips it
        // by its file name.
        list << QVariantMap{{QStringLiteral("value"), imageDir + QStringLiteral("qml/add.png")}, {QStringLiteral("type"), QStringLiteral("down")}};
        return list;
    };
    return {{QStringLiteral("TextureList"), gallery(QStringLiteral("ID_ZB_EDIT_STROKE_TEXTURE"), 14)},
            {QStringLiteral("StampList"), gallery(QStringLiteral("ID_ZB_EDIT_STROKE_STAMP"), 8)},
            {QStringLiteral("LanguageList"), QStringList{QStringLiteral("zh_CN"), QStringLiteral("en_US")}}};
}

void ExamplePenBoxHost::initPenBox(const QVariantMap &params, const QString &language)
{
    m_textures = params.value(QStringLiteral("TextureList")).toList();
    m_stamps = params.value(QStringLiteral("StampList")).toList();
    // Without a language list, value(0) below gives an empty string instead of failing.
    const QStringList languages = params.value(QStringLiteral("LanguageList")).toStringList();
    // The picture pens start on the first picture the box will show.
    const QJsonObject start = startRecord(firstPicture(m_textures), firstPicture(m_stamps),
                                          languages.contains(language) ? language : languages.value(0));
    // Only the pens whose settings depend on the map are replaced. The others and "CurBrush" keep
    // their values, but calling this again resets these three.
    for (const QString &pen : {QStringLiteral("ID_ITEM_STROKE_TEXTURE"), QStringLiteral("ID_ITEM_STROKE_STAMP"),
                               QStringLiteral("ID_TOOL_HANDWRITINGRECO")})
        m_record.insert(pen, start.value(pen));
    if (m_penBox)
        m_penBox->init(params);
}

void ExamplePenBoxHost::onToolbarCommand(const QString &id, const QVariantMap &anchor)
{
    if (!m_penBox)
        return;
    if (BrushRecord::isPenId(id)) {
        // The kept record is handed to the box at the next opening, so its "CurBrush" has to
        // follow a switch made on the toolbar.
        m_record.insert(kCurBrush, id);
        activatePen(id);
        return;
    }
    if (isTool(id)) {
        // The pen button keeps the last pen and lets go of its check.
        m_strModule = id;
        // The two ids differ here, unlike in activatePen(): the first is the tool, the second
        // still the last pen.
        if (m_toolbar)
            emit m_toolbar->signalsUpdateBtnModuleState(id, m_strPen);
        return;
    }
    if (id != kPenBox)
        return;
    m_penBox->showPenbox({{QStringLiteral("TextureList"), m_textures},
                          {QStringLiteral("StampList"), m_stamps},
                          {QStringLiteral("DeviceLink"), true}});
    m_penBox->setJsonObj(m_record);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // Takes the larger of hint and current size in each direction, so a hint of 300 x 200 and a
    // size of 280 x 260 are placed as 300 x 260.
    m_penBox->move(placeBeside(anchor, m_penBox->sizeHint().expandedTo(m_penBox->size()), available));
    m_penBox->show();
    m_penBox->raise();
    m_penBox->activateWindow();
}

// The record replaces the kept one as a whole and is counted even without a "CurBrush"; in that
// case the active module and the last pen stay as they were.
void ExamplePenBoxHost::onBrush(const QJsonObject &record)
{
    m_record = record;
    ++m_nRecords;
    const QString pen = record.value(kCurBrush).toString();
    if (!pen.isEmpty())
        activatePen(pen);
    // Emitted after the update, so slots reading currentRecord() or activeModule() get the new
    // values.
    emit brushApplied(record);
}

// Sets module and pen together, even when the toolbar is gone. It leaves m_record alone, so
// callers see to "CurBrush" themselves.
void ExamplePenBoxHost::activatePen(const QString &pen)
{
    m_strModule = pen;
    m_strPen = pen;
    if (m_toolbar)
        emit m_toolbar->signalsUpdateBtnModuleState(pen, pen);
}
