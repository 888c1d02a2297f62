// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/dynamicpickerbox.h"

#include "common/menuclickguard.h"

#include <QAction>
#include <QEvent>
#include <QToolButton>

DynamicPickerBox::DynamicPickerBox(QWidget *parent)
    : QGroupBox(parent)
{
    // In a menu the choice is made on the press; the release and clicks
    // beside the buttons must not trigger the menu's entry again.
    new MenuClickGuard(this);
}

void DynamicPickerBox::setMenuAction(QAction *action)
{
    m_pMenuAction = action;
}

QToolButton *DynamicPickerBox::addButton(int index, const QSize &size, const QString &sheet)
{
    if (index < 0 || index >= int(m_buttons.size()))
        return nullptr;
    auto *button = new QToolButton(this);
    button->setStyleSheet(sheet);
    button->setFixedSize(size);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->installEventFilter(this);
    m_buttons[index] = button;
    return button;
}

QList<QToolButton *> DynamicPickerBox::buttons() const
{
    QList<QToolButton *> list;
    for (QToolButton *button : m_buttons) {
        if (button)
            list << button;
    }
    return list;
}

void DynamicPickerBox::markMatching(const std::function<bool(const QToolButton *)> &matches)
{
    for (QToolButton *button : buttons()) {
        const bool match = matches(button);
        button->setChecked(match);
        if (match)
            m_pCurButton = button;
    }
}

bool DynamicPickerBox::eventFilter(QObject *watched, QEvent *event)
{
    // The second press of a double click arrives as a double click; left
    // to the button it would unmark the choice.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QGroupBox::eventFilter(watched, event);
    auto *pressed = qobject_cast<QToolButton *>(watched);
    if (!pressed || !buttons().contains(pressed))
        return QGroupBox::eventFilter(watched, event);

    // A press on the marked choice reports nothing. Once a shown value
    // matched no button the old choice is unmarked, and picking it again
    // is a real choice.
    if (pressed == m_pCurButton && pressed->isChecked())
        return true;

    m_pCurButton = pressed;
    for (QToolButton *button : buttons())
        button->setChecked(button == pressed);
    m_varCurrent = pressed->property(valueProperty());
    if (m_pMenuAction) {
        m_pMenuAction->setProperty("ObjStatus", m_varCurrent);
        m_pMenuAction->activate(QAction::Trigger);
    } else {
        reportChoice(m_varCurrent);
    }
    return true;
}
