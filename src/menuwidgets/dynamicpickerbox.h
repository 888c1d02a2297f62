// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef DYNAMICPICKERBOX_H
#define DYNAMICPICKERBOX_H

#include <QGroupBox>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <functional>

class QAction;
class QToolButton;

// The grid of square choice buttons shared by the colour and line-width
// pickers. A press on a button makes the choice: without a menu action it
// is reported by the picker's signal, with one it is written into the
// action's "ObjStatus" and the action is triggered. In a menu the picker
// keeps its clicks: a click is one choice, and one beside the buttons none.
class DynamicPickerBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit DynamicPickerBox(QWidget *parent);

    // The action (not owned) that carries the picker in a menu.
    void setMenuAction(QAction *action);

protected:
    // The dynamic property holding a button's value.
    virtual const char *valueProperty() const = 0;
    // Reports a choice made without a menu action.
    virtual void reportChoice(const QVariant &value) = 0;

    // A new choice button, child of the picker, stored at `index`; null
    // when the index lies outside the button array.
    QToolButton *addButton(int index, const QSize &size, const QString &sheet);
    // Marks the buttons `matches` accepts and unmarks the others; the last
    // marked one becomes the current choice, which stays when none is.
    void markMatching(const std::function<bool(const QToolButton *)> &matches);
    // The stored buttons in index order.
    QList<QToolButton *> buttons() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    std::array<QToolButton *, 56> m_buttons{};
    QToolButton *m_pCurButton = nullptr;
    int m_nColumns = 1;
    int m_nCount = 0;
    QVariant m_varCurrent;
    QVariantMap m_mapInit;
    QAction *m_pMenuAction = nullptr;
};

#endif
