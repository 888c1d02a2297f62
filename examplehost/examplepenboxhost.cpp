#include "examplepenboxhost.h"

#include "pen_shape/zbpenboxview.h"
#include "startup_widget/ovmmaintoolbar.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace {

const QString kPenBox = QStringLiteral("IDR_MAIN_TOOLBAR_PEN_BOX");
const QString kCurBrush = QStringLiteral("CurBrush");
const QString kStartPen = QStringLiteral("ID_ITEM_STROKE_SMOOTH");

bool isPen(const QString &id)
{
    return id.startsWith(QLatin1String("ID_ITEM_STROKE_")) || id == QLatin1String("ID_ITEM_GEOMETRY_FREEHAND")
        || id == QLatin1String("ID_TOOL_HANDWRITINGRECO");
}

} // namespace

ExamplePenBoxHost::ExamplePenBoxHost(OVMMainToolbar *toolbar, ZBPenBoxView *penBox, QObject *parent)
    : QObject(parent)
    , m_toolbar(toolbar)
    , m_penBox(penBox)
    // The box chooses no pen until it gets a record: without one, a first
    // colour would belong to no pen.
    , m_record{{kCurBrush, kStartPen},
               {kStartPen, QJsonObject{{QStringLiteral("Color"), QStringLiteral("#333333")},
                                       {QStringLiteral("Width"), 5},
                                       {QStringLiteral("DashStyle"), 1}}}}
    , m_strModule(kStartPen)
{
    connect(toolbar, &OVMMainToolbar::signalClickButton, this, &ExamplePenBoxHost::onToolbarCommand);
    connect(penBox, &ZBPenBoxView::signalSetCurrentBrush, this, &ExamplePenBoxHost::onBrush);
    connect(penBox, &ZBPenBoxView::signalSetListTexture, this, [this](const QVariantList &list, const QString &kind) {
        (kind == QLatin1String("stamp") ? m_stamps : m_textures) = list;
    });
    // The toolbar's pen button knows nothing until the host reports the
    // active module.
    activatePen(m_strModule);
}

QPoint ExamplePenBoxHost::placeBeside(const QVariantMap &anchor, const QSize &size, const QRect &available)
{
    const int x = anchor.value(QStringLiteral("x")).toInt();
    const int y = anchor.value(QStringLiteral("y")).toInt();
    const int width = anchor.value(QStringLiteral("width")).toInt();
    const int height = anchor.value(QStringLiteral("height")).toInt();
    QPoint pos(x + width / 2 - size.width() / 2,
               anchor.value(QStringLiteral("position")).toString() == QLatin1String("top") ? y - size.height()
                                                                                              : y + height);
    pos.setX(qBound(available.left(), pos.x(), qMax(available.left(), available.right() - size.width() + 1)));
    pos.setY(qBound(available.top(), pos.y(), qMax(available.top(), available.bottom() - size.height() + 1)));
    return pos;
}

QVariantMap ExamplePenBoxHost::initMap(const QString &imageDir)
{
    const auto gallery = [&imageDir](const QString &prefix, int count) {
        QVariantList list;
        for (int i = 1; i <= count; ++i) {
            list << QVariantMap{{QStringLiteral("value"), QStringLiteral("%1qml/%2%3.png").arg(imageDir, prefix).arg(i, 2, 10, QLatin1Char('0'))},
                                {QStringLiteral("type"), QStringLiteral("up")}};
        }
        list << QVariantMap{{QStringLiteral("value"), imageDir + QStringLiteral("qml/add.png")}, {QStringLiteral("type"), QStringLiteral("down")}};
        return list;
    };
    return {{QStringLiteral("TextureList"), gallery(QStringLiteral("ID_ZB_EDIT_STROKE_TEXTURE"), 14)},
            {QStringLiteral("StampList"), gallery(QStringLiteral("ID_ZB_EDIT_STROKE_STAMP"), 8)},
            {QStringLiteral("LanguageList"), QStringList{QStringLiteral("zh_CN"), QStringLiteral("en_US")}}};
}

void ExamplePenBoxHost::initPenBox(const QVariantMap &params)
{
    m_textures = params.value(QStringLiteral("TextureList")).toList();
    m_stamps = params.value(QStringLiteral("StampList")).toList();
    if (m_penBox)
        m_penBox->init(params);
}

void ExamplePenBoxHost::onToolbarCommand(const QString &id, const QVariantMap &anchor)
{
    if (!m_penBox)
        return;
    if (isPen(id)) {
        m_record.insert(kCurBrush, id);
        activatePen(id);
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
    m_penBox->move(placeBeside(anchor, m_penBox->sizeHint().expandedTo(m_penBox->size()), available));
    m_penBox->show();
    m_penBox->raise();
    m_penBox->activateWindow();
}

void ExamplePenBoxHost::onBrush(const QJsonObject &record)
{
    m_record = record;
    ++m_nRecords;
    const QString pen = record.value(kCurBrush).toString();
    if (!pen.isEmpty())
        activatePen(pen);
    emit brushApplied(record);
}

void ExamplePenBoxHost::activatePen(const QString &pen)
{
    m_strModule = pen;
    if (m_toolbar)
        emit m_toolbar->signalsUpdateBtnModuleState(pen, pen);
}
