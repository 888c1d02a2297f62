// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/zbpenboxview.h"

#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "common/initguard.h"
#include "common/shadowcard.h"
#include "host/izbapplication.h"
#include "panelforgelog.h"
#include "pen_shape/penboxgallery.h"
#include "pen_shape/zbpenboxpanel.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

const QString kValue = QStringLiteral("value");
const QString kType = QStringLiteral("type");

QString entryValue(const QVariant &entry)
{
    return entry.toMap().value(kValue).toString();
}

// Where the chooser starts: the user's pictures, or home when there is no
// such folder.
QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

// Writes a copy beside the target and renames it over the target only when
// complete, so that a failed copy leaves a file in the way as it was.
bool copyOver(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = in.read(buffer, sizeof buffer);
        if (read < 0 || (read > 0 && out.write(buffer, read) != read)) {
            // The temporary copy goes with `out`.
            out.cancelWriting();
            return false;
        }
        if (read == 0)
            break;
    }
    return out.commit();
}

} // namespace

// One of the two picture lists with its folder, the most entries it holds
// (the add entry counted) and the number of built-in entries at its start.
struct ZBPenBoxView::Gallery
{
    QVariantList *list = nullptr;
    QString folder;
    int limit = 0;
    int firstIndex = 0;
};

ZBPenBoxView::ZBPenBoxView(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    installEventFilter(this);
}

ZBPenBoxView::~ZBPenBoxView() = default;

void ZBPenBoxView::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ZBPenBoxView::init(const QVariantMap &params)
{
    if (!PanelForge::canInit(m_pIApp, "ZBPenBoxView::init"))
        return;
    m_params = params;
    m_listTexture = m_params.value(QStringLiteral("TextureList")).toList();
    m_listStamp = m_params.value(QStringLiteral("StampList")).toList();

    const QString imageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir);
    m_mapAddItem = {{kValue, imageDir + QStringLiteral("qml/add.png")}, {kType, QStringLiteral("down")}};
    // Without a configuration folder there is nowhere to keep copies, and a
    // bare "texture/" would point into the working folder.
    const QString configDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ConfigDir);
    m_strTextureDir = configDir.isEmpty() ? QString() : configDir + PenBoxGallery::forKind(QStringLiteral("texture"))->folderName();
    m_strStampDir = configDir.isEmpty() ? QString() : configDir + PenBoxGallery::forKind(QStringLiteral("stamp"))->folderName();

    const QString appName = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::AppName);
    QString circleColor, backgroundColor, selectColor, hoverColor;
    bool shadow = false;
    if (appName == QLatin1String("Lumora")) {
        circleColor = QStringLiteral("#da3b01");
        backgroundColor = QStringLiteral("#f0f0f0");
        selectColor = QStringLiteral("#b9b9b9");
        hoverColor = QStringLiteral("#8a8a8a");
    } else if (appName == QLatin1String("Slatewise")) {
        circleColor = QStringLiteral("#3aa501");
        backgroundColor = QStringLiteral("#ffffff");
        selectColor = QStringLiteral("#e5e5e5");
        hoverColor = QStringLiteral("#cfcfcf");
        const QVariant effect = m_params.value(QStringLiteral("ShadowEffect"));
        shadow = !effect.isValid() || effect.toBool();
        if (!effect.isValid())
            qCDebug(lcPanelForge) << "------!m_params[ShadowEffect].isValid()-------false";
    }

    const QString frameLanguage = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::Language);
    const QSize buttonSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    const int fontSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonFont);
    m_params.insert(QStringLiteral("m_setFontSize"), fontSize);
    m_params.insert(QStringLiteral("m_setIconSize"), buttonSize);
    m_params.insert(QStringLiteral("m_setDirPath"), imageDir);
    m_params.insert(QStringLiteral("m_setCircleColor"), circleColor);
    m_params.insert(QStringLiteral("m_setBackgroundColor"), backgroundColor);
    m_params.insert(QStringLiteral("m_setSelectColor"), selectColor);
    m_params.insert(QStringLiteral("m_setHoverColor"), hoverColor);
    m_params.insert(QStringLiteral("m_setFrameLanguage"), frameLanguage);
    m_params.insert(QStringLiteral("m_ShadowEffect"), shadow);

    // The panel, its frame and its connections are made once.
    if (m_pPenBoxPanel)
        return;
    // The panel is built where it stays: moving a built panel into the
    // card would polish each of its styled children again.
    QFrame *card = shadow ? PanelForge::addShadowCard(this) : nullptr;
    QWidget *holder = card ? static_cast<QWidget *>(card) : this;
    m_pPenBoxPanel = new ZBPenBoxPanel(holder);
    m_pPenBoxPanel->initSetUpPanel(m_params);
    if (card) {
        setFixedSize(m_pPenBoxPanel->size() + QSize(10, 10));
        card->setGeometry(5, 5, width() - 10, height() - 10);
    } else {
        setFixedSize(m_pPenBoxPanel->size());
    }
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPenBoxPanel);

    connect(m_pPenBoxPanel, &ZBPenBoxPanel::signalSetCurrentBrush, this, &ZBPenBoxView::signalSetCurrentBrush);
    connect(m_pPenBoxPanel, &ZBPenBoxPanel::signalRemoveTexture, this, &ZBPenBoxView::removeTexture);
    connect(m_pPenBoxPanel, &ZBPenBoxPanel::signalAppendTexture, this, &ZBPenBoxView::appendTexture);
}

