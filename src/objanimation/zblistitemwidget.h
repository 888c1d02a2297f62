// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBLISTITEMWIDGET_H
#define ZBLISTITEMWIDGET_H

#include <QFrame>
#include <QList>
#include <QListWidgetItem>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class IZBApplication;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QSlider;
class QToolButton;
class TreeItem;

// One row of the animation list: the list entry and the widget shown in it.
// An animation row shows the record's play number (or its trigger-mode
// picture), the object's name, the effect in the colour of its kind, a play
// and a "more" button; a trigger header shows only the name of the object
// whose click starts the rows below it. Changes made from the row go into
// the record first and are reported with the values from before. The row
// watches its record: when the host destroys the model, the row is stale
// and its buttons and menu do nothing. The "more" menu is put together by
// a RowMenuBuilder; the row decides its entries and carries out choices.
class ZBListItemWidget : public QFrame, public QListWidgetItem
{
    Q_OBJECT
public:
    ZBListItemWidget(const QString &unused, QListWidget *view);
    ~ZBListItemWidget() override;

    // Both must be set before initItem or initTriggerItem.
    void setIZBApplication(IZBApplication *app) { m_pIApp = app; }
    void setTreeItem(TreeItem *item);
    // Null once the record's model is destroyed.
    TreeItem *treeItem() const;

    void initItem(const QVariantMap &settings);
    void initTriggerItem(const QVariantMap &settings);

    // The record's data plus the sizes, folder and font size in use.
    QVariantMap getItemData() const;
    // The property `field` of the first label whose "ID" is `field`.
    QString getDisplayField(const QString &field) const;
    // "serial_number" or "interactiveType"; any other field: nothing.
    void setDisplayField(const QString &field, const QString &value, bool showNumber);
    void retranslateUi();
    // Emits one "ID_OBJANIMATION_ITEM_CHANGED" with `value`, the value the
    // record held before the change the caller is about to make.
    void setSignalClickButton(const QString &key, const QVariant &value);

    static QString effectColor(const QString &id);
    // The row's texts: the translation of an identifier, read as Latin-1.
    static QString translated(const QString &source);
    // An object's name as the row and its menu show it, from its name
    // parts and type (more than two entries): tr(type) + "_" + number.
    static QString translatedObjectName(const QStringList &parts);
    // The effect's identifier, or a property effect's text.
    QString effectDisplayName(const QString &id) const;
    // The name parts and type of `objectId` on the active slide; with an
    // empty id fills m_selectedObjects with every object and gives nothing.
    QStringList getSelectedObjectInfo(const QString &objectId);
    void setActiveItem(const QString &newItem, const QString &oldItem);

    // The "more" menu, built from the record as it is now; its choices
    // reach slotActionTriggerd. The caller owns it (it is a child of the
    // row) and everything built for it.
    QMenu *buildMoreMenu(const QVariantMap &settings);
    // Builds the "more" menu, runs it at the cursor and deletes it.
    void creatMoreMenu(const QVariantMap &settings);
    void creatMenuWidgetFrame(const QString &id, const QVariantMap &settings, QMenu *menu);
    void creatOptionButtons(QWidget *parent, const QVariantMap &settings);
    void creatDurationFrame(QWidget *parent, const QVariantMap &settings);

    QVariantMap m_rowMap;
    bool m_bTriggerItem = false;

Q_SIGNALS:
    void signalActionTriggerd(ZBListItemWidget *item, QAction *actionFrom);
    void signalEffcectItemsStart(ZBListItemWidget *item, const QVariantMap &params);
    bool signalClickButton(const QString &strID, const QVariantMap &param);

public Q_SLOTS:
    void slotActionTriggerd(QAction *actionFrom);
    void slotButtonClicked();
    void onValueChanged(int value);

private:
    QString imagePath(const QString &folder, const QString &name) const;
    QToolButton *makeRowButton(const QString &id, const QString &command, const QString &image);
    void showTriggerModePicture(QLabel *label, const QString &activeMode);
    // The row's label whose "ID" is `id`, or null.
    QLabel *labelWithId(const QString &id) const;

    IZBApplication *m_pIApp = nullptr;
    QList<QVariant> m_selectedObjects;
    int m_nPlayNumber = 0;
    // Live only while the menu that holds them exists.
    QPointer<QLabel> m_pDurationLabel;
    QPointer<QSlider> m_pDurationSlider;
    QSize m_sizeItem{-1, -1};
    QSize m_setIconSize{-1, -1};
    QSize m_setPlusSize{-1, -1};
    QString m_strPixmapPath;
    QString m_strColor;
    int m_nColumns = 4;
    int m_setFontSize = 0;
    int m_nMargin = 5;
    int m_nMinimum = 0;
    int m_nMaximum = 0;
    QPointer<TreeItem> m_pTreeItem;
    QToolButton *m_pPlayButton = nullptr;
    QToolButton *m_pMoreButton = nullptr;
    QPointer<QFrame> m_pOptionFrame;
    QString m_strIconFolder = QStringLiteral("64_64");
    QSize m_sizeOptionButton{-1, -1};
    float m_fDuration = 0.0f;
    // The row's labels, children of the row, and what the name and effect
    // labels show: the object's id and the effect's identifier.
    QLabel *m_pNumberLabel = nullptr;
    QLabel *m_pNameLabel = nullptr;
    QLabel *m_pEffectLabel = nullptr;
    QString m_strObjectId;
    QString m_strEffectId;
};

#endif
