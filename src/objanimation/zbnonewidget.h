// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBNONEWIDGET_H
#define ZBNONEWIDGET_H

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class ZBToolbarButtonPanel;

// The page of the object page that removes animations. With the single
// button "ID_OBJANIMATION_NONE" it is the none section and removes the
// animations the object page works on; with a second button
// ("ID_OBJANIMATION_MULTI", a mark only) it is the page of a selection with
// several animations and removes every valid animation of that selection.
// The removal is written into the active slide's animation model first and
// then reported through signalClickButton.
class ZBNoneWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBNoneWidget(QWidget *parent);

    // Must come before init: the button panel reads the frame at once.
    void setIZBApplication(IZBApplication *app);
    // "Button": the ButtonPanelSpec of the page's buttons; none without it.
    void init(const QVariantMap &map);
    void retranslateUi();

    // The animations the none button removes.
    void setCurStrID(QStringList actionIndexes);
    // A new selection: object ids and their records from the model.
    void setCurrectState(QStringList items, QVariantMap &records);
    // Checks the button `id` when the page has one.
    void setUIStatus(const QString &id);

Q_SIGNALS:
    void sigNoneCoverface(QStringList items, QVariantMap records);
    void sigCurStrID(QString strID, QStringList actionIndexes, QStringList items);
    void signalClickButton(QString strID, QVariantMap param);

private Q_SLOTS:
    void slotClickButton(QString strID, QVariantMap param);

private:
    void checkButton(const QString &id);

    IZBApplication *m_pIApp = nullptr;
    ZBToolbarButtonPanel *m_pButtonPanel = nullptr;
    bool m_bMulti = false;
    QVariantMap m_recordsMap;
    QStringList m_items;
    QStringList m_indexList;
};

#endif
