// SPDX-License-Identifier: LGPL-2.1-or-later
#include "tools/zbareascreenshot.h"

#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "panelforgelog.h"
#include "platform/zbscreengrabber.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSaveFile>
#include <QStyleOption>
#include <QTransform>

namespace {

// Covers the desktop with an overlay on which the user marks a rectangle (mode 0) or draws an
// outline (mode 1), and cuts that shape out of the picture taken by grabScreen. A rectangle can be
// adjusted by its corners until sltOk cuts it; an outline is cut on release. The mouse handlers
// change points and flags, paintEvent draws from them and also places the corner handles that
// handleAt tests. The result leaves through sigSendEventToApp as a file path, empty after a cancel
// or failure. setApp, grabScreen and initButtons supply folders, picture and mode beforehand.
const QColor kAccent(58, 165, 1);
constexpr int kHandleSize = 10;
// One past the corner numbers 0 to 3; it must not be used as an index into m_handleRects.
constexpr int kNoHandle = 4;
// Distance between the left edges of the OK and cancel buttons.
constexpr int kCancelOffset = 40;
// A button whose picture is missing still needs room for its mark.
constexpr int kFallbackButtonSide = 32;
// Room around a changed area for the pen, wider at a device pixel ratio
// above 1.
constexpr int kOutlineMargin = 2;
// Barely visible, but not fully transparent: some window systems pass clicks through the fully
// transparent parts of a translucent window.
const QColor kVeil(255, 255, 255, 5);

QPen outlinePen()
{
    return QPen(kAccent, 1, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
}

} // namespace

// The overlay is on screen as soon as it is constructed, before it has folders, picture or
// buttons.
ZBAreaScreenShot::ZBAreaScreenShot(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_dimColor(0, 0, 0, 125)
{
    setAutoFillBackground(true);
    // The automatic fill must keep the desktop showing through.
    QPalette transparent = palette();
    transparent.setColor(QPalette::Window, Qt::transparent);
    setPalette(transparent);
    // Moves arrive without a pressed button too, so mouseMoveEvent has to check the flags itself.
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    setDesktopGeometry(QApplication::desktop()->geometry());
    // Has to precede the first show, because it affects how the native window is created.
    setAttribute(Qt::WA_TranslucentBackground);
    showFullScreen();
    move(0, 0);
}

ZBAreaScreenShot::~ZBAreaScreenShot() = default;

// One rectangle sets the overlay's size, the limits for the buttons, the outer edge of the dimming
// and the initial selection.
void ZBAreaScreenShot::setDesktopGeometry(const QRect &rect)
{
    m_desktopRect = rect;
    m_selectionRect = rect;
    m_maskRect = rect;
    setFixedSize(rect.width(), rect.height());
}

// The folders are read once, here. An empty temporary folder makes saveCapture fail later.
void ZBAreaScreenShot::setApp(IZBApplication *app)
{
    m_pIApp = app;
    m_strOtherDir = PanelForge::frameValue(app, PanelForge::FrameKeys::OtherDir);
    m_strTempDir = PanelForge::frameValue(app, PanelForge::FrameKeys::TempDir);
}

void ZBAreaScreenShot::grabScreen()
{
    QApplication::desktop()->update();
    QScreen *screen = nullptr;
    const QPixmap picture = ZBScreenGrabber::grabPrimaryScreen(&screen);
    m_pScreen = screen;
    // Without a screen the previous picture stays; if there was none, both capture methods find a
    // null pixmap and return an empty path.
    if (screen)
        m_screenPixmap = picture;
}

// A repeated call only changes the mode: the buttons are created and connected once, so a click
// does not run its slot twice.
void ZBAreaScreenShot::initButtons(int mode)
{
    m_nCaptureMode = mode;
    if (!m_pOkBtn) {
        m_pOkBtn = createButton(QStringLiteral("/ZIDI_SCREENSHOTTOOL_OK.png"), QStringLiteral("okBtn"),
                                QString(QChar(0x2713)));
        connect(m_pOkBtn, &QPushButton::clicked, this, &ZBAreaScreenShot::sltOk);
    }
    if (!m_pCancelBtn) {
        m_pCancelBtn = createButton(QStringLiteral("/ZIDI_SCREENSHOTTOOL_CLOSE.png"), QStringLiteral("cancelBtn"),
                                    QString(QChar(0x2715)));
        connect(m_pCancelBtn, &QPushButton::clicked, this, &ZBAreaScreenShot::sltCancle);
    }
}

// The picture name begins with a slash and is appended to the folder as it is. The button stays
// hidden until a selection is finished.
QPushButton *ZBAreaScreenShot::createButton(const QString &picture, const QString &name, const QString &mark)
{
    auto *button = new QPushButton(this);
    button->setObjectName(name);
    const QPixmap pixmap = PanelForge::CheckedPicture::pixmap(m_strOtherDir + picture);
    if (!pixmap.isNull()) {
        button->setIcon(pixmap);
        button->setFixedSize(pixmap.size());
        button->setIconSize(pixmap.size());
        button->setStyleSheet(QStringLiteral("QPushButton{background-color:#00ff0000;border:0px solid #cfcfcf;}"));
    } else {
        qCWarning(lcPanelForge) << "ZBAreaScreenShot: no button picture" << m_strOtherDir + picture;
        button->setText(mark);
        button->setFixedSize(kFallbackButtonSide, kFallbackButtonSide);
        button->setStyleSheet(QStringLiteral("QPushButton{background-color:#ffffff;color:#3aa501;"
                                             "border:1px solid #3aa501;font-size:18px;}"));
    }
    button->hide();
    return button;
}

QImage ZBAreaScreenShot::getImage() const
{
    return m_capturedImage;
}

QString ZBAreaScreenShot::screenshotFileName(const QString &tempDir, const QDateTime &time)
{
    // Colons are not allowed in file names on every platform. A time of 14:07:09.123 ends the name
    // with _140709123.png; the milliseconds keep quick captures apart.
    QString stamp = time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    stamp.remove(QLatin1Char('-')).remove(QLatin1Char('.')).remove(QLatin1Char(':')).replace(QLatin1Char(' '), QLatin1Char('_'));
    return tempDir + QStringLiteral("/ScreenShot_") + stamp + QStringLiteral(".png");
}

// Puts the button to the left of and below the point, but inside the desktop. On 1920 x 1080 the
// point (600, 400) gives (515, 410), and (1900, 1070) gives (1835, 1030), which leaves room for
// the cancel button 40 further right.
QPoint ZBAreaScreenShot::okButtonPosition(const QPoint &point, const QSize &desktop)
{
    const int w = desktop.width();
    const int h = desktop.height();
    int left = point.x() - 85;
    if (point.x() <= 85)
        left = 0;
    else if (point.x() >= w - 85)
        left = w - 85;
    int top = point.y() + 10;
    if (point.y() <= 0)
        top = 0;
    else if (point.y() >= h - 50)
        top = h - 50;
    return QPoint(left, top);
}

// Converts widget units to picture pixels and rounds outwards, so partly covered pixels are
// included. At ratio 1.5 a 5 x 4 rectangle at (11, 10) becomes 8 x 6 at (16, 15).
QRect ZBAreaScreenShot::scaledToPicture(const QRect &rect, qreal devicePixelRatio)
{
    if (qFuzzyCompare(devicePixelRatio, 1.0))
        return rect;
    return QRectF(rect.x() * devicePixelRatio, rect.y() * devicePixelRatio, rect.width() * devicePixelRatio,
                  rect.height() * devicePixelRatio)
        .toAlignedRect();
}

void ZBAreaScreenShot::placeButtons(const QPoint &point)
{
    if (!m_pOkBtn || !m_pCancelBtn)
        return;
    const QPoint ok = okButtonPosition(point, m_desktopRect.size());
    m_pOkBtn->move(ok);
    m_pCancelBtn->move(ok + QPoint(kCancelOffset, 0));
}

void ZBAreaScreenShot::setButtonsVisible(bool visible)
{
    if (!m_pOkBtn || !m_pCancelBtn)
        return;
    m_pOkBtn->setVisible(visible);
    m_pCancelBtn->setVisible(visible);
}

// On a small selection the handles overlap, and the first match in this order wins. The rectangles
// are those of the last paintRectangle call.
int ZBAreaScreenShot::handleAt(const QPoint &point) const
{
    for (int handle : {0, 2, 1, 3}) {
        // QRect::right() is left + width - 1, so the added 1 reaches the true edge: a handle 10
        // wide at 95 accepts 95 to 105.
        const QRect &r = m_handleRects[handle];
        if (point.x() >= r.left() && point.x() <= r.right() + 1 && point.y() >= r.top() && point.y() <= r.bottom() + 1)
            return handle;
    }
    return kNoHandle;
}

void ZBAreaScreenShot::mousePressEvent(QMouseEvent *event)
{
    raise();
    const QPoint point = event->pos();
    // Once a rectangle stands, a press can only grab a handle; elsewhere it is ignored and does
    // not start a new selection.
    if (m_bSelected) {
        m_nHandle = handleAt(point);
        if (m_nHandle != kNoHandle) {
            m_bResizing = true;
            setButtonsVisible(false);
        }
        return;
    }
    m_startPoint = point;
    m_endPoint = point;
    m_bPressed = true;
    if (m_nCaptureMode == 1) {
        m_polygon.clear();
        m_polygon << point;
        // The cached picture may still show an earlier outline, so all of it is painted again.
        m_staleOutline = rect();
    }
    update();
}

void ZBAreaScreenShot::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->pos();
    if (m_nCaptureMode == 1) {
        m_endPoint = point;
        // Also runs while no button is pressed; points gathered then are dropped when the press
        // clears the polygon.
        const QRect changed = appendOutlinePoint(point);
        if (m_bPressed) {
            update(changed);
            return;
        }
    } else if (!m_bSelected) {
        m_endPoint = point;
        // The buttons follow the pointer while hidden, so they are already in place when the
        // release shows them.
        placeButtons(point);
    } else if (m_bResizing) {
        // The numbers match the corner order in paintRectangle. They belong to the start and end
        // points and not to fixed sides, so a corner can be dragged past its opposite;
        // normalized() sorts this out when the rectangle is used.
        switch (m_nHandle) {
        case 0:
            m_startPoint = point;
            break;
        case 1:
            m_startPoint.setY(point.y());
            m_endPoint.setX(point.x());
            break;
        case 2:
            m_startPoint.setX(point.x());
            m_endPoint.setY(point.y());
            break;
        case 3:
            m_endPoint = point;
            break;
        default:
            break;
        }
        placeButtons(m_endPoint);
    }
    update();
}

// In outline mode the release closes the shape and cuts it at once. In rectangle mode it ends
// either the first drag or the move of a corner, and the cut waits for sltOk.
void ZBAreaScreenShot::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->pos();
    if (m_nCaptureMode == 1) {
        // first() below needs at least one point, and the polygon is still empty if neither a
        // press nor a move came before.
        if (m_polygon.isEmpty())
            appendOutlinePoint(point);
        appendOutlinePoint(point);
        appendOutlinePoint(m_polygon.first());
        const QString path = captureIrregular();
        update();
        m_bPressed = false;
        hide();
        // A screen's worth of memory; the next press paints it anew.
        m_outlinePicture = QImage();
        // Sent last: a directly connected slot runs at once and finds the overlay hidden and the
        // press flag cleared.
        emit sigSendEventToApp(path);
        return;
    }
    if (!m_bSelected) {
        // Both corners belong to the rectangle: from (10, 10) to (19, 19) is 10 x 10. normalized()
        // handles drags to the left or upwards.
        m_selectionRect = QRect(m_startPoint, point).normalized();
        // Escape clears this flag in the middle of a drag, so the release that follows selects
        // nothing.
        if (m_bPressed) {
            setButtonsVisible(true);
            update();
            m_bPressed = false;
            m_bSelected = true;
        }
        return;
    }
    if (m_bResizing) {
        m_bResizing = false;
        m_selectionRect = QRect(m_startPoint, m_endPoint).normalized();
        setButtonsVisible(true);
        update();
    }
}