void ZBPenBoxView::showPenbox(QVariantMap params)
{
    m_listStamp = params.value(QStringLiteral("StampList")).toList();
    m_listTexture = params.value(QStringLiteral("TextureList")).toList();
    m_bDeviceLink = params.value(QStringLiteral("DeviceLink")).toBool();
    m_bOpenFileDialog = false;
    if (m_pPenBoxPanel)
        m_pPenBoxPanel->updatePenboxParams(params);
}

void ZBPenBoxView::setJsonObj(QJsonObject record)
{
    if (m_pPenBoxPanel)
        m_pPenBoxPanel->setPanelJson(record);
}

void ZBPenBoxView::setFileChooser(FileChooser chooser)
{
    m_fileChooser = std::move(chooser);
}

bool ZBPenBoxView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate && !m_bOpenFileDialog) {
        hide();
        return true;
    }
    return false;
}

QVariantMap ZBPenBoxView::panelParameters() const
{
    return {{QStringLiteral("DeviceLink"), m_bDeviceLink},
            {QStringLiteral("TextureList"), m_listTexture},
            {QStringLiteral("StampList"), m_listStamp}};
}

bool ZBPenBoxView::galleryFor(const QString &kind, Gallery *gallery)
{
    const PenBoxGallery *spec = PenBoxGallery::forKind(kind);
    if (!spec)
        return false;
    const bool texture = spec->kind() == QLatin1String("texture");
    *gallery = {texture ? &m_listTexture : &m_listStamp, texture ? m_strTextureDir : m_strStampDir, spec->limit(),
                spec->builtInCount()};
    return !gallery->folder.isEmpty();
}

bool ZBPenBoxView::isAddEntry(const QVariant &entry) const
{
    return entryValue(entry) == m_mapAddItem.value(kValue).toString();
}

