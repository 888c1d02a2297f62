// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBAREASCREENSHOT_H
#define ZBAREASCREENSHOT_H

#include <PanelForge/panelforge_export.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QWidget>

class IZBApplication;
class QDateTime;
class QPushButton;
class QScreen;

// The full-screen overlay on which the user chooses the area of a
// rectangle (mode 0) or free-form (mode 1) capture. The screen is
// photographed once before the overlay shows; the selection is cut out of
// that picture and saved as a PNG in the temporary folder, whose path the
// overlay reports (empty: cancelled). It hides after every result and is
// reused for the next capture. Exported for hosts that start a capture of
// their own; the capture panel is its usual owner.
class PANELFORGE_EXPORT ZBAreaScreenShot : public QWidget
{
    Q_OBJECT
public:
    explicit ZBAreaScreenShot(QWidget *parent = nullptr);
    ~ZBAreaScreenShot() override;

    void setApp(IZBApplication *app);
    void grabScreen();
    void initButtons(int mode);
    QImage getImage() const;
    QString onCaptureRectangle();
    QString captureIrregular();

    // Stands in for a desktop of another geometry (size rules, benchmarks).
    void setDesktopGeometry(const QRect &rect);

    // tempDir + "/ScreenShot_" + yyyyMMdd_HHmmsszzz + ".png", tempDir
    // unchanged (a closing "/" gives a doubled one).
    static QString screenshotFileName(const QString &tempDir, const QDateTime &time);
    // Where OK goes for the point (x, y) on a desktop of `desktop`'s size;
    // cancel sits 40 pixels to its right.
    static QPoint okButtonPosition(const QPoint &point, const QSize &desktop);
    // A selection of the overlay in the pixels of a picture of that ratio.
    static QRect scaledToPicture(const QRect &rect, qreal devicePixelRatio);

Q_SIGNALS:
    void sigSendEventToApp(QString path);

protected Q_SLOTS:
    void sltOk(bool checked);
    void sltCancle(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Escape abandons, Enter confirms a chosen rectangle: the overlay
    // covers everything and must never trap the user.
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *createButton(const QString &picture, const QString &name, const QString &mark);
    void placeButtons(const QPoint &point);
    void setButtonsVisible(bool visible);
    void paintRectangle(QPainter &painter);
    void paintOutline(QPainter &painter);
    // Free-form mode shows a cached picture of the outline: stroking and
    // filling thousands of edges on every repaint made drawing lag.
    void paintCachedOutline(QPainter &painter, const QRect &exposed);
    // Adds a point to the outline; returns the area of the picture it changes.
    QRect appendOutlinePoint(const QPoint &point);
    void dimOutside(QPainter &painter, const QPainterPath &clear);
    int handleAt(const QPoint &point) const;
    // Saves m_capturedImage to `path`; `path` when saved, else empty.
    QString saveCapture(const QString &path);

    IZBApplication *m_pIApp = nullptr;
    bool m_bPressed = false;
    bool m_bSelected = false;
    bool m_bResizing = false;
    int m_nCaptureMode = 0;
    QPoint m_startPoint;
    QPoint m_endPoint;
    QScreen *m_pScreen = nullptr;
    QRect m_desktopRect;
    QRect m_selectionRect;
    QRect m_maskRect;
    QPushButton *m_pOkBtn = nullptr;
    QPushButton *m_pCancelBtn = nullptr;
    QString m_strOtherDir;
    int m_nHandle = 4;
    QPolygon m_polygon;
    QColor m_dimColor;
    QPixmap m_screenPixmap;
    QImage m_capturedImage;
    QString m_strTempDir;
    QRect m_handleRects[4];
    // The free-form picture over a transparent window, and its part that no
    // longer matches m_polygon.
    QImage m_outlinePicture;
    QRect m_staleOutline;
};

#endif
