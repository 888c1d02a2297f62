// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zboperatefileresource.h"

#include "common/checkedpicture.h"
#include "panelforgelog.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// Cell pictures come from the material folders: a huge one would cost its
// whole decoded size for a thumbnail.
constexpr qint64 MaxPicturePixels = qint64(8192) * 8192;

// Bodies of style rules without selectors; createResourceButtons puts each under its button state.
// Only this one has a placeholder, the font size in pixels.
const char NormalLook[] = "border:0px solid #dbdbdb;background-color:white;color:#333333;font-size:%1px;";
const char PressedLook[] = "border:0px solid blue;background-color:#dfdfdf;";
const char CheckedLook[] = "border:0px solid orange;background-color:#dfdfdf;";
const char HoverLook[] = "background-color:#dfdfdf;";
const char DisabledLook[] = "border:0px solid gray;background-color:white;";

// `path` decoded straight at the size that fits `frame`; null when it is
// no picture or too large to decode.
QImage fittedPicture(const QString &path, const QSize &frame)
{
    return PanelForge::CheckedPicture::read(path, PanelForge::PictureLimit::pixels(MaxPicturePixels),
                                            [frame](const QSize &stored) {
                                                // Keeps the proportions and also enlarges: in a 60 x
                                                // 60 frame both 1200 x 600 and 20 x 10 become 60 x
                                                // 30.
                                                return stored.scaled(frame, Qt::KeepAspectRatio);
                                            });
}

} // namespace

ZBOperateFileResource::ZBOperateFileResource(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_strAppDir(QCoreApplication::applicationDirPath())
{
    // Starting sizes only; createResourceButtons replaces them with the sizes it is given.
    const Sizes sizes = sizesForDesktopWidth(QApplication::desktop()->rect().width());
    m_cellSize = sizes.cell;
    m_iconSize = sizes.icon;
}

ZBOperateFileResource::~ZBOperateFileResource() = default;

ZBOperateFileResource::Sizes ZBOperateFileResource::sizesForDesktopWidth(int width)
{
    // The limit is inclusive: 1920 gives the large cells, 1919 the small ones.
    if (width >= 1920)
        return {QSize(94, 94), QSize(60, 60)};
    return {QSize(50, 50), QSize(32, 32)};
}

// Makes one button per valid record, a comma-separated text ending in picture path, file path and
// caption. The buttons have no parent, so the caller has to place or delete them. Skipped records
// leave no gap, so positions in the result need not match those in `records`.
QList<QToolButton *> ZBOperateFileResource::createResourceButtons(const QStringList &records, int textMode,
                                                                  int nameMode, int nameLimit, const QSize &cellSize,
                                                                  const QSize &iconSize, int fontSize,
                                                                  ZBCustomToolButtonForQML::LookSheet look)
{
    // Sizes and fallback icon are set before the loop because setBtnIcon reads them from the
    // members.
    m_cellSize = cellSize;
    m_iconSize = iconSize;
    m_strBadIcon = m_strAppDir + QStringLiteral("/plugin/resource/images/uiicons/ZIDI_CLOUD_DEFAULT_BAD_32X32.jpg");

    const QString normal = QString::fromLatin1(NormalLook).arg(fontSize);
    // Each sheet a button is given costs parses of it; the look given to
    // its constructor would be replaced below, so it gets none there.
    const QString sheet = QStringLiteral("QToolButton{%1}QToolButton:pressed{%2}QToolButton:checked{%3}"
                                         "QToolButton:hover:!pressed:!checked{%4}QToolButton:disabled{%5}")
                              .arg(normal, QLatin1String(PressedLook), QLatin1String(CheckedLook),
                                   QLatin1String(HoverLook), QLatin1String(DisabledLook));
    QList<QToolButton *> buttons;
    for (const QString &record : records) {
        const QStringList fields = record.split(QLatin1Char(','));
        // Empty fields count, but a comma inside a path or caption would change the number, so the
        // texts must not contain one.
        if (fields.size() != 3 && fields.size() != 4)
            continue;
        // With four fields the leading one is passed over: "7,/p/a.png,/r/b.swf,Ball" gives first
        // = 1, picture "/p/a.png", file "/r/b.swf" and caption "Ball".
        const int first = fields.size() - 3;
        const QString picture = fields.at(first);
        const QString file = fields.at(first + 1);
        // Without a slash lastIndexOf returns -1 and the whole text is kept; "/r/b.swf" gives
        // "b.swf".
        const QString fileName = file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);

        auto *button = new ZBCustomToolButtonForQML(nullptr, normal, QLatin1String(PressedLook),
                                                    QLatin1String(CheckedLook), QLatin1String(HoverLook),
                                                    QLatin1String(DisabledLook),
                                                    ZBCustomToolButtonForQML::LookSheet::Shared);
        button->setCheckable(false);
        button->setFixedSize(m_cellSize);
        button->setIconSize(m_iconSize);
        setBtnIcon(button, picture);
        // Despite its name the property holds the whole record, and this is what a click sends out
        // later.
        button->setCustomProperty(QStringLiteral("fileName"), record);

        button->setText(caption(fields.at(first + 2), fileName, textMode, nameMode, nameLimit, cellSize));
        // Works on a copy, since remove changes the string in place.
        button->setToolTip(QString(fileName).remove(QStringLiteral(".swf")));

        switch (textMode) {
        case 0:
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            // Without a caption the icon also takes the text's room: 32 pixels with font size 12
            // become 32 + 18 = 50.
            button->setIconSize(QSize(int(iconSize.width() + 1.5 * fontSize), int(iconSize.height() + 1.5 * fontSize)));
            break;
        case 1:
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            break;
        case 2:
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            break;
        default:
            break;
        }
        // For a shared look no sheet is set here, so the rules have to come from elsewhere, such
        // as a parent's sheet.
        if (look == ZBCustomToolButtonForQML::LookSheet::Own)
            button->setStyleSheet(sheet);
        buttons.append(button);
        connect(button, &QToolButton::clicked, this, &ZBOperateFileResource::sltButtonClickedOperate2);
    }
    return buttons;
}