QString ZBPenBoxView::chooseFile()
{
    if (m_fileChooser)
        return m_fileChooser(this);
    QFileDialog dialog(this, QObject::tr("ID_ZB_FILE_OPEN"), picturesFolder());
    dialog.resize(400, 300);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The dialog itself then tells the user that a typed name is missing.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Image Files(*.bmp *.cur *.dib *.emf *.ico *.wmf *.gif *.jpg *.jpeg *.jpe "
                                        "*.jfif *.png *.tif *.tiff);;All Files(*.*)"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void ZBPenBoxView::appendTexture(QString strIconPathFile, QString strName)
{
    // Keeps the box open while the chooser has the focus.
    m_bOpenFileDialog = true;
    Gallery gallery;
    if (!galleryFor(strName, &gallery)) {
        qCDebug(lcPanelForge) << "---error::ZBPenBoxView::appendTexture---" << strIconPathFile;
        m_bOpenFileDialog = false;
        return;
    }

    QString source;
    QString name;
    if (strIconPathFile == QLatin1String("fileDialog")) {
        source = chooseFile();
        if (source.isEmpty()) {
            m_bOpenFileDialog = false;
            return;
        }
        name = QFileInfo(source).fileName();
    }
    const QString target = gallery.folder + name;
    QVariantList entries;
    for (const QVariant &entry : qAsConst(*gallery.list)) {
        if (entryValue(entry) == target) {
            qCDebug(lcPanelForge) << "2-----The same file path and file----";
            m_bOpenFileDialog = false;
            return;
        }
        // The add entry is put back behind the new one when there is room.
        if (!isAddEntry(entry))
            entries << entry;
    }
    if (entries.size() >= gallery.limit) {
        m_bOpenFileDialog = false;
        return;
    }
    // Any file can be chosen ("All Files"); one that is no picture would
    // only give an empty button and a brush without a texture.
    if (name.isEmpty() || !PanelForge::CheckedPicture::headerSize(source).isValid()
        || !copyFileToPath(source, target, true)) {
        qCDebug(lcPanelForge) << "3.------Failed to add file-----";
        m_bOpenFileDialog = false;
        return;
    }

    entries << QVariantMap{{kValue, target}, {kType, QStringLiteral("down")}};
    if (entries.size() < gallery.limit)
        entries << m_mapAddItem;
    qCDebug(lcPanelForge) << "-----------------------ZBPenBoxView::appendTexture:" << target;
    *gallery.list = entries;
    m_bOpenFileDialog = false;

    if (m_pPenBoxPanel) {
        m_pPenBoxPanel->updatePenboxParams(panelParameters());
        m_pPenBoxPanel->appendTexture(target, strName);
    }
    emit signalSetListTexture(entries, strName);
}

void ZBPenBoxView::removeTexture(QString strPix, QString strName)
{
    Gallery gallery;
    if (!galleryFor(strName, &gallery)) {
        qCDebug(lcPanelForge) << "---error::ZBPenBoxView::removeTexture---" << strPix;
        return;
    }

    // The built-in entries at the start stay; of the rest, every entry
    // naming the picture goes and the add entry moves to the end.
    const QVariantList &list = *gallery.list;
    QVariantList kept = list.mid(0, gallery.firstIndex);
    bool removed = false;
    for (int i = gallery.firstIndex; i < list.size(); ++i) {
        if (entryValue(list.at(i)) == strPix)
            removed = true;
        else if (!isAddEntry(list.at(i)))
            kept << list.at(i);
    }
    if (removed) {
        kept << m_mapAddItem;
        *gallery.list = kept;
        emit signalSetListTexture(kept, strName);
        DeleteDirectory(gallery.folder, strPix);
    }
    m_bOpenFileDialog = false;
    if (m_pPenBoxPanel)
        m_pPenBoxPanel->updatePenboxParams(panelParameters());
}

bool ZBPenBoxView::copyFileToPath(QString source, QString target, bool replace)
{
    for (const QString &folder : {m_strTextureDir, m_strStampDir}) {
        if (!folder.isEmpty())
            QDir().mkpath(folder);
    }
    // A missing source never counts as copied, not even onto itself.
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return false;
    // The same file under another spelling is in place already; replacing
    // it would delete the source.
    const QFileInfo targetInfo(target);
    if (source == target || (targetInfo.exists() && sourceInfo.canonicalFilePath() == targetInfo.canonicalFilePath()))
        return true;
    if (targetInfo.exists() || targetInfo.isSymLink()) {
        if (!replace)
            return false;
        // A link would be written through to its target outside the folder.
        if (targetInfo.isSymLink() && !QFile::remove(target))
            return false;
    }
    return copyOver(source, target);
}

bool ZBPenBoxView::DeleteDirectory(const QString &folder, const QString &file)
{
    if (folder.isEmpty() || file.isEmpty())
        return false;
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    // The lists come from the host's saved settings: only a file directly
    // in the library's own folder is ever deleted; a link goes, its target
    // stays.
    const QFileInfo info(dir.absoluteFilePath(file));
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (parent.isEmpty() || parent != dir.canonicalPath() || info.isDir()) {
        qCDebug(lcPanelForge) << "ZBPenBoxView::DeleteDirectory: not in" << folder << file;
        return false;
    }
    return QFile::remove(info.absoluteFilePath());
}
