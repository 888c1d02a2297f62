// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef LINKTABBUILDER_H
#define LINKTABBUILDER_H

#include "menuwidgets/linkdialoglook.h"
#include "menuwidgets/linkvalue.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QObject;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;
class toolbarPushButton;

namespace PanelForge {

// Builds the pages of the link dialog's tabs into its stacked widget, one
// builder per tab, each page at its tab's index under its label. The
// widgets belong to the stack through their parents.
class LinkTabBuilder
{
public:
    // `ids` and `texts` are the dialog's identifier table and its
    // translations; `iconPath` names an identifier's picture.
    LinkTabBuilder(QStackedWidget *stack, const LinkDialogLook &look, const QStringList &ids, const QStringList &texts,
                   std::function<QString(const QString &)> iconPath);

    struct FileTab {
        QLineEdit *edit;
        QToolButton *scan;
    };
    struct PageTab {
        QComboBox *combo;
        // Over the combo box's right end: opens its list.
        toolbarPushButton *down;
    };
    struct ToolTab {
        QButtonGroup *group;
        std::array<QToolButton *, kLinkToolCount> tools;
    };

    FileTab buildFileTab();
    QLineEdit *buildWebTab();
    QTextEdit *buildTextTab();
    // `frameImageDir` is the frame's picture folder, for the drop-down
    // button.
    PageTab buildPageTab(const QString &frameImageDir);
    // The exclusive group of the tool buttons is a child of `groupParent`.
    ToolTab buildToolTab(QObject *groupParent);

    QFrame *page(int tab) const { return m_pages.at(tab); }
    QLabel *label(int tab) const { return m_labels.at(tab); }

    // A checkable button of the given size in the bordered look of Browse
    // and the bottom row.
    static QToolButton *borderedButton(QWidget *parent, const QString &text, int width, int height, const QString &style);

private:
    // The page of `tab` with its label, and the page's layout.
    QVBoxLayout *addPage(int tab);

    QStackedWidget *m_stack;
    LinkDialogLook m_look;
    QStringList m_ids;
    QStringList m_texts;
    std::function<QString(const QString &)> m_iconPath;
    std::array<QFrame *, kLinkTabCount> m_pages{};
    std::array<QLabel *, kLinkTabCount> m_labels{};
};

}

#endif