QString ZBOperateFileResource::caption(const QString &caption, const QString &fileName, int textMode, int nameMode,
                                       int nameLimit, const QSize &cellSize) const
{
    // Only text under the icon (mode 2) is shortened or split; the other modes get the caption as
    // it is.
    if (textMode != 2)
        return caption;
    if (nameMode < 2) {
        const QFontMetrics metrics(QApplication::font());
        // Two pixels are left free on each side: a cell of 94 allows 90 pixels of text.
        return metrics.elidedText(caption, Qt::ElideRight, cellSize.width() - 4);
    }
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A file name without a dot has no extension to split off.
    if (dot < 0)
        return caption;
    const QString extension = fileName.mid(dot + 1);
    // The extension comes from the file name but is cut from the caption: "Ball.swf" with file
    // "b.swf" and no name limit gives "Ball" and, on a second line, ".swf".
    QString stem = QString(caption).remove(QLatin1Char('.') + extension).trimmed();
    if (nameLimit > 0)
        stem = stem.left(10) + QStringLiteral("..");
    return stem + QStringLiteral("\n.") + extension;
}

void ZBOperateFileResource::setBtnIcon(QToolButton *btn, const QString &path)
{
    if (!btn)
        return;
    // A missing file gets the fallback icon, while one that exists but cannot be decoded, or is
    // too large, ends as a plain white frame.
    if (!QFileInfo::exists(path)) {
        btn->setIcon(PanelForge::CheckedPicture::icon(m_strBadIcon));
        return;
    }
    // Every picture is drawn on a white frame of the full icon size, so icons of different
    // proportions line up.
    QPixmap framed(m_iconSize);
    framed.fill(Qt::white);
    const QImage picture = fittedPicture(path, m_iconSize);
    if (!picture.isNull()) {
        // The painter lives only in this block, so it has finished with the pixmap before the icon
        // is made from it.
        QPainter painter(&framed);
        // Centred: a 60 x 30 picture in a 60 x 60 frame starts at 0, 15.
        painter.drawImage((m_iconSize.width() - picture.width()) / 2, (m_iconSize.height() - picture.height()) / 2,
                          picture);
    }
    qCDebug(lcPanelForge) << "btn->setIcon:" << path;
    btn->setIcon(QIcon(framed));
}

void ZBOperateFileResource::sltButtonClickedOperate2()
{
    // sender() is set only while a signal is being delivered, so a direct call ends at the check
    // below.
    const auto *button = qobject_cast<ZBCustomToolButtonForQML *>(sender());
    if (!button)
        return;
    // Receivers get the complete record and have to split it themselves.
    emit sigSendPicPath(button->getCustomProperty(QStringLiteral("fileName")).toString());
}