// Enter confirms only a finished rectangle that is not being resized. Outline mode does not set
// m_bSelected, so Enter has no effect there.
void ZBAreaScreenShot::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        m_bPressed = false;
        m_bResizing = false;
        sltCancle(false);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_bSelected && !m_bResizing)
            sltOk(false);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ZBAreaScreenShot::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Keys reach the overlay only when it has the focus.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void ZBAreaScreenShot::sltOk(bool checked)
{
    Q_UNUSED(checked)
    m_bSelected = false;
    setButtonsVisible(false);
    update();
    // Cuts from the picture already held and not from the live screen, so it does not matter that
    // the overlay is still shown.
    const QString path = onCaptureRectangle();
    hide();
    emit sigSendEventToApp(path);
}

void ZBAreaScreenShot::sltCancle(bool checked)
{
    Q_UNUSED(checked)
    m_bSelected = false;
    setButtonsVisible(false);
    update();
    hide();
    m_outlinePicture = QImage();
    // The empty path tells the receiver that there is no picture, just as after a failed capture.
    emit sigSendEventToApp(QString());
}

QString ZBAreaScreenShot::onCaptureRectangle()
{
    const QString path = screenshotFileName(m_strTempDir, QDateTime::currentDateTime());
    qCDebug(lcPanelForge) << Q_FUNC_INFO << "----savepath---" << path;
    if (m_screenPixmap.isNull() || m_nCaptureMode != 0) {
        qCWarning(lcPanelForge) << "ZBAreaScreenShot: no screen picture to cut a rectangle from";
        return QString();
    }
    // The selection is in widget units while QImage::copy counts real pixels, hence the scaling.
    m_capturedImage = m_screenPixmap.toImage().copy(scaledToPicture(m_selectionRect, m_screenPixmap.devicePixelRatio()));
    return saveCapture(path);
}

