// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEPENBOXHOST_H
#define EXAMPLEPENBOXHOST_H

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

class OVMMainToolbar;
class QWidget;
class ZBPenBoxView;

// The host's side of the pen: the main toolbar's pen commands open the pen
// box beside the button or switch to the last pen, the selection tools
// become the active module without replacing the pen, every brush record the
// box sends is applied (kept) and reported back to the toolbar as the
// active module, and the texture and stamp lists are kept for the next
// opening.
class ExamplePenBoxHost : public QObject
{
    Q_OBJECT
public:
    ExamplePenBoxHost(OVMMainToolbar *toolbar, ZBPenBoxView *penBox, QObject *parent = nullptr);

    // Where a pop-up of `size` opens beside the button an anchor map
    // describes: above it for "top", below it for "bottom", kept on the
    // screen `available`.
    static QPoint placeBeside(const QVariantMap &anchor, const QSize &size, const QRect &available);
    // Moves `popup` there on the primary screen, shows, raises and
    // activates it.
    static void showBeside(QWidget *popup, const QVariantMap &anchor, const QSize &size);
    // The pen box's init map with the program's own textures and stamps
    // under imageDir + "qml/", each list ending in the add entry.
    static QVariantMap initMap(const QString &imageDir);
    // A usable starting record for every pen: a swatch colour, a width
    // and each pen's own settings; the texture and stamp pens start on the
    // given pictures, handwriting on the given language.
    static QJsonObject startRecord(const QString &texture, const QString &stamp, const QString &language);

    // Builds the pen box from its init map and keeps the map's texture and
    // stamp lists, which every opening hands back to the box. Handwriting
    // starts on `language` (the host's own) when the map's "LanguageList"
    // offers it, else on the list's first language.
    void initPenBox(const QVariantMap &params, const QString &language = QString());

    QJsonObject currentRecord() const { return m_record; }
    QString activeModule() const { return m_strModule; }
    QString lastPen() const { return m_strPen; }
    int recordCount() const { return m_nRecords; }
    QVariantList textures() const { return m_textures; }
    QVariantList stamps() const { return m_stamps; }

Q_SIGNALS:
    void brushApplied(const QJsonObject &record);

private:
    void onToolbarCommand(const QString &id, const QVariantMap &anchor);
    void onBrush(const QJsonObject &record);
    void activatePen(const QString &pen);

    QPointer<OVMMainToolbar> m_toolbar;
    QPointer<ZBPenBoxView> m_penBox;
    QJsonObject m_record;
    QString m_strModule;
    QString m_strPen;
    QVariantList m_textures;
    QVariantList m_stamps;
    int m_nRecords = 0;
};

#endif
