// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEIMAGECUTHOST_H
#define EXAMPLEIMAGECUTHOST_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class ZBIamgeCutPanel;

// The host's side of the image-cut tool: a cut shape becomes the shape the
// cut is drawn with; cancel drops the cut and complete applies it, and both
// close the panel.
class ExampleImageCutHost : public QObject
{
    Q_OBJECT
public:
    ExampleImageCutHost(ZBIamgeCutPanel *panel, QObject *parent = nullptr);

    // The title bar's map: the close icon from the frame's image folder and
    // a light bar.
    static QVariantMap panelSpec(const QString &imageDir);

    QString cutShape() const { return m_strShape; }
    // "IDR_ZB_CANCEL" or "ID_ZB_COMPLETE" once the cut has ended; empty
    // while it runs.
    QString outcome() const { return m_strOutcome; }

Q_SIGNALS:
    void cutCommand(const QString &id);

private:
    void onCommand(const QString &id, const QVariantMap &params);

    QPointer<ZBIamgeCutPanel> m_panel;
    QString m_strShape;
    QString m_strOutcome;
};

#endif