// Cuts the bounding rectangle out of the picture, paints the shape into a mask of the same size
// and keeps only the pixels under it. The saved image is therefore rectangular, with transparency
// around the shape.
QString ZBAreaScreenShot::captureIrregular()
{
    const QString path = screenshotFileName(m_strTempDir, QDateTime::currentDateTime());
    if (m_screenPixmap.isNull() || m_nCaptureMode != 1) {
        qCWarning(lcPanelForge) << "ZBAreaScreenShot: no screen picture to cut an outline from";
        return QString();
    }
    const qreal ratio = m_screenPixmap.devicePixelRatio();
    // At ratio 2 the point (100, 50) becomes (200, 100).
    QPolygon shape = qFuzzyCompare(ratio, 1.0) ? m_polygon : QTransform::fromScale(ratio, ratio).map(m_polygon);
    const QRect bounds = shape.boundingRect();
    QImage piece = m_screenPixmap.toImage().copy(bounds);
    // Drawn pixel for pixel: the shape is already in the picture's pixels.
    piece.setDevicePixelRatio(1);
    // From here the shape counts from the corner of the piece: with bounds at (200, 100), the
    // point (250, 130) becomes (50, 30).
    shape.translate(-bounds.topLeft());

    QImage mask(piece.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // Hides the outer path, the file name, within this block. The block also ends the painter
        // before the mask is used as a source.
        QPainterPath path;
        // Where the outline crosses itself, parts enclosed twice stay transparent, which matches
        // the dimming on screen.
        path.setFillRule(Qt::OddEvenFill);
        path.addPolygon(shape);
        QPainter painter(&mask);
        // Without smoothing each mask pixel is either fully set or empty, so the cut has no
        // half-transparent rim.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(path, QColor(Qt::white));
    }

    QImage result(piece.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(0, 0, piece);
        // Keeps the piece where the mask is opaque, clears it elsewhere.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    m_capturedImage = result;
    return saveCapture(path);
}

// QSaveFile writes to a temporary file and renames it on commit, so a half-written picture does
// not normally appear under the final name. If no temporary file can be created there, the
// fallback writes to the target directly.
QString ZBAreaScreenShot::saveCapture(const QString &path)
{
    if (m_strTempDir.isEmpty()) {
        qCWarning(lcPanelForge) << "ZBAreaScreenShot: no temporary folder to save the screenshot in";
        return QString();
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // The order matters: commit is reached only after a complete write, otherwise the destructor
    // discards the data.
    if (!file.open(QIODevice::WriteOnly) || !m_capturedImage.save(&file, "PNG") || !file.commit()) {
        qCWarning(lcPanelForge) << "ZBAreaScreenShot: could not save the screenshot" << path << file.errorString();
        return QString();
    }
    return path;
}

QRect ZBAreaScreenShot::appendOutlinePoint(const QPoint &point)
{
    // The new point moves the closing edge: fill and outline change only in
    // the triangle of the first point, the last one and the new one. A line
    // that ends on its first point is stroked as a closed one, which can
    // shift all its dashes.
    QRect changed = rect();
    // With first point (0, 0), last (50, 0) and new (50, 20), the area runs from (-2, -2) to (52,
    // 22). In the other cases the whole widget counts as changed.
    if (!m_polygon.isEmpty() && point != m_polygon.first() && m_polygon.last() != m_polygon.first()) {
        QPolygon triangle;
        triangle << point << m_polygon.first() << m_polygon.last();
        changed = triangle.boundingRect().adjusted(-kOutlineMargin, -kOutlineMargin, kOutlineMargin, kOutlineMargin);
    }
    m_polygon << point;
    // Several moves can arrive before one paint, so the cache collects all their areas while the
    // caller gets only the latest.
    m_staleOutline |= changed;
    return changed;
}

void ZBAreaScreenShot::paintEvent(QPaintEvent *event)
{
    clearMask();
    QPainter painter(this);
    // Before the first press the whole desktop is dimmed evenly.
    if (!m_bPressed && !m_bSelected) {
        painter.fillRect(rect(), m_dimColor);
    } else if (m_nCaptureMode == 1) {
        paintCachedOutline(painter, event->rect());
    } else {
        painter.fillRect(rect(), kVeil);
        paintRectangle(painter);
    }
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// Adds the outer rectangle to the clear shape and fills by the odd-even rule: a point inside both
// is enclosed twice and stays unpainted, a point outside the shape once and is dimmed.
void ZBAreaScreenShot::dimOutside(QPainter &painter, const QPainterPath &clear)
{
    QPainterPath path = clear;
    path.setFillRule(Qt::OddEvenFill);
    // Starts a new subpath, so the outer rectangle is not joined to the clear shape.
    path.moveTo(0, 0);
    path.lineTo(m_maskRect.topLeft());
    path.lineTo(m_maskRect.topRight());
    path.lineTo(m_maskRect.bottomRight());
    path.lineTo(m_maskRect.bottomLeft());
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_dimColor);
    painter.drawPath(path);
}

// Draws the line first and then dims around it. The clear shape is closed explicitly, since
// addPolygon leaves an open polygon open.
void ZBAreaScreenShot::paintOutline(QPainter &painter)
{
    painter.setPen(outlinePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(m_polygon);
    // The closing edge is a line of its own: the dashes along the drawn part
    // stay put while it follows the mouse.
    if (m_polygon.size() > 1 && m_polygon.last() != m_polygon.first())
        painter.drawLine(m_polygon.last(), m_polygon.first());
    QPainterPath clear;
    clear.addPolygon(m_polygon);
    clear.closeSubpath();
    dimOutside(painter, clear);
}

// Keeps the drawn outline in an image and repaints only its stale part, so the cost of a move does
// not grow to a full repaint with each new point. A changed size or pixel ratio rebuilds the
// image.
void ZBAreaScreenShot::paintCachedOutline(QPainter &painter, const QRect &exposed)
{
    const qreal ratio = devicePixelRatioF();
    // A 1920 x 1080 widget at ratio 1.5 needs 2880 x 1620 pixels.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_outlinePicture.size() != pixels || !qFuzzyCompare(m_outlinePicture.devicePixelRatio(), ratio)) {
        m_outlinePicture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_outlinePicture.setDevicePixelRatio(ratio);
        m_staleOutline = rect();
    }
    if (!m_staleOutline.isEmpty()) {
        // Painting in a clip gives the pixels a whole repaint would.
        QPainter picture(&m_outlinePicture);
        picture.setClipRect(m_staleOutline);
        // Source mode overwrites the old pixels. Blending a transparent colour over them would
        // change nothing, and the veil and dimming would grow denser with each repaint.
        picture.setCompositionMode(QPainter::CompositionMode_Source);
        picture.fillRect(m_staleOutline, Qt::transparent);
        picture.setCompositionMode(QPainter::CompositionMode_SourceOver);
        picture.fillRect(rect(), kVeil);
        paintOutline(picture);
        m_staleOutline = QRect();
    }
    // The target is in widget units, the source in image pixels: at ratio 2 an exposed 30 x 40
    // area at (10, 20) reads 60 x 80 at (20, 40).
    painter.drawImage(exposed, m_outlinePicture, QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
}

void ZBAreaScreenShot::paintRectangle(QPainter &painter)
{
    painter.setPen(outlinePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(m_startPoint, m_endPoint).normalized());
    QPainterPath clear;
    // drawRect puts its right and bottom lines one pixel past the end point. For a drag from (10,
    // 10) to (19, 19) they lie at 20, and the clear area up to 21 keeps them undimmed.
    clear.addRect(QRectF(QPointF(m_startPoint), QPointF(m_endPoint + QPoint(2, 2))));
    dimOutside(painter, clear);

    // The index is the handle number used in mouseMoveEvent, so the order must stay the same. The
    // added 1 puts the handles on the drawn lines.
    const QPoint corners[4] = {m_startPoint, QPoint(m_endPoint.x() + 1, m_startPoint.y()),
                               QPoint(m_startPoint.x(), m_endPoint.y() + 1), m_endPoint + QPoint(1, 1)};
    painter.setPen(QPen(kAccent, 1, Qt::SolidLine));
    painter.setBrush(QColor(Qt::white));
    for (int i = 0; i < 4; ++i) {
        // Centred on the corner: (100, 100) gives a 10 x 10 handle at (95, 95). Stored for
        // handleAt, so the areas that can be grabbed are those last drawn.
        m_handleRects[i] = QRect(corners[i] - QPoint(kHandleSize / 2, kHandleSize / 2), QSize(kHandleSize, kHandleSize));
        painter.drawEllipse(m_handleRects[i]);
    }
}
